/*
 * Opens the hub model windows by name against the test switcher and reads back what they show as
 * text, so that test tables can hold both as plain strings. A name passes one check and then picks
 * the window class and its model id. A window that needs a device state has it set on the switcher
 * before it is opened. Click rows go through openForClicks to the base class's comparison, while
 * probes turn faces, slider values, flags and pages into strings. The fixture holds the window, so
 * helpers that take none act on the current one.
 */
#include "hubmodelfixture.h"

#include "cam_page.h"
#include "estrin.h"
#include "garvik.h"
#include "key_page.h"
#include "lornak.h"
#include "mavrel.h"
#include "nolvix.h"
#include "onlyfun.h"
#include "orvane.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"

#include <QHash>
#include <QSlider>
#include <QStringList>
#include <QTest>

namespace {

// A name the fixture does not know is a fault in the test: it must not
// quietly open some other window.
void requireKnownWindow(const QString &name)
{
    // The same six names stand in both name chains, in the openings table and in addWindowColumn;
    // a new window has to be added to each.
    static const QStringList known = {QStringLiteral("Lornak"), QStringLiteral("Nolvix"),
                                      QStringLiteral("Orvane"), QStringLiteral("Mavrel"),
                                      QStringLiteral("Estrin"), QStringLiteral("Garvik")};
    if (!known.contains(name))
        qFatal("no hub model window is named \"%s\"", qPrintable(name));
}

} // namespace

// Goes through the base fixture's formatter, so an expected entry such as face("btn_aux",
// "Estrin/green/M_AUX.bmp") has the same form as one made with WindowFixture::faceEntry and can be
// compared as a string.
QString face(const char *object, const char *image)
{
    return WindowFixture::faceEntry(QLatin1String(object), QLatin1String(image));
}

QString frame(quint8 code, std::initializer_list<quint8> params)
{
    return WindowFixture::frameEntry(code, params);
}

HubModelWindow *HubModelFixture::openHubModel(const QString &name, bool answerFullState)
{
    // Must come before the chain: its last return compares nothing, so an unchecked misspelling
    // would open Lornak.
    requireKnownWindow(name);
    if (name == QLatin1String("Nolvix"))
        return open<Nolvix>(modelNolvix, answerFullState);
    if (name == QLatin1String("Orvane"))
        return open<Orvane>(modelOrvane, answerFullState);
    if (name == QLatin1String("Mavrel"))
        return open<Mavrel>(modelMavrel, answerFullState);
    if (name == QLatin1String("Estrin"))
        return open<Estrin>(modelEstrin, answerFullState);
    if (name == QLatin1String("Garvik"))
        return open<Garvik>(modelGarvik, answerFullState);
    return open<Lornak>(modelLornak, answerFullState);
}

// This chain has to stay in step with openHubModel's, or a built window and an opened one of the
// same name would differ in class or model.
HubModelWindow *HubModelFixture::buildHubModel(const QString &name)
{
    requireKnownWindow(name);
    if (name == QLatin1String("Nolvix"))
        return build<Nolvix>(modelNolvix);
    if (name == QLatin1String("Orvane"))
        return build<Orvane>(modelOrvane);
    if (name == QLatin1String("Mavrel"))
        return build<Mavrel>(modelMavrel);
    if (name == QLatin1String("Estrin"))
        return build<Estrin>(modelEstrin);
    if (name == QLatin1String("Garvik"))
        return build<Garvik>(modelGarvik);
    return build<Lornak>(modelLornak);
}

// Null when the fixture holds no window, or one that is not a HubModelWindow.
HubModelWindow *HubModelFixture::hubModel() const
{
    return qobject_cast<HubModelWindow *>(window.data());
}

HubModelWindow *HubModelFixture::openOnStatus(const QString &name, const Bytes &bytes,
                                              const QStringList &readyKeys)
{
    // Set before the window opens, because the window's opening request is answered with whatever
    // status the switcher holds at that moment.
    switcher.setStatus(status(bytes));
    HubModelWindow *w = openHubModel(name, true);
    for (const QString &key : readyKeys) {
        // The reply arrives through the event loop, so each key gets up to 10 seconds to become
        // enabled. A timeout only warns and the window is still returned; the test then goes on
        // and fails on its own comparison if the key mattered.
        if (!QTest::qWaitFor([&] { return widget(key)->isEnabled(); }, 10000))
            qWarning("the opening status left %s disabled", qPrintable(key));
    }
    return w;
}

HubModelWindow *HubModelFixture::openForClicks(const QString &name)
{
    struct Opening
    {
        Bytes status; // none: opened bare
        QStringList ready;
        bool answersLater = true; // the switcher answers the window's later requests too
    };
    // Each status is a list of position and value pairs: Nolvix opens with byte 20 and byte 88
    // both at 1, then waits for btn_ch1. The ready keys stand for the groups the rows click, so
    // Orvane waits for an audio key and a camera key.
    static const QHash<QString, Opening> openings{
        {QStringLiteral("Lornak"), {{{20, 1}}, {QStringLiteral("btn_ch1")}}},
        {QStringLiteral("Nolvix"), {{{20, 1}, {88, 1}}, {QStringLiteral("btn_ch1")}}},
        {QStringLiteral("Orvane"),
         {{{20, 1}, {88, 1}, {89, 1}}, {QStringLiteral("btn_ch3"), QStringLiteral("btn_0")}}},
        {QStringLiteral("Mavrel"), {{{20, 1}}, {QStringLiteral("btn_ch3")}}},
        {QStringLiteral("Estrin"), {{{20, 1}}, {QStringLiteral("btn_ch1")}, false}},
        {QStringLiteral("Garvik"), {}},
    };
    requireKnownWindow(name);
    const Opening opening = openings.value(name);
    // Garvik's empty entry ends here: it opens with no full status answered and no key to wait
    // for.
    if (opening.status.isEmpty())
        return openHubModel(name);
    HubModelWindow *w = openOnStatus(name, opening.status, opening.ready);
    // Comes after the opening, which itself needs the answer. For Estrin this turns answering off,
    // so a state request that follows a click gets no full status; for the others it stays on.
    switcher.setAnswersFullState(opening.answersLater);
    return w;
}

Nolvix *HubModelFixture::openNolvix()
{
    // The cast is unchecked and relies on openHubModel creating a Nolvix for exactly this name.
    return static_cast<Nolvix *>(openHubModel(QStringLiteral("Nolvix")));
}

Nolvix *HubModelFixture::openNolvixInMix()
{
    return static_cast<Nolvix *>(openForClicks(QStringLiteral("Nolvix")));
}

QStringList HubModelFixture::nolvixPvwRow()
{
    return {QStringLiteral("btn_pvw_1"), QStringLiteral("btn_pvw_2"), QStringLiteral("btn_pvw_3"),
            QStringLiteral("btn_pvw_4"), QStringLiteral("btn_pvw_5"), QStringLiteral("btn_pvw_6"),
            QStringLiteral("btn_pvw_bar")};
}

// Each row's tag equals its value, so a failure names the window it happened in.
void HubModelFixture::addWindowColumn()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("Lornak") << "Lornak";
    QTest::newRow("Nolvix") << "Nolvix";
    QTest::newRow("Orvane") << "Orvane";
    QTest::newRow("Mavrel") << "Mavrel";
    QTest::newRow("Estrin") << "Estrin";
    QTest::newRow("Garvik") << "Garvik";
}

// Column order must match the order clickRow streams its values in, and names and types must match
// the QFETCH lines of runClickRow. Call this before the first clickRow.
void HubModelFixture::addClickColumns()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QStringList>("watched");
    QTest::addColumn<QStringList>("expected");
}

void HubModelFixture::clickRow(const char *name, const char *object, const QStringList &watched,
                               const QStringList &expected)
{
    QTest::newRow(name) << QString::fromLatin1(object) << watched << expected;
}

// Works only inside a test function whose data function filled the clicks table, since QFETCH
// reads the current row. The opened window is not kept here because the fixture already holds it.
void HubModelFixture::runClickRow(const QString &name)
{
    QFETCH(QString, object);
    QFETCH(QStringList, watched);
    QFETCH(QStringList, expected);
    openForClicks(name);
    clickAndCompare(object, watched, expected);
}

// The click is delivered before this returns, so a handler that holds a face for its flash has
// finished by then. A disabled key ignores the click, which is why openForClicks waits for its
// ready keys.
void HubModelFixture::click(const QString &object)
{
    QTest::mouseClick(widget(object), Qt::LeftButton);
}

QString HubModelFixture::probe(const QString &what) const
{
    // Splits at the spaces: "face btn_aux" gives kind "face" and name "btn_aux".
    const QString kind = what.section(' ', 0, 0);
    const QString name = what.section(' ', 1, 1);
    if (kind == QLatin1String("face"))
        return faceOf(name);
    if (kind == QLatin1String("slider"))
        return QString::number(find<QSlider>(name)->value());
    if (kind == QLatin1String("enabled"))
        return widget(name)->isEnabled() ? QStringLiteral("yes") : QStringLiteral("no");
    // The kinds above look widgets up by object name; those below need the window as a
    // HubModelWindow.
    HubModelWindow *w = hubModel();
    if (kind == QLatin1String("flag"))
        return flag(name) ? QStringLiteral("yes") : QStringLiteral("no");
    const QHash<QString, QWidget *> pages{{"pip", w->pipPage}, {"pop", w->popPage},
                                          {"luma", w->lumaKeyPage}, {"chroma", w->chromaKeyPage},
                                          {"pattern", w->patternPage}, {"cam", w->camPage}};
    // Every kind not matched above is read as a page, and the name has to be one of the six keys,
    // as in "page pip".
    return pages.value(name)->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
}

bool HubModelFixture::flag(const QString &name) const
{
    HubModelWindow *w = hubModel();
    // Answered first because ch3On is the window's own state, while the table below reads the
    // hub's.
    if (name == QLatin1String("ch3On"))
        return HubModelProbe::ch3On(w);
    const QHash<QString, bool> hubFlags{{"camGroupOn", w->hub->camGroupOn}, {"recOn", w->hub->recOn},
                                        {"pauseOn", w->hub->pauseOn}, {"streamOn", w->hub->streamOn}};
    if (hubFlags.contains(name))
        return hubFlags.value(name);
    // The remaining flags exist on Orvane alone, so asking another window for one ends the test
    // program.
    auto *orvane = qobject_cast<Orvane *>(w);
    if (!orvane)
        qFatal("the flag %s is Orvane's", qPrintable(name));
    const QHash<QString, bool> orvaneFlags{{"auxMode", HubModelProbe::auxMode(orvane)},
                                           {"setPresetBlinking", HubModelProbe::setPresetBlinking(orvane)},
                                           {"clearPresetBlinking", HubModelProbe::clearPresetBlinking(orvane)},
                                           {"gotoPresetBlinking", HubModelProbe::gotoPresetBlinking(orvane)}};
    return orvaneFlags.value(name);
}

QStringList HubModelFixture::probes(const QStringList &expected) const
{
    // Calls the two-argument template, not itself. The expected value is cut off at "=" and
    // replaced by the live one: "flag recOn=yes" comes back as "flag recOn=no" while the hub is
    // not recording, so comparing both lists shows which probe differs.
    return probes(expected, [this](const QString &what) { return probe(what); });
}
