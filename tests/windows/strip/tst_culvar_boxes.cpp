// The boxes of the Culvar dialog, each on its own over a link aimed at the
// test switcher: what the operator's actions send, in order, what the boxes
// show afterwards, and the refusals (a level without its source, a POP
// position before a window), which warn and send nothing; the spin keeps the
// value the operator gave it.
#include "audio.h"
#include "estrin_workdata.h"
#include "linkbench.h"
#include "middle_widget.h"
#include "modalboxcloser.h"
#include "pgm.h"
#include "pip.h"
#include "pop.h"
#include "pvw.h"
#include "transitions.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// The box has both an owner and a parent. The caller's pointer must let go of it before cleanup()
// deletes the host, or it would be deleted twice; a pointer local to the test function does that.
// A kind that matches none of the names yields a POP box.
std::unique_ptr<QWidget> makeBox(const QString &kind, QWidget *host, Estrin_workdata *link)
{
    if (kind == QLatin1String("Transitions"))
        return std::make_unique<Transitions>(host, link);
    if (kind == QLatin1String("PGM"))
        return std::make_unique<PGM>(host, link);
    if (kind == QLatin1String("PVW"))
        return std::make_unique<PVW>(host, link);
    if (kind == QLatin1String("AUDIO"))
        return std::make_unique<AUDIO>(host, link);
    if (kind == QLatin1String("PIP"))
        return std::make_unique<PIP>(host, link);
    return std::make_unique<POP>(host, link);
}

// The image a key's face shows: "green/LEFT.bmp".
QString faceImage(const QWidget *key)
{
    // Takes what lies between ":/images/" and the next closing bracket, so
    // "url(:/images/green/LEFT.bmp)" gives "green/LEFT.bmp". The sheet must contain an image path.
    const QString sheet = key->styleSheet();
    const QString start = QStringLiteral(":/images/");
    const int from = sheet.indexOf(start) + start.size();
    return sheet.mid(from, sheet.indexOf(QLatin1Char(')'), from) - from);
}

} // namespace

// The data rows describe actions and expected states as short strings, which act() and check()
// split at spaces and apply to child widgets found by object name. One test body can thus drive
// all six kinds of box.
class tst_culvar_boxes : public QObject, private LinkBench
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void constructionSendsNothing_data();
    void constructionSendsNothing();
    void actionsSend_data();
    void actionsSend();
    void busesLightWithoutSendingWhenTold();
    void facesAreThoseOfTheirStrips();

private:
    // "click NAME", "index NAME N", "value NAME N", "up NAME" (one step of
    // the spin's up arrow key).
    void act(QWidget *box, const QString &action);
    // "text NAME T", "value NAME N", "face NAME IMAGE", "enabled NAME 0|1".
    void check(QWidget *box, const QString &fact);

    // Parent of every box under test, made in init() and deleted in cleanup().
    QWidget *host = nullptr;
};

void tst_culvar_boxes::init()
{
    QVERIFY2(openLink(), qPrintable(linkError()));
    host = new QWidget;
    // Larger than the largest box in the rows, 570 wide or 319 high, so that mouse clicks reach
    // keys inside the window.
    host->resize(640, 400);
}

void tst_culvar_boxes::cleanup()
{
    // Widgets still parented to the host go with it, and they were built on the link, so the link
    // closes last.
    delete host;
    closeLink();
}

void tst_culvar_boxes::act(QWidget *box, const QString &action)
{
    const QStringList words = action.split(QLatin1Char(' '));
    // A failed check in here returns from this helper only. The test is marked as failed, but its
    // function carries on with the next action.
    QWidget *target = box->findChild<QWidget *>(words.at(1));
    QVERIFY2(target, qPrintable(action));
    // "index" and "value" set the widget from code, and Qt signals only a real change, so
    // repeating a value does nothing. "up" sends a key press, as an operator would.
    const QString &verb = words.at(0);
    if (verb == QLatin1String("click"))
        QTest::mouseClick(target, Qt::LeftButton);
    else if (verb == QLatin1String("index"))
        qobject_cast<QComboBox *>(target)->setCurrentIndex(words.at(2).toInt());
    else if (verb == QLatin1String("value"))
        qobject_cast<QSpinBox *>(target)->setValue(words.at(2).toInt());
    else if (verb == QLatin1String("up"))
        QTest::keyClick(target, Qt::Key_Up);
    else
        QFAIL(qPrintable(action));
}

void tst_culvar_boxes::check(QWidget *box, const QString &fact)
{
    const QStringList words = fact.split(QLatin1Char(' '));
    QWidget *target = box->findChild<QWidget *>(words.at(1));
    QVERIFY2(target, qPrintable(fact));
    const QString &what = words.at(0);
    // The rest is joined again so that a text may contain spaces. "text modeDisplay " with its
    // trailing space splits into an empty third word and so expects an empty label.
    const QString expected = words.mid(2).join(QLatin1Char(' '));
    if (what == QLatin1String("text"))
        QCOMPARE(qobject_cast<QPushButton *>(target)->text(), expected);
    else if (what == QLatin1String("value"))
        QCOMPARE(qobject_cast<QSpinBox *>(target)->value(), expected.toInt());
    else if (what == QLatin1String("face"))
        QCOMPARE(faceImage(target), expected);
    else if (what == QLatin1String("enabled"))
        QCOMPARE(target->isEnabled(), expected == QLatin1String("1"));
    else
        QFAIL(qPrintable(fact));
}

void tst_culvar_boxes::constructionSendsNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QSize>("contents");
    QTest::addColumn<QStringList>("facts");
    QTest::newRow("Transitions") << "Transitions" << QSize(250, 195)
        << QStringList{"face btn_mix white/MIX.bmp", "face btn_up white/up.bmp", "face btn_right white/Right.bmp"};
    QTest::newRow("PGM") << "PGM" << QSize(570, 90)
        << QStringList{"face btnSource1 white/1.bmp", "face btnSource6 white/6.bmp"};
    QTest::newRow("PVW") << "PVW" << QSize(570, 90) << QStringList{"face btnSource3 white/3.bmp"};
    QTest::newRow("AUDIO") << "AUDIO" << QSize(320, 209)
        << QStringList{"face btnAfv white/AFV.bmp", "face btnMix white/MIX.bmp", "value ch1Volume 60",
                       "value ch2Volume 60", "text modeDisplay ", "enabled ch1Source 1"};
    // The two window keys start with the same text but differ: it is disabled in PIP and enabled
    // in POP, where the size key is the disabled one.
    QTest::newRow("PIP") << "PIP" << QSize(250, 319)
        << QStringList{"text windowButton ---", "enabled windowButton 0", "value hPosSpin 0", "value borderWidthSpin 2"};
    QTest::newRow("POP") << "POP" << QSize(250, 319)
        << QStringList{"text windowButton ---", "enabled windowButton 1", "text sizeButton Large",
                       "enabled sizeButton 0", "text borderButton On"};
}

void tst_culvar_boxes::constructionSendsNothing()
{
    QFETCH(QString, kind);
    QFETCH(QSize, contents);
    QFETCH(QStringList, facts);
    const std::unique_ptr<QWidget> box = makeBox(kind, host, link);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    // The area covered by the box's children, not the size of the box itself, so the layout is
    // pinned whatever the host's size.
    QCOMPARE(box->childrenRect().size(), contents);
    for (const QString &fact : facts)
        check(box.get(), fact);
    // With no entry chosen at first, picking entry 0 is a change too and gets sent, as the rows
    // with "index ch1Source 0" and "index sizeCombo 0" rely on.
    for (QComboBox *combo : box->findChildren<QComboBox *>())
        QCOMPARE(combo->currentIndex(), -1);
    QCOMPARE(settledFrames(), QStringList());
}

void tst_culvar_boxes::actionsSend_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("facts");

    // A direction key sends two frames: 8F, then 92 with a code of its own. MIX and FADE send a
    // single one.
    QTest::newRow("Transitions: LEFT is a wipe")
        << "Transitions" << QStringList{"click btn_left"} << QStringList{"8F", "92 23"} << QStringList{}
        << QStringList{"face btn_left green/LEFT.bmp", "face btn_mix white/MIX.bmp"};
    // One key is lit at a time across directions, MIX and FADE, so RIGHT goes white again when MIX
    // is clicked.
    QTest::newRow("Transitions: MIX after RIGHT")
        << "Transitions" << QStringList{"click btn_right", "click btn_mix"} << QStringList{"8F", "92 27", "8D"}
        << QStringList{} << QStringList{"face btn_right white/Right.bmp", "face btn_mix green/MIX.bmp"};
    QTest::newRow("Transitions: FADE twice sends twice")
        << "Transitions" << QStringList{"click btn_fade", "click btn_fade"} << QStringList{"8E", "8E"}
        << QStringList{} << QStringList{"face btn_fade green/FADE.bmp"};
    QTest::newRow("Transitions: UP and DOWN")
        << "Transitions" << QStringList{"click btn_up", "click btn_down"} << QStringList{"8F", "92 25", "8F", "92 29"}
        << QStringList{} << QStringList{"face btn_up white/up.bmp", "face btn_down green/DOWN.bmp"};

    // A second click on the lit source is sent again, as on the bus strip.
    QTest::newRow("PGM: source 4 lit red")
        << "PGM" << QStringList{"click btnSource4", "click btnSource4"} << QStringList{"80 04", "80 04"}
        << QStringList{} << QStringList{"face btnSource4 red/4.bmp", "face btnSource1 white/1.bmp"};
    QTest::newRow("PVW: source 3 lit green, then 6")
        << "PVW" << QStringList{"click btnSource3", "click btnSource6"} << QStringList{"81 03", "81 06"}
        << QStringList{} << QStringList{"face btnSource3 white/3.bmp", "face btnSource6 green/6.bmp"};

    // The byte sent is the position in the list, counted from zero, whatever the entry's text.
    QTest::newRow("AUDIO: IN3 for CH1 goes out as its position")
        << "AUDIO" << QStringList{"index ch1Source 4"} << QStringList{"B9 04"} << QStringList{} << QStringList{};
    // One step of the spin is 10, so 60 becomes 70. The refusal keeps the new value on show and
    // only withholds the frame.
    QTest::newRow("AUDIO: a CH1 level without a source")
        << "AUDIO" << QStringList{"up ch1Volume"} << QStringList{} << QStringList{"please choose CH1 source"}
        << QStringList{"value ch1Volume 70", "value ch2Volume 60"};
    QTest::newRow("AUDIO: a CH2 level without a source")
        << "AUDIO" << QStringList{"up ch2Volume"} << QStringList{} << QStringList{"please choose CH2 source"}
        << QStringList{"value ch2Volume 70", "value ch1Volume 60"};
    QTest::newRow("AUDIO: each refused level is warned about and kept")
        << "AUDIO" << QStringList{"up ch1Volume", "up ch1Volume"} << QStringList{}
        << QStringList{"please choose CH1 source", "please choose CH1 source"} << QStringList{"value ch1Volume 80"};
    // A level frame holds B8, the channel (00 for CH1, 01 for CH2) and the level in hex: 70 is 46
    // and 80 is 50.
    QTest::newRow("AUDIO: CH2 levels once RCA_IN is chosen")
        << "AUDIO" << QStringList{"index ch2Source 1", "up ch2Volume", "up ch2Volume"}
        << QStringList{"BA 01", "B8 01 46", "B8 01 50"} << QStringList{} << QStringList{"value ch2Volume 80"};
    // The refused 70 is not sent later when the source is chosen. The next step starts from it and
    // sends 80, hex 50.
    QTest::newRow("AUDIO: a kept level goes on from where it stands once a source is chosen")
        << "AUDIO" << QStringList{"up ch1Volume", "index ch1Source 0", "up ch1Volume"}
        << QStringList{"B9 00", "B8 00 50"} << QStringList{"please choose CH1 source"}
        << QStringList{"value ch1Volume 80"};
    // Locking disables both source lists but keeps the choice made before, so the CH1 level is
    // still accepted: 70, hex 46.
    QTest::newRow("AUDIO: AFV locks the sources, a level still goes out")
        << "AUDIO" << QStringList{"index ch1Source 2", "click btnAfv", "up ch1Volume"}
        << QStringList{"B9 02", "B6 00", "B8 00 46"} << QStringList{}
        << QStringList{"enabled ch1Source 0", "enabled ch2Source 0", "text modeDisplay Follow",
                       "face btnAfv green/AFV.bmp", "face btnMix white/MIX.bmp"};
    QTest::newRow("AUDIO: MIX")
        << "AUDIO" << QStringList{"click btnAfv", "click btnMix"} << QStringList{"B6 00", "B6 01"} << QStringList{}
        << QStringList{"enabled ch1Source 1", "text modeDisplay Mixing", "face btnMix green/MIX.bmp",
                       "face btnAfv white/AFV.bmp"};
    // The second choice is no change, so the list signals nothing and one frame goes out.
    QTest::newRow("AUDIO: 1080I50 as PGM Out")
        << "AUDIO" << QStringList{"index pgmOut 3", "index pgmOut 3"} << QStringList{"A3 03"} << QStringList{}
        << QStringList{};

    // Positions go low byte first: 1200 is hex 04B0, sent as B0 04. Large limits H to 960 and V to
    // 540, and each spin sends its lowered value (C0 03, 1C 02) before the size frame A2 02.
    QTest::newRow("PIP: Large clamps H, then V, before the size")
        << "PIP" << QStringList{"index sizeCombo 0", "value hPosSpin 1200", "value vPosSpin 700", "index sizeCombo 2"}
        << QStringList{"A2 00", "A0 B0 04", "A1 BC 02", "A0 C0 03", "A1 1C 02", "A2 02"} << QStringList{}
        << QStringList{"value hPosSpin 960", "value vPosSpin 540"};
    // Both positions stand at 0, inside either range, so changing size sends no position. The
    // value 1000, hex 03E8, lies above Large's limit of 960 and shows that the range has widened
    // again.
    QTest::newRow("PIP: Small after Large widens and sends only the size")
        << "PIP" << QStringList{"index sizeCombo 2", "index sizeCombo 0", "value hPosSpin 1000"}
        << QStringList{"A2 02", "A2 00", "A0 E8 03"} << QStringList{} << QStringList{"value hPosSpin 1000"};
    // Unlike POP, which refuses a position until a window is chosen, PIP sends it without a
    // warning.
    QTest::newRow("PIP: positions go out without a size")
        << "PIP" << QStringList{"up hPosSpin", "up vPosSpin"} << QStringList{"A0 0A 00", "A1 0A 00"}
        << QStringList{} << QStringList{};
    QTest::newRow("PIP: border")
        << "PIP" << QStringList{"index borderEnableCombo 1", "index borderColorCombo 3", "value borderWidthSpin 5"}
        << QStringList{"9D 01", "9E 03", "9F 05"} << QStringList{} << QStringList{};

    // From "---" the key goes to 1, then 2, then back to 1, sending the number it now shows.
    QTest::newRow("POP: the window key alternates")
        << "POP" << QStringList{"click windowButton", "click windowButton", "click windowButton"}
        << QStringList{"A8 01", "A8 02", "A8 01"} << QStringList{} << QStringList{"text windowButton 1"};
    QTest::newRow("POP: a position before a window is refused")
        << "POP" << QStringList{"up hPosSpin", "up vPosSpin"} << QStringList{}
        << QStringList{"please choose Window source", "please choose Window source"}
        << QStringList{"value hPosSpin 10", "value vPosSpin 10", "text windowButton ---"};
    // The first step to 10 is refused but kept, so the step after choosing the window sends 20,
    // hex 14. Choosing the window does not send the kept value.
    QTest::newRow("POP: a kept position goes on from where it stands once a window is chosen")
        << "POP" << QStringList{"up hPosSpin", "click windowButton", "up hPosSpin"}
        << QStringList{"A8 01", "AC 14 00"} << QStringList{"please choose Window source"}
        << QStringList{"value hPosSpin 20", "value vPosSpin 0"};
    // Changing windows leaves the spins as they are and sends no position again: H still shows 100
    // after the move to window 2.
    QTest::newRow("POP: positions once a window was chosen")
        << "POP" << QStringList{"click windowButton", "value hPosSpin 100", "click windowButton", "up vPosSpin"}
        << QStringList{"A8 01", "AC 64 00", "A8 02", "AD 0A 00"} << QStringList{}
        << QStringList{"value hPosSpin 100", "text windowButton 2"};
    // The label already reads On before the first click, which sends 01 and leaves it so. The
    // second click sends 00 and turns it Off.
    QTest::newRow("POP: the border key")
        << "POP" << QStringList{"click borderButton"} << QStringList{"A9 01"} << QStringList{}
        << QStringList{"text borderButton On"};
    QTest::newRow("POP: the border key twice")
        << "POP" << QStringList{"click borderButton", "click borderButton"} << QStringList{"A9 01", "A9 00"}
        << QStringList{} << QStringList{"text borderButton Off"};
    QTest::newRow("POP: border colour and width")
        << "POP" << QStringList{"index borderColorCombo 3", "value borderWidthSpin 4"} << QStringList{"AA 03", "AB 04"}
        << QStringList{} << QStringList{};
    // The size key is disabled, so the mouse click has no effect.
    QTest::newRow("POP: the size key sends nothing")
        << "POP" << QStringList{"click sizeButton"} << QStringList{} << QStringList{}
        << QStringList{"text sizeButton Large"};
}

void tst_culvar_boxes::actionsSend()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, frames);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, facts);
    // Has to exist before the actions run: a refusal opens its warning while act() is still
    // working, and an open modal box would hold up the test.
    ModalBoxCloser boxes(warnings);
    const std::unique_ptr<QWidget> box = makeBox(kind, host, link);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    for (const QString &action : actions)
        act(box.get(), action);
    // With no frames expected there is nothing to wait for, and the comparison below still fails
    // if one arrives.
    if (!frames.isEmpty())
        QVERIFY(switcher->waitForFrames(frames.size()));
    QCOMPARE(settledFrames(), frames);
    QCOMPARE(boxes.texts(), warnings);
    for (const ModalBoxCloser::Box &warning : boxes.boxes())
        QCOMPARE(warning.title, QStringLiteral("Warning"));
    // Checked after the last action, so the facts describe the final state, not the steps between.
    for (const QString &fact : facts)
        check(box.get(), fact);
}

void tst_culvar_boxes::busesLightWithoutSendingWhenTold()
{
    // These boxes live on the stack although the host is their parent. They are destroyed when the
    // function ends and leave the host then, before cleanup() deletes it.
    PGM pgm(host, link);
    PVW pvw(host, link);
    QCOMPARE(pgm.currentSource(), uint8_t(0));
    pvw.selectSource(3);
    QCOMPARE(pvw.currentSource(), uint8_t(3));
    check(&pvw, QStringLiteral("face btnSource3 green/3.bmp"));
    pgm.selectSource(5);
    check(&pgm, QStringLiteral("face btnSource5 red/5.bmp"));
    // Source 0 clears the row: it becomes the current source and all six keys go white.
    pgm.selectSource(0);
    QCOMPARE(pgm.currentSource(), uint8_t(0));
    for (int n = 1; n <= 6; ++n)
        check(&pgm, QStringLiteral("face btnSource%1 white/%1.bmp").arg(n));
    QCOMPARE(settledFrames(), QStringList());
}

// TRANSITIONS and AUDIO wear the middle strips' faces (pressed idle grey
// 196); the bus keys lie bare over their box (pressed idle grey 213), unlike
// the bus strip's keys filled with the strip's grey.
void tst_culvar_boxes::facesAreThoseOfTheirStrips()
{
    // Serves as the reference: whole style sheets are compared with its keys, so a change of face
    // in one place has to be made in the other. The MIX key is named differently in the two,
    // btn_mix and btn_mix_tx.
    Middle_widget middle(host, link);
    Transitions transitions(host, link);
    AUDIO audio(host, link);
    PGM pgm(host, link);
    const auto sheet = [](const QObject &parent, const char *name) {
        return parent.findChild<QPushButton *>(QLatin1String(name))->styleSheet();
    };
    QCOMPARE(sheet(transitions, "btn_mix"), sheet(middle, "btn_mix_tx"));
    QCOMPARE(sheet(transitions, "btn_fade"), sheet(middle, "btn_fade"));
    QCOMPARE(sheet(audio, "btnAfv"), sheet(middle, "btn_afv"));
    QVERIFY(sheet(audio, "btnAfv").contains(QLatin1String("background-color:rgb(196,196,196)")));

    // click() works without mouse events, so it doesn't matter that the host is never shown in
    // this test. Clicking the same key in both compares the lit faces as well.
    transitions.findChild<QPushButton *>(QStringLiteral("btn_left"))->click();
    middle.findChild<QPushButton *>(QStringLiteral("btn_left"))->click();
    QCOMPARE(sheet(transitions, "btn_left"), sheet(middle, "btn_left"));

    const QString idleSource = sheet(pgm, "btnSource1");
    // The second rule closes right after its radius, which leaves no room for a background colour.
    // The bus strip's sheet has rgb(58,58,58) at that place, and the last check rules that colour
    // out everywhere.
    QVERIFY(idleSource.startsWith(QLatin1String("QPushButton{image:url(:/images/white/1.bmp);}"
                                                "QPushButton{border-radius:5px;}")));
    QVERIFY(idleSource.contains(QLatin1String("background-color:rgb(213,213,213)")));
    QVERIFY(!idleSource.contains(QLatin1String("rgb(58,58,58)")));
}

QTEST_MAIN(tst_culvar_boxes)
#include "tst_culvar_boxes.moc"
