// The Hollin window's controls, clicked for real, checked on the datagrams
// that reach the test switcher: construction, setDeviceInfo, buses and CUT,
// AUTO and the T-bar, audio, transitions, keyers, side windows, recording.
#include "estrin_workdata.h"
#include "f1qwidget.h"
#include "hollinfixture.h"
#include "logcapture.h"
#include "pipgro.h"
#include "setdialog.h"

#include <QButtonGroup>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTimer>
#include <QUdpSocket>
#include <QToolButton>
#include <QtTest>

namespace {

using namespace HollinFaces;
// Clicks the Hollin window's controls and compares three things: the frames the test switcher
// received, the faces and labels, and the window's own idea of its state. Most tests open the
// window through HollinFixture, which has already dropped the opening request, so commands()
// starts empty. The usual order is to act, call waitForCommands with the expected number and then
// compare the list; a clear between two phases keeps their frames apart. Faces can be checked
// right after a click because they don't depend on an answer from the switcher.
const QString frameWhite = DirectFaces::frame(2, QStringLiteral("white"));
const QString frameRed = DirectFaces::frame(2, QStringLiteral("rgb(210,46,0)"));
const QString frameGreen = DirectFaces::frame(2, QStringLiteral("rgb(25,232,0)"));

// Writes the lever frames for a run of positions, both ends included, in the form commands() uses
// and joined by bars. sweep(1, 1, 3) gives "82 01 01|82 01 02|82 01 03", and position 126 is
// written as 7E.
QString sweep(int direction, int from, int to)
{
    QStringList parts;
    // Equal ends count as upwards, so the loop below still writes that one position.
    const int step = from <= to ? 1 : -1;
    for (int p = from; p != to + step; p += step)
        parts << QStringLiteral("82 %1 %2").arg(direction, 2, 16, QLatin1Char('0')).arg(p, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char('|'));
}

} // namespace

class tst_hollin_controls : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void asConstructed();
    void setDeviceInfoAsksOnceAndShowsTheAddress();
    void busClicksLightButtonsAndFrames();
    void cutSendsSwapsAndHoldsTheRedFace();
    void cutLeavesTheHighlightsWhileAKeyerIsOn();
    void autoIsIgnoredMidLever();
    void autoRunsTheLeverAndSendsOnlyAuto_data();
    void autoRunsTheLeverAndSendsOnlyAuto();
    void autoDuringTheRunIsIgnored();
    void fullManualStroke();
    void sevenCh1Clicks();
    void afvAndMix();
    void mixThenWipeThreeTimes();
    void pipWhilePopIsLitSendsOnlyPip();
    void markerDraggedPastItsCornerSendsTheEdge();
    void setPanelDrivesTheLabelsAndTheMarker();
    void sideWindowsOneAtATime();
    void deviceSubTypes_data();
    void deviceSubTypes();
    void enterAndEscDoNothingOnTheSidePanels_data();
    void enterAndEscDoNothingOnTheSidePanels();
    void recordingPauseAndStreaming();
    void ftbStillAndBar();
    void bytePositionSlot();
};

void tst_hollin_controls::initTestCase()
{
    // The position signal names its arguments uint16_t. QSignalSpy needs that name registered to
    // store them, so this has to run before the first spy is made.
    qRegisterMetaType<uint16_t>("uint16_t");
}

void tst_hollin_controls::asConstructed()
{
    // The switcher does not answer the opening request here, so what follows are the constructor's
    // own values and not those of a device.
    HollinFixture f;
    Hollin *w = f.open();
    QCOMPARE(w->windowTitle(), QStringLiteral("Velk"));
    QCOMPARE(w->objectName(), QStringLiteral("dialog"));
    QCOMPARE(w->size(), QSize(959, 689));
    // Only these two flags are masked out and compared, so others the window may carry don't
    // matter.
    QCOMPARE(int(w->windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint)), int(Qt::Dialog | Qt::FramelessWindowHint));
    for (int input = 1; input <= 4; ++input) {
        QCOMPARE(f.face(QStringLiteral("btn_pgm_%1").arg(input)), dark);
        QCOMPARE(f.face(QStringLiteral("btn_pvw_%1").arg(input)), dark);
        QCOMPARE(f.face(QStringLiteral("g_%1").arg(input)), frameWhite);
    }
    QCOMPARE(f.text("label_ch1"), QStringLiteral("IN1"));
    QCOMPARE(f.text("label_ch2"), QStringLiteral("IN1"));
    QCOMPARE(f.text("btn_afv"), QStringLiteral("MIX"));
    QCOMPARE(f.face("btn_afv"), silver);
    QVERIFY(!f.button("btn_key")->isEnabled());
    // isHidden asks about the marker itself, whatever the state of the widgets around it.
    QVERIFY(f.find<QToolButton>("tbtn_pip")->isHidden());
    QVERIFY(f.find<QToolButton>("tbtn_pop")->isHidden());
    const QStringList bottom{"RESO:1080P30", "MicVol:20dB", "FAN-A:490", "RATE:1",
                             "PIP_SZ:L", "KEY:Luma", "Level:0", "T:55 C"};
    const QStringList names{"label_reso", "label_micvol", "label_fan", "label_rate",
                            "label_pip_sz", "label_key", "label_level", "label_t"};
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(f.text(names.at(i)), bottom.at(i));
    auto *tbar = f.find<QSlider>("slider_3");
    QCOMPARE(tbar->value(), 0);
    QCOMPARE(tbar->maximum(), 127);
    QCOMPARE(f.face("btn_ftb"), dark);
    QCOMPARE(f.face("btn_cut"), silver);

    // The side windows are the window's own, hidden, and go with it.
    auto *f1 = f.find<QWidget>("f1Widget");
    auto *set = f.find<QWidget>("setWidget");
    QVERIFY(f1 && set);
    // Both are windows of their own although they are found as children, so Hollin owns them and
    // deletes them with itself.
    QVERIFY(f1->isWindow() && set->isWindow());
    QVERIFY(f1->isHidden() && set->isHidden());
    QCOMPARE(f1->windowTitle(), QStringLiteral("F1"));
    QCOMPARE(set->windowTitle(), QStringLiteral("SET"));
    QCOMPARE(f1->size(), QSize(300, 222));
    QCOMPARE(set->size(), QSize(300, 268));
    // One link and one socket on port 7000: the marker sends through the
    // window's link, so the status replies reach the socket that reads them.
    QCOMPARE(w->findChildren<Estrin_workdata *>().size(), 1);
    // Counts by local port, because sockets on other ports may exist. A second one on this port
    // could take the replies meant for the link.
    int commandSockets = 0;
    for (const QUdpSocket *socket : w->findChildren<QUdpSocket *>())
        commandSockets += socket->localPort() == 7000 ? 1 : 0;
    QCOMPARE(commandSockets, 1);
    QCOMPARE(w->findChildren<QButtonGroup *>().size(), 3);
    // Direct children only, so timers that belong to the link or to a panel are left out of the
    // count.
    QCOMPARE(w->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
    // A QPointer turns null when its object is deleted, so these two show that closing the window
    // also removes what sits in its side windows.
    QPointer<QWidget> f1Alive(f1);
    QPointer<SetDialog> panelAlive(w->findChild<SetDialog *>());
    f.close();
    QVERIFY(f1Alive.isNull());
    QVERIFY(panelAlive.isNull());
}

void tst_hollin_controls::setDeviceInfoAsksOnceAndShowsTheAddress()
{
    // Built by hand rather than with the fixture, because open() would already have received and
    // forgotten the request under test. The switcher is bound first so that the request can't be
    // lost.
    TestSwitcher switcher;
    QVERIFY(switcher.isBound());
    Hollin window;
    window.setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    QVERIFY(switcher.waitForFrames(1));
    // Waiting for one frame would not show a second. This takes in the rest before the count is
    // compared.
    QVERIFY(switcher.receiveAllSent());
    QCOMPARE(switcher.frames().size(), 1);
    // The two bytes passed to setDeviceInfo come back in the frame, followed by the code 0A for
    // the full-state request.
    QCOMPARE(switcher.frames().first().bytes, TestSwitcher::frame(0xA5, 0xFF, 0x0A));
    QCOMPARE(window.link()->streamBoardIp(), QStringLiteral("0.0.0.0"));
    QCOMPARE(window.findChild<SetDialog *>()->findChild<QLabel *>("label_IP")->text(),
             QStringLiteral("IP:127.0.0.2"));
    QCOMPARE(window.findChild<F1QWidget *>()->findChild<QLabel *>("label_IP")->text(),
             QStringLiteral("IP:127.0.0.2"));
}

// PGM on input 2 with PVW on input 2: both buttons lit, the frame of the bus
// set last.
void tst_hollin_controls::busClicksLightButtonsAndFrames()
{
    HollinFixture f;
    f.open();
    // Preview is clicked first and programme second. The frame of input 2 is therefore red at the
    // end, while both buttons keep their own colours.
    QTest::mouseClick(f.button("btn_pvw_2"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pgm_2"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(2));
    QCOMPARE(f.commands(), (QStringList{"81 02", "80 02"}));
    QCOMPARE(f.face("btn_pgm_2"), redText);
    QCOMPARE(f.face("btn_pvw_2"), greenText);
    QCOMPARE(f.face("g_2"), frameRed);
    QCOMPARE(f.face("g_1"), frameWhite);

    // Moving preview to input 4 must not clear the frame of input 2, since programme is still
    // there; just the old preview button goes dark.
    QTest::mouseClick(f.button("btn_pvw_4"), Qt::LeftButton);
    QCOMPARE(f.face("g_2"), frameRed);
    QCOMPARE(f.face("g_4"), frameGreen);
    QCOMPARE(f.face("btn_pvw_2"), dark);
}

void tst_hollin_controls::cutSendsSwapsAndHoldsTheRedFace()
{
    HollinFixture f;
    Hollin *w = f.open();
    QTest::mouseClick(f.button("btn_pgm_1"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pvw_3"), Qt::LeftButton);
    // Waits for the two bus frames before forgetting them. A plain clear could run before they
    // arrive, and they would then be counted as CUT's.
    f.clearAfter(2);

    QTest::mouseClick(f.button("btn_cut"), Qt::LeftButton);
    QCOMPARE(f.face("btn_cut"), red);
    // Programme 1 and preview 3 have changed places at once, without waiting for the switcher.
    QCOMPARE(w->pgmInput(), 3);
    QCOMPARE(w->pvwInput(), 1);
    QCOMPARE(f.face("btn_pgm_3"), redText);
    QCOMPARE(f.face("g_3"), frameRed);
    QCOMPARE(f.face("g_1"), frameGreen);
    // A second click 200 ms later restarts the 300 ms: the face holds until
    // 300 ms after it, past where the first click's hold would have ended.
    // Counted from before that click, so that a slow machine only lengthens
    // what is measured; a coarse timer may end a twentieth early.
    QTest::qWait(200);
    QElapsedTimer sinceSecond;
    sinceSecond.start();
    QTest::mouseClick(f.button("btn_cut"), Qt::LeftButton);
    QCOMPARE(f.face("btn_cut"), red);
    QTRY_COMPARE(f.face("btn_cut"), silver);
    // 285 is 300 less a twentieth. Had the second click not restarted the hold, the face would
    // have gone back about 100 ms after it.
    QVERIFY2(sinceSecond.elapsed() >= 285, qPrintable(QString::number(sinceSecond.elapsed())));
    QVERIFY(f.waitForCommands(2));
    QCOMPARE(f.commands(), (QStringList{"83", "83"}));
    // Two cuts bring the buses back to where they began.
    QCOMPARE(w->pgmInput(), 1);
}

// CUT is sent with a keyer on as well, but the window then keeps programme and preview where they
// are, because the cut concerns the keyer.
void tst_hollin_controls::cutLeavesTheHighlightsWhileAKeyerIsOn()
{
    HollinFixture f;
    Hollin *w = f.open();
    QTest::mouseClick(f.button("btn_pgm_1"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pvw_2"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pip"), Qt::LeftButton);
    // Three frames are on their way: two for the buses and one for PIP.
    f.clearAfter(3);
    QTest::mouseClick(f.button("btn_cut"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"83"});
    QCOMPARE(w->pgmInput(), 1);
    QCOMPARE(w->pvwInput(), 2);

    // Off again by its button: CUT swaps once more.
    QTest::mouseClick(f.button("btn_pip"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_cut"), Qt::LeftButton);
    QCOMPARE(w->pgmInput(), 2);
}

void tst_hollin_controls::autoIsIgnoredMidLever()
{
    HollinFixture f;
    Hollin *w = f.open();
    auto *tbar = f.find<QSlider>("slider_3");
    // 60 is neither end of the lever. The move itself sends one frame, which is cleared before
    // AUTO is clicked.
    tbar->setValue(60);
    f.clearAfter(1);
    QTest::mouseClick(f.button("btn_auto"), Qt::LeftButton);
    QVERIFY(f.nothingSent());
    QCOMPARE(tbar->value(), 60);
    // Red comes from the lever standing between its ends and not from the click, as the manual
    // stroke below shows.
    QCOMPARE(f.face("btn_auto"), red);
    QVERIFY(!w->lever().downMode());
}

// The number of steps grows with the rate over the same 127 positions. At rate 0 a step covers a
// little over three positions on average; at rate 2 there are 139 steps, more than positions, so
// some leave the slider where it is.
void tst_hollin_controls::autoRunsTheLeverAndSendsOnlyAuto_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("steps");
    QTest::newRow("rate 0") << 0 << 40;
    QTest::newRow("rate 1") << 1 << 72;
    QTest::newRow("rate 2") << 2 << 139;
}

// Up from the bottom: one AUTO, the lever run by itself with nothing sent,
// left at the top in down mode, the highlights exchanged once; then down.
void tst_hollin_controls::autoRunsTheLeverAndSendsOnlyAuto()
{
    QFETCH(int, rate);
    QFETCH(int, steps);
    HollinFixture f;
    Hollin *w = f.open();
    // The rate comes with a status (byte 52).
    f.reply(TestSwitcher::statusReply({{18, 1}, {19, 2}, {52, quint8(rate)}, {53, 7}}));
    // reply() returns once the link has taken the status, so the rate can be read without waiting.
    QCOMPARE(w->rate(), rate);
    f.clear();
    auto *tbar = f.find<QSlider>("slider_3");
    QString faceDuringRun;
    // Looks at the button from inside the run. The run has to pass through 5 at each of the three
    // rates, or the string stays empty and the comparison below fails.
    connect(tbar, &QSlider::valueChanged, tbar, [&](int v) {
        if (v == 5)
            faceDuringRun = f.face("btn_auto");
    });

    LogCapture log;
    // The click returns after the whole run, because the handler waits between steps while events
    // go on being handled. The end state can therefore be checked on the next lines.
    QTest::mouseClick(f.button("btn_auto"), Qt::LeftButton);
    QCOMPARE(faceDuringRun, red);
    QCOMPARE(f.face("btn_auto"), silver);
    QCOMPARE(tbar->value(), 127);
    QCOMPARE(tbar->maximum(), 127);
    QVERIFY(w->lever().downMode());
    QCOMPARE(w->pgmInput(), 2);
    QCOMPARE(w->pvwInput(), 1);
    // The log covers both runs. The upward and the downward steps carry different marks, so the
    // counts don't mix.
    QCOMPARE(log.lines().filter(QStringLiteral("temp_val 上:")).size(), steps);
    // The run moves the slider, but unlike a move by hand it sends no lever frames: AUTO's single
    // frame leaves the motion to the switcher.
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"84"});

    f.clear();
    QTest::mouseClick(f.button("btn_auto"), Qt::LeftButton);
    QCOMPARE(tbar->value(), 0);
    QVERIFY(!w->lever().downMode());
    QCOMPARE(w->pgmInput(), 1);
    QCOMPARE(log.lines().filter(QStringLiteral("temp_val 下:")).size(), steps);
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"84"});
}

// The second click lands inside the first one's handler while the lever still reads 0, a position
// from which AUTO may normally start. The lever's position alone can't refuse it, so the window
// has to remember that a run is under way.
void tst_hollin_controls::autoDuringTheRunIsIgnored()
{
    HollinFixture f;
    Hollin *w = f.open();
    QPushButton *autoButton = f.button("btn_auto");
    auto *tbar = f.find<QSlider>("slider_3");
    // In the run's first wait the lever still stands at 0.
    QTimer::singleShot(0, autoButton, [autoButton] { QTest::mouseClick(autoButton, Qt::LeftButton); });
    QTest::mouseClick(autoButton, Qt::LeftButton);
    QCOMPARE(tbar->value(), 127);
    QVERIFY(w->lever().downMode());
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"84"});
}

void tst_hollin_controls::fullManualStroke()
{
    HollinFixture f;
    Hollin *w = f.open();
    QTest::mouseClick(f.button("btn_pgm_1"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pvw_2"), Qt::LeftButton);
    f.clearAfter(2);
    auto *tbar = f.find<QSlider>("slider_3");
    QStringList autoFaces;
    // Goes one position at a time, since each change sends its own frame. The button is sampled at
    // the first step, just before the top and at the top.
    for (int v = 1; v <= 127; ++v) {
        tbar->setValue(v);
        if (v == 1 || v == 126 || v == 127)
            autoFaces << (f.face("btn_auto") == red ? "red" : "silver");
    }
    QCOMPARE(w->pgmInput(), 2);
    QVERIFY(w->lever().downMode());
    // On the way down the frames count the distance from the top, so slider 126 is sent as 1 and
    // slider 1 as 126.
    for (int v = 126; v >= 0; --v)
        tbar->setValue(v);
    autoFaces << (f.face("btn_auto") == red ? "red" : "silver");
    QCOMPARE(autoFaces, (QStringList{"red", "red", "silver", "silver"}));
    QCOMPARE(w->pgmInput(), 1);
    QCOMPARE(w->pvwInput(), 2);
    QVERIFY(!w->lever().downMode());

    // The far end is sent as 80 and not as 7F. Reaching the bottom sends two frames, the end of
    // the downward stroke and then position 0 of the upward one. That makes 126 + 1 + 126 + 2 =
    // 255 frames.
    const QString expected = sweep(1, 1, 126) + "|82 01 80|" + sweep(0, 1, 126) + "|82 00 80|82 01 00";
    QVERIFY(f.waitForCommands(255));
    QCOMPARE(f.commands().join(QLatin1Char('|')), expected);
}

// Seven clicks go once round the seven sources and end where they began.
void tst_hollin_controls::sevenCh1Clicks()
{
    HollinFixture f;
    f.open();
    QStringList labels;
    for (int i = 0; i < 7; ++i) {
        QTest::mouseClick(f.button("btn_ch1"), Qt::LeftButton);
        labels << f.text("label_ch1");
        QCOMPARE(f.face("btn_ch1"), silver);
    }
    QCOMPARE(labels, (QStringList{"IN2", "IN3", "IN4", "MIC_IN1", "MIC_IN2", "PHONE_IN", "IN1"}));
    QVERIFY(f.waitForCommands(7));
    // The parameter is the position in the Hollin source table, where PHONE_IN is 0 and IN1 is 1.
    // After MIC_IN2 at 6 it wraps to 0.
    QCOMPARE(f.commands(), (QStringList{"B9 02", "B9 03", "B9 04", "B9 05", "B9 06", "B9 00", "B9 01"}));

    f.clear();
    QTest::mouseClick(f.button("btn_ch2"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(1));
    // CH2 counts for itself: it starts from IN1 and is not moved by the clicks on CH1.
    QCOMPARE(f.commands(), QStringList{"BA 02"});
    QCOMPARE(f.text("label_ch2"), QStringLiteral("IN2"));
}

void tst_hollin_controls::afvAndMix()
{
    HollinFixture f;
    f.open();
    QTest::mouseClick(f.button("btn_afv"), Qt::LeftButton);
    QCOMPARE(f.text("btn_afv"), QStringLiteral("AFV"));
    QCOMPARE(f.face("btn_afv"), red);
    // With AFV on, both source buttons and the second fader are locked, and the first fader stays
    // usable. The grey face is set along with the lock and has to be taken back with it.
    QVERIFY(!f.button("btn_ch1")->isEnabled());
    QVERIFY(!f.button("btn_ch2")->isEnabled());
    QVERIFY(!f.find<QSlider>("slider_2")->isEnabled());
    QVERIFY(f.find<QSlider>("slider_1")->isEnabled());
    QCOMPARE(f.face("btn_ch1"), grey);

    QTest::mouseClick(f.button("btn_afv"), Qt::LeftButton);
    QCOMPARE(f.text("btn_afv"), QStringLiteral("MIX"));
    QCOMPARE(f.face("btn_afv"), silver);
    QVERIFY(f.button("btn_ch2")->isEnabled());
    QCOMPARE(f.face("btn_ch2"), silver);
    QVERIFY(f.waitForCommands(2));
    // The parameter is 0 for AFV and 1 for MIX, the reverse of what a lit button suggests.
    QCOMPARE(f.commands(), (QStringList{"B6 00", "B6 01"}));
}

// The first WIPE after MIX resends the present direction; each further one
// turns to the next.
void tst_hollin_controls::mixThenWipeThreeTimes()
{
    HollinFixture f;
    f.open();
    QTest::mouseClick(f.button("btn_mix"), Qt::LeftButton);
    QCOMPARE(f.face("btn_mix"), red);
    QStringList texts;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(f.button("btn_wipe"), Qt::LeftButton);
        texts << f.text("btn_wipe");
    }
    QCOMPARE(texts, (QStringList{"WIPE-L", "WIPE-U", "WIPE-R"}));
    QCOMPARE(f.face("btn_wipe"), red);
    QCOMPARE(f.face("btn_mix"), silver);
    QVERIFY(f.waitForCommands(7));
    // Each WIPE sends the transition and then its direction, so three clicks give six frames after
    // the one for MIX. The direction values go up by two, from 23 to 27.
    QCOMPARE(f.commands(), (QStringList{"8D", "8F", "92 23", "8F", "92 25", "8F", "92 27"}));

    f.clear();
    QTest::mouseClick(f.button("btn_fade"), Qt::LeftButton);
    // Leaving WIPE takes the direction off the button, although no direction frame is sent.
    QCOMPARE(f.text("btn_wipe"), QStringLiteral("WIPE"));
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"8E"});
}

void tst_hollin_controls::pipWhilePopIsLitSendsOnlyPip()
{
    HollinFixture f;
    Hollin *w = f.open();
    QTest::mouseClick(f.button("btn_pop"), Qt::LeftButton);
    QVERIFY(!f.find<QToolButton>("tbtn_pop")->isHidden());
    // Drops POP's own frame, so that a frame turning POP off would stand out in the list below.
    f.clearAfter(1);
    QTest::mouseClick(f.button("btn_pip"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(1));
    // The window turns POP's face and marker off by itself and sends nothing for it.
    QCOMPARE(f.commands(), QStringList{"86 01"});
    QCOMPARE(f.face("btn_pop"), silver);
    QCOMPARE(f.face("btn_pip"), red);
    QVERIFY(f.find<QToolButton>("tbtn_pop")->isHidden());
    QVERIFY(!f.find<QToolButton>("tbtn_pip")->isHidden());
    QVERIFY(w->findChild<SetDialog *>()->pipSizeUnlocked());
}

void tst_hollin_controls::markerDraggedPastItsCornerSendsTheEdge()
{
    HollinFixture f;
    // PIP on, size S, from the device.
    f.open(TestSwitcher::statusReply({{42, 1}, {46, 0}}));
    auto *marker = f.find<PIPGro>("tbtn_pip");
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->size(), QSize(100, 56));
    // The grip is a point inside the marker, kept in global coordinates because the marker moves
    // under the pointer.
    const QPoint grip = marker->mapToGlobal(QPoint(20, 20));
    // Follows Qt's rules for hand-made events: a move names no changed button, and a release no
    // longer has the button held.
    auto mouse = [marker](QEvent::Type type, const QPoint &global) {
        QMouseEvent e(type, marker->mapFromGlobal(global), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(marker, &e);
    };
    mouse(QEvent::MouseButtonPress, grip);
    mouse(QEvent::MouseMove, grip + QPoint(500, 500));
    // Goes further out with the marker already in the corner, which must neither push it past the
    // edge nor stop the position from being sent.
    mouse(QEvent::MouseMove, grip + QPoint(600, 600));
    mouse(QEvent::MouseButtonRelease, grip + QPoint(600, 600));
    // 300 + 100 and 168 + 56 put the far corner at (400, 224), the edge of the area.
    QCOMPARE(marker->pos(), QPoint(300, 168));
    QVERIFY(f.waitForCommands(4));
    // Read low byte first, the values are 1439 and 809. They are one short of 1440 and 810, three
    // quarters of 1920 and 1080, just as 300 and 168 are three quarters of 400 and 224. The same
    // pair comes twice, as the marker stood in the corner both times.
    QCOMPARE(f.commands(), (QStringList{"A0 9F 05", "A1 29 03", "A0 9F 05", "A1 29 03"}));
}

// The SET panel's presses land on the window's labels and marker.
void tst_hollin_controls::setPanelDrivesTheLabelsAndTheMarker()
{
    HollinFixture f;
    Hollin *w = f.open();
    auto *panel = w->findChild<SetDialog *>();
    QTest::mouseClick(f.button("btn_set"), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(f.find<QWidget>("setWidget")));

    QTest::mouseClick(panel->findChild<QPushButton *>("btn_reso"), Qt::LeftButton);
    // The step starts from the first format and not from the text the label showed before. A3
    // carries position 1, which is 1080P50 in the format table.
    QCOMPARE(f.text("label_reso"), QStringLiteral("1080P50"));
    QTest::mouseClick(panel->findChild<QPushButton *>("btn_rate"), Qt::LeftButton);
    QCOMPARE(f.text("label_rate"), QStringLiteral("RARE:2"));
    // The label counts from one, while rate() and the frame count from zero: 1 is shown as 2.
    QCOMPARE(w->rate(), 1);
    // PIP_S is locked until PIP is on.
    QTest::mouseClick(panel->findChild<QPushButton *>("btn_pip_s"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pip"), Qt::LeftButton);
    auto *marker = f.find<PIPGro>("tbtn_pip");
    // Placed by the program and not by a drag, so no position frames appear in the list below.
    marker->move(250, 150);
    QTest::mouseClick(panel->findChild<QPushButton *>("btn_pip_s"), Qt::LeftButton);
    QCOMPARE(f.text("label_pip_sz"), QStringLiteral("PIP_SZ:S"));
    QCOMPARE(marker->size(), QSize(100, 56));
    QCOMPARE(marker->sizeMode(), 0);
    QTest::mouseClick(panel->findChild<QPushButton *>("btn_pip_s"), Qt::LeftButton);
    QCOMPARE(f.text("label_pip_sz"), QStringLiteral("PIP_SZ:M"));
    // The marker grows with the step from S to M and no longer fits at y 150, so it is moved up by
    // one pixel. There was room enough sideways and x stays.
    QCOMPARE(marker->pos(), QPoint(250, 149));
    QTest::mouseClick(panel->findChild<QPushButton *>("btn_reset"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(6));
    // The first press on PIP_S left no frame: there is no A2 before PIP's 86 01.
    QCOMPARE(f.commands(), (QStringList{"A3 01", "B1 01", "86 01", "A2 00", "A2 01", "0B"}));
}

// Opening one side window closes the other and takes back its button's face, and a second click on
// the same button closes its own window. None of this concerns the switcher, so nothing may be
// sent.
void tst_hollin_controls::sideWindowsOneAtATime()
{
    HollinFixture f;
    f.open();
    auto *f1 = f.find<QWidget>("f1Widget");
    auto *set = f.find<QWidget>("setWidget");
    QTest::mouseClick(f.button("btn_f1"), Qt::LeftButton);
    QVERIFY(f1->isVisible());
    QCOMPARE(f.face("btn_f1"), red);
    QTest::mouseClick(f.button("btn_set"), Qt::LeftButton);
    QVERIFY(!f1->isVisible());
    QVERIFY(set->isVisible());
    QCOMPARE(f.face("btn_f1"), silver);
    QCOMPARE(f.face("btn_set"), red);
    QTest::mouseClick(f.button("btn_f1"), Qt::LeftButton);
    QVERIFY(f1->isVisible());
    QVERIFY(!set->isVisible());
    QCOMPARE(f.face("btn_set"), silver);
    QTest::mouseClick(f.button("btn_f1"), Qt::LeftButton);
    QVERIFY(!f1->isVisible());
    QVERIFY(f.nothingSent());
}

void tst_hollin_controls::deviceSubTypes_data()
{
    QTest::addColumn<QVector<int>>("types");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<bool>("f1Works");
    // These go together: the controls and labels that mean nothing on a device that can't record.
    // The F1 button is not among them, as it is disabled and not hidden.
    const QStringList recording{"btn_rtmp", "btn_rec", "btn_pause", "label_rec", "label_f1_disk",
                                "label_f1_level", "label_f1_rate", "label_f1_addr"};
    QTest::newRow("0x51 records nothing") << QVector<int>{0x51} << recording << false;
    QTest::newRow("0x56 hides RTMP") << QVector<int>{0x56} << QStringList{"btn_rtmp"} << true;
    // Two types in a row show that what the first one hid is brought back by the second, so the
    // result doesn't depend on the earlier device.
    QTest::newRow("0x52 shows it again") << QVector<int>{0x56, 0x52} << QStringList() << true;
    QTest::newRow("other types") << QVector<int>{0x00, 0x53} << QStringList() << true;
}

void tst_hollin_controls::deviceSubTypes()
{
    QFETCH(QVector<int>, types);
    QFETCH(QStringList, hidden);
    QFETCH(bool, f1Works);
    HollinFixture f;
    Hollin *w = f.open();
    LogCapture log;
    for (int type : types)
        w->setDeviceSubType(uint8_t(type));
    QVERIFY(log.contains(QStringLiteral("Hollin:子设备类型:%1").arg(types.last(), 2, 16, QLatin1Char('0'))));
    // The names stand in the same order as in the data rows, because the lists are compared
    // element by element.
    const QStringList watched{"btn_rtmp", "btn_rec", "btn_pause", "label_rec", "label_f1_disk",
                              "label_f1_level", "label_f1_rate", "label_f1_addr", "btn_f1"};
    QStringList nowHidden;
    for (const QString &name : watched) {
        if (!f.find<QWidget>(name)->isVisible())
            nowHidden << name;
    }
    QCOMPARE(nowHidden, hidden);
    QCOMPARE(w->f1Works(), f1Works);
    // Calling the slot by name below gets past the disabled button, so the handler has to check
    // for itself whether F1 works.
    QCOMPARE(f.button("btn_f1")->isEnabled(), f1Works);
    // Even a click that reaches the handler opens no F1 window then.
    QMetaObject::invokeMethod(w, "on_btn_f1_clicked");
    QCOMPARE(f.find<QWidget>("f1Widget")->isVisible(), f1Works);
    QVERIFY(f.nothingSent());
}

void tst_hollin_controls::enterAndEscDoNothingOnTheSidePanels_data()
{
    QTest::addColumn<QString>("sideKey");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("focused"); // the panel itself when empty
    QTest::addColumn<int>("key");
    // Three keys with three targets each make nine rows. Enter on the keypad and Return are
    // different keys in Qt, so both are tried.
    for (const auto &[name, key] : {std::pair{"Enter", Qt::Key_Enter}, std::pair{"Return", Qt::Key_Return},
                                    std::pair{"Esc", Qt::Key_Escape}}) {
        QTest::addRow("SET RESET %s", name) << "btn_set" << "setWidget" << "btn_reset" << int(key);
        QTest::addRow("SET panel %s", name) << "btn_set" << "setWidget" << "" << int(key);
        QTest::addRow("F1 panel %s", name) << "btn_f1" << "f1Widget" << "" << int(key);
    }
}

// The RESET key has the focus when the SET window opens: Enter must not
// reset the switcher, and Esc must not hide the panel inside its window.
void tst_hollin_controls::enterAndEscDoNothingOnTheSidePanels()
{
    QFETCH(QString, sideKey);
    QFETCH(QString, window);
    QFETCH(QString, focused);
    QFETCH(int, key);
    HollinFixture f;
    f.open();
    auto *side = f.find<QWidget>(window);
    QTest::mouseClick(f.button(sideKey), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(side));
    // The cast gives both branches of the choice one common type.
    QWidget *panel = window == QLatin1String("setWidget") ? static_cast<QWidget *>(side->findChild<SetDialog *>())
                                                           : side->findChild<F1QWidget *>();
    QWidget *target = focused.isEmpty() ? panel : panel->findChild<QPushButton *>(focused);
    target->setFocus();
    QTest::keyClick(target, Qt::Key(key));
    // A RESET set off by the key would show up here as a frame with code 0B.
    QVERIFY(f.nothingSent());
    QVERIFY(panel->isVisible());

    // Off and on again: the panel is still there.
    QTest::mouseClick(f.button(sideKey), Qt::LeftButton);
    // A panel hidden by Esc would stay hidden when its window is shown again and leave it empty,
    // so the window is closed and reopened to look once more.
    QTest::mouseClick(f.button(sideKey), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(side));
    QVERIFY(panel->isVisible());
    QVERIFY(f.nothingSent());
}

void tst_hollin_controls::recordingPauseAndStreaming()
{
    HollinFixture f;
    f.open();
    QTest::mouseClick(f.button("btn_rec"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pause"), Qt::LeftButton);
    QCOMPARE(f.face("btn_pause"), red);
    // Stopping the recording also ends the pause on screen. The list below has no second C7, so
    // this is done without telling the switcher.
    QTest::mouseClick(f.button("btn_rec"), Qt::LeftButton);
    QCOMPARE(f.face("btn_pause"), silver);
    QCOMPARE(f.face("btn_rec"), silver);
    QTest::mouseClick(f.button("btn_rtmp"), Qt::LeftButton);
    QCOMPARE(f.face("btn_rtmp"), red);
    QTest::mouseClick(f.button("btn_rtmp"), Qt::LeftButton);
    QVERIFY(f.waitForCommands(5));
    QCOMPARE(f.commands(), (QStringList{"B2 01", "C7", "B2 00", "87 01", "87 00"}));
}

void tst_hollin_controls::ftbStillAndBar()
{
    HollinFixture f;
    f.open();
    // FTB and STILL send the same frame for on and off, with no parameter. Which of the two is
    // meant is known from the face alone, so both clicks are checked.
    QTest::mouseClick(f.button("btn_ftb"), Qt::LeftButton);
    QCOMPARE(f.face("btn_ftb"), redText);
    QTest::mouseClick(f.button("btn_ftb"), Qt::LeftButton);
    QCOMPARE(f.face("btn_ftb"), dark);
    QTest::mouseClick(f.button("btn_still"), Qt::LeftButton);
    QCOMPARE(f.face("btn_still"), redText);
    QTest::mouseClick(f.button("btn_still"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_bar"), Qt::LeftButton);
    QCOMPARE(f.face("btn_bar"), redText);
    QTest::mouseClick(f.button("btn_mute"), Qt::LeftButton);
    QCOMPARE(f.face("btn_mute"), red);
    QTest::mouseClick(f.button("btn_mute"), Qt::LeftButton);
    // Two frames each for FTB, STILL and MUTE. A frame from BAR would make it seven.
    QVERIFY(f.waitForCommands(6));
    // BAR sends nothing; MUTE sends the same F3 both ways.
    QCOMPARE(f.commands(), (QStringList{"85", "85", "CF", "CF", "D6", "D6"}));
}

void tst_hollin_controls::bytePositionSlot()
{
    HollinFixture f;
    Hollin *w = f.open();
    QSignalSpy position(w, &Hollin::setPIP_POST);
    // Called by name, so the argument types must be spelt as in the slot's declaration. The call
    // runs at once, and the spy has its entry on the next line.
    QVERIFY(QMetaObject::invokeMethod(w, "set_X_Yposition_Style", Q_ARG(uint8_t, 1), Q_ARG(uint8_t, 2),
                                      Q_ARG(uint8_t, 3), Q_ARG(uint8_t, 4)));
    QCOMPARE(position.size(), 1);
    // The first byte of each pair is the high one: 1 * 256 + 2 = 258, and 3 * 256 + 4 = 772 for
    // the second pair.
    QCOMPARE(position.first().at(0).value<uint16_t>(), uint16_t(258));
    QCOMPARE(position.first().at(1).value<uint16_t>(), uint16_t(772));
}

QTEST_MAIN(tst_hollin_controls)
#include "tst_hollin_controls.moc"
