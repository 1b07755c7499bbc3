#pragma once
// Opens a control window whose hub talks to a test switcher on
// 127.0.0.2:7000, and records one timeline of what the window shows (face
// changes of watched widgets) and what its link sends (every command frame,
// in send order, from the link's debug log). The frames the switcher really
// received can then be compared with the ones the log says were sent.

#include <QByteArray>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <initializer_list>

#include "pagerig.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

// Status bytes by index and value; an index -1..-5 stands for trailer byte
// b0..b4.
using Bytes = QVector<QPair<int, int>>;
// A full-status reply of that length with those bytes, the rest zero.
QByteArray status(const Bytes &bytes, int length = StatusReplyBuilder::defaultLength);

class onlyFun;
class QTimer;

class WindowFixture : public QObject
{
    Q_OBJECT

public:
    WindowFixture();
    ~WindowFixture() override;

    // Builds and shows the window for the model, aimed at the switcher. The
    // switcher answers the opening full-state request only when asked to.
    template <class Window>
    Window *open(int modelId, bool answerFullState = false)
    {
        Window *window = build<Window>(modelId, answerFullState);
        window->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
        showAndSettle();
        return window;
    }
    // Only builds the window, for the model: no address, not shown. Its menu
    // page holds its stream slots (PageRig::holdStreamSlots()) until the
    // test connects them.
    template <class Window>
    Window *build(int modelId, bool answerFullState = false)
    {
        prepare(modelId, answerFullState);
        auto *window = new Window;
        PageRig::holdStreamSlots(window->mainMenu);
        adopt(window);
        return window;
    }

    // The window left open by the previous call for the same model when it
    // is one, else a new one: for tests that only look.
    template <class Window>
    Window *openShared(int modelId)
    {
        auto *existing = qobject_cast<Window *>(window.data());
        if (existing && currentModelId == modelId)
            return existing;
        return open<Window>(modelId);
    }
    // Deletes the window (if it still lives) and forgets the timeline.
    void closeWindow();

    QWidget *widget(const QString &objectName) const;
    template <class T>
    T *find(const QString &objectName) const { return window->findChild<T *>(objectName); }

    // ":/images/" path of the widget's current face, e.g. "4k/red/cut.png".
    QString faceOf(const QString &objectName) const;
    static QString faceImage(const QString &styleSheet);

    // Timeline entries "face <object> <image>" (only real changes) and
    // "frame <hex>" for every frame the link sends except heartbeats.
    void watch(const QStringList &objectNames);
    QStringList timeline() const { return entries; }
    QStringList sentFrames() const;
    void clearTimeline();
    // Waits for `count` timeouts of the window's timer (a blink's, say, given
    // a short period) and returns the timeline's face entries with an entry
    // "tick" after what each timeout did.
    QStringList facesThroughTicks(QTimer *timer, int count);
    // Waits until `count` frames were logged as sent and the switcher got
    // them; false on timeout or when what arrived differs from what was sent.
    bool waitForSent(int count, int timeoutMs = 10000);
    // Frames (hex) the switcher received, heartbeats left out.
    QStringList receivedFrames() const;

    // Sends a marker frame to the switcher once the events already posted are
    // handled, and waits until it arrived: the switcher receives in order, so
    // whatever the window sent before has arrived by then. Returns the frames
    // the window sent before the marker (heartbeats left out), with what the
    // switcher received appended where the two differ.
    QStringList framesBeforeMarker();

    // Sends a crafted reply from the switcher to the window's link.
    void reply(const QByteArray &datagram);
    // As reply(), then waits until the window's hub has applied it as a
    // status; false when it did not within ten seconds.
    bool applyStatus(const QByteArray &datagram);
    // As applyStatus(), for a transition-lever reply.
    bool applyLever(const QByteArray &datagram);
    // As applyStatus(), for a POP-state reply.
    bool applyPopState(const QByteArray &datagram);

    static QString frameHex(quint8 code, const QByteArray &params = {});

    // Timeline entries as watch() and the link's log write them.
    static QString faceEntry(const QString &object, const QString &image);
    static QString frameEntry(quint8 code, std::initializer_list<quint8> params = {});
    static int frameCount(const QStringList &timeline);
    // Clicks the widget, waits until the frames `expected` holds have been
    // sent and received, and compares the whole timeline with it.
    void clickAndCompare(const QString &object, const QStringList &watched, const QStringList &expected);

    TestSwitcher switcher;
    QPointer<QWidget> window;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prepare(int modelId, bool answerFullState);
    void adopt(QWidget *w);
    void showAndSettle();
    onlyFun *hub() const;
    bool replyPassedOn(const QByteArray &datagram, void (onlyFun::*passedOn)(QByteArray));
    static void logHandler(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QStringList entries;
    QHash<QObject *, QString> lastFace;
    QtMessageHandler previousHandler = nullptr;
    static WindowFixture *current;
};

Q_DECLARE_METATYPE(Bytes)
