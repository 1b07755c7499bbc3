#pragma once
// The window fixture for the hub model windows, by their class names.

#include <QString>
#include <QStringList>
#include <QVector>
#include <initializer_list>

#include "hubmodelprobe.h"
#include "hubmodelwindow.h"
#include "windowfixture.h"

// Timeline entries as the hub model tests write them in their tables.
QString face(const char *object, const char *image);
QString frame(quint8 code, std::initializer_list<quint8> params = {});

class HubModelFixture : public WindowFixture
{
public:
    // The model each window is opened for in the tests: one with a capability
    // row and an audio-source table, other than the 4K edition's.
    static constexpr int modelLornak = 0x60;
    static constexpr int modelNolvix = 0x61;
    // No model id leads to the Orvane window; one with the streaming board.
    static constexpr int modelOrvane = 0x72;
    // Mavrel's: one of the models whose panel has the media block.
    static constexpr int modelMavrel = 0x64;
    // Estrin reads the recording state whatever the model: one other than
    // 0x53, the model the Garvik window reads it for.
    static constexpr int modelEstrin = 0x60;
    // Garvik: a model with a streaming board whose status carries the trailer.
    static constexpr int modelGarvik = 0x53;

    // "Lornak", "Nolvix", "Orvane", "Mavrel", "Estrin", "Garvik"; any other
    // name ends the test program with a fatal error.
    HubModelWindow *openHubModel(const QString &name, bool answerFullState = false);
    HubModelWindow *buildHubModel(const QString &name);
    HubModelWindow *hubModel() const;
    // Opened on the device's state: the switcher answers the window's
    // request with these status bytes; warns when a `readyKeys` key stays
    // disabled after it.
    HubModelWindow *openOnStatus(const QString &name, const Bytes &bytes, const QStringList &readyKeys);
    // Opened as the window's click rows want it: on the device's state that
    // makes its audio keys, and its camera keys where the rows click them,
    // usable.
    HubModelWindow *openForClicks(const QString &name);
    // The Nolvix window, for the two programs that test it: opened bare, or
    // as its click rows want it (in MIX with the camera menu on, so its audio
    // and camera keys can be clicked); and the keys of its PVW row.
    Nolvix *openNolvix();
    Nolvix *openNolvixInMix();
    static QStringList nolvixPvwRow();

    // A "window" column with a row for each window.
    static void addWindowColumn();
    // The columns of a clicks table (object, watched, expected) and a row.
    static void addClickColumns();
    static void clickRow(const char *name, const char *object, const QStringList &watched,
                         const QStringList &expected);
    // Opens the window for its clicks and runs the clicks row of the test.
    void runClickRow(const QString &name);

    void click(const QString &object);
    // What one probe of the window shows: "face <object>", "slider <name>",
    // "enabled <object>", "page <name>" (shown or hidden) for pip, pop,
    // luma, chroma, pattern and cam, "flag <name>" (yes or no) for ch3On,
    // the hub's camGroupOn, recOn, pauseOn and streamOn, and Orvane's
    // auxMode and preset blinks.
    QString probe(const QString &what) const;
    bool flag(const QString &name) const;
    // Each "<probe>=<value>" of `expected` with the value the window shows.
    QStringList probes(const QStringList &expected) const;
    template <class Probe>
    static QStringList probes(const QStringList &expected, Probe probe)
    {
        QStringList got;
        for (const QString &e : expected)
            got << e.section('=', 0, 0) + QLatin1Char('=') + probe(e.section('=', 0, 0));
        return got;
    }
};
