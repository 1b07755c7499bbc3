// The Hollin window's status reader (what a full status shows, that it sends
// nothing back, short datagrams), the FTB pulse, a window deleted while one
// of its slots waits, and pictures of the window and its side windows.
#include "eventcounter.h"
#include "grabsaver.h"
#include "hollinfixture.h"
#include "lastturnclose.h"
#include "periods.h"
#include "pipgro.h"
#include "setdialog.h"
#include "statusreplybuilder.h"

#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

using namespace HollinFaces;

QByteArray busyStatus()
{
    return StatusReplyBuilder()
        .setByte(18, 2)   // PGM input 2
        .setByte(19, 3)   // PVW input 3
        .setByte(20, 1)   // MIX
        .setByte(22, 8)   // CH1 MIC_IN1
        .setByte(23, 40)
        .setByte(25, 5)   // CH2 IN3
        .setByte(26, 70)
        .setByte(29, 4)   // wipe
        .setByte(30, 4)   // to the right
        .setByte(41, 1)   // FTB
        .setByte(42, 1)   // PIP
        .setByte(46, 0)   // size S
        .setWord(47, 1440)
        .setWord(49, 810)
        .setByte(51, 1)   // STILL
        .setByte(52, 1)   // rate 2
        .setByte(53, 11)  // 1080P50
        .setByte(56, 0xFF) // MUTE
        .build();
}

// Counts the pulses of a button: the moments it grows to 56 x 33.
class PulseCounter : public QObject
{
public:
    explicit PulseCounter(QWidget *button) { button->installEventFilter(this); }
    int pulses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize
            && static_cast<QResizeEvent *>(event)->size() == QSize(56, 33))
            ++pulses;
        return QObject::eventFilter(watched, event);
    }
};

// A beat a test sees come soon; far more statuses than that come within it.
constexpr int pulseMs = shortPeriodMs;

} // namespace

class tst_hollin_status : public QObject
{
    Q_OBJECT

private slots:
    void statusIsShownAndNothingIsSentBack();
    void eachFrameDrawnOncePerStatus();
    void shortStatusAppliesZeros();
    void unknownCodesLeaveTheControls();
    void ftbPulsesWhileTheStatusSaysOn();
    void ftbPulseKeepsItsBeatUnderFrequentStatuses();
    void windowDeletedWhileASlotWaits_data();
    void windowDeletedWhileASlotWaits();
    void grabs();
};

void tst_hollin_status::statusIsShownAndNothingIsSentBack()
{
    HollinFixture f;
    Hollin *w = f.open();
    f.reply(busyStatus());

    QCOMPARE(w->pgmInput(), 2);
    QCOMPARE(w->pvwInput(), 3);
    QCOMPARE(f.face("btn_pgm_2"), redText);
    QCOMPARE(f.face("btn_pvw_3"), greenText);
    QCOMPARE(f.text("btn_afv"), QStringLiteral("MIX"));
    QVERIFY(f.button("btn_ch1")->isEnabled());
    QCOMPARE(f.text("label_ch1"), QStringLiteral("MIC_IN1"));
    QCOMPARE(f.text("label_ch2"), QStringLiteral("IN3"));
    QCOMPARE(f.find<QSlider>("slider_1")->value(), 40);
    QCOMPARE(f.find<QSlider>("slider_2")->value(), 70);
    QCOMPARE(f.face("btn_wipe"), red);
    QCOMPARE(f.face("btn_mix"), silver);
    QCOMPARE(f.text("btn_wipe"), QStringLiteral("WIPE-R"));
    QCOMPARE(f.face("btn_ftb"), redText);
    QCOMPARE(f.face("btn_pip"), red);
    QCOMPARE(f.text("label_pip_sz"), QStringLiteral("PIP_SZ:S"));
    auto *marker = f.find<PIPGro>("tbtn_pip");
    QVERIFY(marker->isVisible());
    QCOMPARE(marker->size(), QSize(100, 56));
    QCOMPARE(marker->pos(), QPoint(300, 167));
    QCOMPARE(f.face("btn_still"), redText);
    QCOMPARE(f.face("btn_mute"), red);
    QCOMPARE(f.text("label_rate"), QStringLiteral("RARE:2"));
    QCOMPARE(f.text("label_reso"), QStringLiteral("1080P50"));
    auto *panel = w->findChild<SetDialog *>();
    QCOMPARE(panel->rate(), 1);
    QCOMPARE(panel->resoIndex(), 1);
    QCOMPARE(panel->pipSize(), 0);
    QVERIFY(panel->pipSizeUnlocked());
    QVERIFY(panel->findChild<QLabel *>("label_SM")->text().startsWith(QStringLiteral("SN:a5 6c 99 a5 ff 1 a ")));
    // The T-bar, the keyer flag and the window's own states stay.
    QCOMPARE(f.find<QSlider>("slider_3")->value(), 0);
    QCOMPARE(f.face("btn_rec"), silver);

    QVERIFY(f.nothingSent());
    // Applying it again changes nothing and still sends nothing.
    f.reply(busyStatus());
    QVERIFY(f.nothingSent());
}

// A status that swaps program and preview redraws each input's frame once,
// with its final face: a frame holds keys, and every new sheet on it polishes
// them again.
void tst_hollin_status::eachFrameDrawnOncePerStatus()
{
    HollinFixture f;
    f.open();
    f.reply(StatusReplyBuilder().setByte(18, 1).setByte(19, 2).build());
    QCOMPARE(f.find<QWidget>("g_1")->styleSheet(), DirectFaces::frame(2, QStringLiteral("rgb(210,46,0)")));
    const EventCounter restyles({f.find<QWidget>("g_1"), f.find<QWidget>("g_2")}, QEvent::StyleChange);
    f.reply(StatusReplyBuilder().setByte(18, 2).setByte(19, 1).build());
    QCOMPARE(f.find<QWidget>("g_1")->styleSheet(), DirectFaces::frame(2, QStringLiteral("rgb(25,232,0)")));
    QCOMPARE(f.find<QWidget>("g_2")->styleSheet(), DirectFaces::frame(2, QStringLiteral("rgb(210,46,0)")));
    QCOMPARE(restyles.count(f.find<QWidget>("g_1")), 1);
    QCOMPARE(restyles.count(f.find<QWidget>("g_2")), 1);
}

// Positions beyond a 20-byte datagram read as 0.
void tst_hollin_status::shortStatusAppliesZeros()
{
    HollinFixture f;
    Hollin *w = f.open(busyStatus());
    f.reply(TestSwitcher::frame(0xA5, 0xFF, 0x0A));

    QCOMPARE(f.text("btn_afv"), QStringLiteral("AFV"));
    QCOMPARE(f.face("btn_ch1"), grey);
    QVERIFY(!f.find<QSlider>("slider_2")->isEnabled());
    QCOMPARE(f.text("label_ch1"), QStringLiteral("MIC_IN2"));
    QCOMPARE(f.text("label_ch2"), QStringLiteral("MIC_IN2"));
    QCOMPARE(f.find<QSlider>("slider_1")->value(), 0);
    QCOMPARE(f.face("btn_wipe"), silver);
    QCOMPARE(f.text("btn_wipe"), QStringLiteral("WIPE-L"));
    QCOMPARE(f.face("btn_ftb"), dark);
    QCOMPARE(f.face("btn_pip"), silver);
    QVERIFY(f.find<PIPGro>("tbtn_pip")->isHidden());
    QCOMPARE(f.find<PIPGro>("tbtn_pip")->pos(), QPoint(0, 0));
    QCOMPARE(f.face("btn_still"), dark);
    QCOMPARE(f.face("btn_mute"), silver);
    QCOMPARE(f.text("label_rate"), QStringLiteral("RARE:1"));
    QCOMPARE(w->rate(), 0);
    // No format has code 0.
    QCOMPARE(f.text("label_reso"), QStringLiteral("1080P50"));
    QVERIFY(f.nothingSent());
}

void tst_hollin_status::unknownCodesLeaveTheControls()
{
    HollinFixture f;
    Hollin *w = f.open(busyStatus());
    f.reply(StatusReplyBuilder()
                .setByte(20, 1)
                .setByte(22, 1)  // no source
                .setByte(25, 2)  // no source
                .setByte(29, 3)  // no transition
                .setByte(30, 5)  // no direction
                .setByte(46, 3)  // no size
                .setByte(52, 5)  // no rate
                .setByte(53, 2)  // no format
                .build());
    QCOMPARE(f.text("label_ch1"), QStringLiteral("MIC_IN1"));
    QCOMPARE(f.text("label_ch2"), QStringLiteral("IN3"));
    QCOMPARE(f.text("btn_wipe"), QStringLiteral("WIPE-R"));
    QCOMPARE(f.face("btn_wipe"), silver);
    QCOMPARE(f.text("label_pip_sz"), QStringLiteral("PIP_SZ:S"));
    QCOMPARE(f.text("label_rate"), QStringLiteral("RARE:2"));
    QCOMPARE(w->rate(), 1);
    QCOMPARE(f.text("label_reso"), QStringLiteral("1080P50"));
    // A CH1 click goes on from the device's source.
    QTest::mouseClick(f.button("btn_ch1"), Qt::LeftButton);
    QCOMPARE(f.text("label_ch1"), QStringLiteral("MIC_IN2"));
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{"B9 06"});
}

void tst_hollin_status::ftbPulsesWhileTheStatusSaysOn()
{
    HollinFixture f;
    Hollin *w = f.open();
    PulseCounter counter(f.button("btn_ftb"));
    f.reply(StatusReplyBuilder().setByte(41, 1).build());
    QCOMPARE(f.face("btn_ftb"), redText);
    QVERIFY(w->pulseTimer()->isActive());
    // The direct windows' pulse beats once a second.
    QCOMPARE(w->pulseTimer()->interval(), 1000);
    // Never a pulse before its second: a coarse timer may fire a twentieth
    // of its period early.
    QCOMPARE(runningCoarseTimerPeriods(w), QList<int>());
    // The running beat starts anew on a shorter period.
    w->setPulsePeriod(pulseMs);
    QVERIFY(waitPastPeriod(pulseMs));
    QVERIFY(counter.pulses >= 1);
    QTRY_COMPARE(f.button("btn_ftb")->size(), QSize(55, 32));

    f.reply(StatusReplyBuilder().setByte(41, 0).build());
    QCOMPARE(f.face("btn_ftb"), dark);
    const int pulses = counter.pulses;
    // A period set while FTB is off leaves the beat stopped.
    w->setPulsePeriod(pulseMs);
    QVERIFY(!w->pulseTimer()->isActive());
    // Past a beat once FTB is off: no pulse came.
    QVERIFY(waitPastPeriod(pulseMs));
    QCOMPARE(counter.pulses, pulses);
    QVERIFY(f.nothingSent());
}

// The device reports far more often than the key pulses; each report that
// FTB is still on must leave the running beat alone. Restarted by every
// report, the beat would not come while they do.
void tst_hollin_status::ftbPulseKeepsItsBeatUnderFrequentStatuses()
{
    HollinFixture f;
    Hollin *w = f.open();
    w->setPulsePeriod(pulseMs);
    PulseCounter counter(f.button("btn_ftb"));
    const QByteArray on = StatusReplyBuilder().setByte(41, 1).build();
    f.reply(on);
    repeatPastPeriod(pulseMs, [&] { f.reply(on); });
    QVERIFY2(counter.pulses >= 1, "no pulse within a beat of statuses that kept coming");
    QVERIFY(f.nothingSent());
}

void tst_hollin_status::windowDeletedWhileASlotWaits_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<bool>("onSetPanel");
    QTest::addColumn<QString>("command");
    // 0: asked 5 ms into the wait; else asked in the last turn of a wait that
    // long, in the pass that ends it.
    QTest::addColumn<int>("lastTurnOfMs");
    QTest::newRow("CH1, 200 ms") << "btn_ch1" << false << "B9 02" << 0;
    QTest::newRow("AUTO, 1 ms steps") << "btn_auto" << false << "84" << 0;
    QTest::newRow("SET panel RESO, 200 ms") << "btn_reso" << true << "A3 01" << 0;
    QTest::newRow("CH1, 200 ms, in the last turn") << "btn_ch1" << false << "B9 02" << 200;
    QTest::newRow("SET panel RESO, 200 ms, in the last turn") << "btn_reso" << true << "A3 01" << 200;
}

// The deletion is asked for by an event handled inside the slot's wait (a
// close, say), where it would be carried out at the wait's next turn: the
// window, its side windows and its link outlive the slot, which ends as
// usual; then the window goes.
void tst_hollin_status::windowDeletedWhileASlotWaits()
{
    QFETCH(QString, object);
    QFETCH(bool, onSetPanel);
    QFETCH(QString, command);
    QFETCH(int, lastTurnOfMs);
    HollinFixture f;
    Hollin *w = f.open();
    QPushButton *button = f.button(object);
    if (onSetPanel) {
        QTest::mouseClick(f.button("btn_set"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f.find<QWidget>("setWidget")));
    }
    QPointer<QWidget> setWindow(f.find<QWidget>("setWidget"));

    bool slotReturned = false;
    bool aliveAtReturn = false;
    QTimer::singleShot(0, w, [&] {
        LastTurnClose::arm(w, lastTurnOfMs, 5, [w] { w->deleteLater(); });
        QTest::mouseClick(button, Qt::LeftButton);
        slotReturned = true;
        aliveAtReturn = !f.window.isNull();
    });
    QTRY_VERIFY(slotReturned);
    QVERIFY(aliveAtReturn);
    QVERIFY(f.waitForCommands(1));
    QCOMPARE(f.commands(), QStringList{command});

    // Also after widget updates inside the wait (the lever moving), which
    // leave the window with queued events when the slot is done.
    QTRY_VERIFY(f.window.isNull());
    if (f.window.isNull())
        QVERIFY(setWindow.isNull());
}

void tst_hollin_status::grabs()
{
    HollinFixture f;
    f.open(busyStatus());
    QTest::mouseClick(f.button("btn_pop"), Qt::LeftButton);
    QTest::mouseClick(f.button("btn_pip"), Qt::LeftButton);
    QVERIFY(GrabSaver::save(f.window, QStringLiteral("direct/hollin.png")));

    QTest::mouseClick(f.button("btn_f1"), Qt::LeftButton);
    auto *f1 = f.find<QWidget>("f1Widget");
    QVERIFY(QTest::qWaitForWindowExposed(f1));
    QVERIFY(GrabSaver::save(f1, QStringLiteral("direct/hollin_f1.png")));

    QTest::mouseClick(f.button("btn_set"), Qt::LeftButton);
    auto *set = f.find<QWidget>("setWidget");
    QVERIFY(QTest::qWaitForWindowExposed(set));
    QVERIFY(GrabSaver::save(set, QStringLiteral("direct/hollin_set.png")));
    // The side windows paint their own dark background.
    const QColor background = set->grab().toImage().pixelColor(280, 250);
    QCOMPARE(background, QColor(32, 30, 32));
}

QTEST_MAIN(tst_hollin_status)
#include "tst_hollin_status.moc"
