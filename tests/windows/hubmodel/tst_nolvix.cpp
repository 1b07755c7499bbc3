// The Nolvix window: clicks with the faces they show and the frames the test
// switcher receives, in one timeline; SHIFT and the PVW row, the keypad, the
// two STILL keys, the storage lamps and the preset keys; replies that arrive
// while a SHIFT flash is shown; a picture of it. The clicks it shares with
// other windows, its status bytes and its window closed while a face is held
// are rows of the family test.

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "cam_page.h"
#include "estrin_workdata.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "mainmenu.h"
#include "nolvix.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "periods.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// The flash SHIFT gives a preview key.
constexpr int shiftFlashMs = 200;

const QStringList pvwRow{"btn_pvw_1", "btn_pvw_2", "btn_pvw_3", "btn_pvw_4",
                         "btn_pvw_5", "btn_pvw_6", "btn_pvw_bar"};
const QStringList cameraKeys{"btn_0", "btn_1", "btn_2", "btn_3", "btn_4", "btn_5",
                             "btn_6", "btn_7", "btn_8", "btn_9", "btn_z_add", "btn_z_sub",
                             "btn_focus_add", "btn_focus_sub", "btn_cam", "btn_enter",
                             "btn_set_preset", "btn_goto_preset"};
const QStringList audioKeys{"btn_ch1", "btn_ch2", "btn_ch3", "btn_src1", "btn_src2", "btn_src3"};

// A status that moves every fader and several pages, previewing input 5.
const Bytes busyBytes{{19, 5}, {20, 1}, {23, 60}, {26, 40}, {28, 80}, {113, 70}, {42, 1},
                      {45, 5}, {59, 2}, {62, 4}, {72, 30}, {76, 2}, {88, 1}, {89, 3},
                      {90, 1}, {95, 9}, {106, 7}, {107, 4}, {109, 20}};

} // namespace

class TestNolvix : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    // With the device in MIX and the camera menu on, so the audio and the
    // camera keys can be clicked.
    Nolvix *openInMix() { return static_cast<Nolvix *>(fx.openForClicks(QStringLiteral("Nolvix"))); }
    Nolvix *open() { return static_cast<Nolvix *>(fx.openHubModel(QStringLiteral("Nolvix"))); }

    // What the busy status puts on the faders and pages.
    QStringList busyShown()
    {
        HubModelWindow *w = fx.hubModel();
        return {QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_2"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->value()),
                QString::number(fx.find<QSlider>(QStringLiteral("verticalSlider_master"))->value()),
                w->pipPage->isVisible() ? QStringLiteral("pip shown") : QStringLiteral("pip hidden"),
                w->camPage->isVisible() ? QStringLiteral("cam shown") : QStringLiteral("cam hidden"),
                fx.faceOf(QStringLiteral("btn_afv_mix"))};
    }
    static QStringList busyExpected()
    {
        return {"60", "40", "70", "80", "pip shown", "cam shown", "white/MIX.bmp"};
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The window's face first (held for its pulse), the hub's frame after
    // it; keys without a face step show what the hub signals back.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("PGM STILL", "btn_pgm_Still", {"btn_pgm_Still"},
            {face("btn_pgm_Still", "Mavrel/red/STILL.bmp"), frame(0xCF, {0})});
        row("PVW STILL", "btn_pvw_Still", {"btn_pvw_Still"},
            {face("btn_pvw_Still", "Nolvix/green/STILL.bmp"), frame(0xCF, {1})});
        row("CAM", "btn_cam", {"btn_cam"},
            {face("btn_cam", "Nolvix/green/CAM.bmp"), face("btn_cam", "Nolvix/white/CAM.bmp"), frame(0x7E)});
        row("ENTER", "btn_enter", {"btn_enter"},
            {face("btn_enter", "Nolvix/green/ENTER.bmp"), face("btn_enter", "Nolvix/white/ENTER.bmp"),
             frame(0x7F)});
        row("PREV", "btnPrv", {"btnPrv"},
            {face("btnPrv", "Mavrel/green/PRE.bmp"), face("btnPrv", "Mavrel/white/PRE.bmp"), frame(0x54)});
        row("NEXT", "btnNext", {"btnNext"},
            {face("btnNext", "Mavrel/green/NEXT.bmp"), face("btnNext", "Mavrel/white/NEXT.bmp"), frame(0x55)});
        row("PLAY/PAUSE", "btnPlay_Pause", {"btnPlay_Pause"},
            {face("btnPlay_Pause", "Mavrel/green/PLAY_PAUSE.bmp"),
             face("btnPlay_Pause", "Mavrel/white/PLAY_PAUSE.bmp"), frame(0x51)});
        row("F+", "btn_focus_add", {"btn_focus_add"},
            {face("btn_focus_add", "Orvane/green/F+.bmp"), frame(0x77, {1}),
             face("btn_focus_add", "Orvane/white/F+.bmp"), frame(0x77, {0})});
        row("F-", "btn_focus_sub", {"btn_focus_sub"},
            {face("btn_focus_sub", "Orvane/green/F-.bmp"), frame(0x78, {1}),
             face("btn_focus_sub", "Orvane/white/F-.bmp"), frame(0x78, {0})});
        row("Z-", "btn_z_sub", {"btn_z_sub"},
            {face("btn_z_sub", "Estrin/green/Z-.bmp"), frame(0x73, {1}),
             face("btn_z_sub", "Estrin/white/Z-.bmp"), frame(0x73, {0})});
        row("SHIFT", "btn_shift", {"btn_shift"}, {face("btn_shift", "Nolvix/yellow/SHIFT.bmp")});
        row("PIP", "btn_pip", {"btn_pip"}, {frame(0x86, {1}), face("btn_pip", "Nolvix/yellow/PIP.bmp")});
        row("POP", "btn_pop", {"btn_pop"}, {frame(0xA7, {1}), face("btn_pop", "Nolvix/yellow/POP.bmp")});
        row("KEY1", "btn_key1", {"btn_key1"}, {frame(0x8B, {1}), face("btn_key1", "Nolvix/yellow/LUMA.bmp")});
        row("KEY3", "btn_key3", {"btn_key3"}, {frame(0xDA, {1}), face("btn_key3", "Nolvix/yellow/PATTERN.bmp")});
        row("CAM MENU", "btn_cam_meun", {"btn_cam_meun"},
            {face("btn_cam_meun", "Estrin/white/CAM_MEUN.bmp"), frame(0x70, {0})});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Nolvix")); }

    // SHIFT: PVW 3..6 flash yellow and end idle, the rest of the row keeps
    // its faces, and the preview command leaves after the flash with the
    // clicked input; PVW 1 and BAR show nothing. SHIFT again restores the
    // row's selector.
    void shiftAndThePvwRow()
    {
        open();
        fx.click(QStringLiteral("btn_pvw_3"));
        fx.click(QStringLiteral("btn_shift"));
        QVERIFY(fx.waitForSent(1));
        fx.clearTimeline();
        fx.watch(pvwRow);
        QElapsedTimer clock;
        clock.start();
        fx.click(QStringLiteral("btn_pvw_4"));
        QVERIFY2(clock.elapsed() >= 200, qPrintable(QString::number(clock.elapsed())));
        fx.click(QStringLiteral("btn_pvw_1"));
        fx.click(QStringLiteral("btn_pvw_bar"));
        QVERIFY(fx.waitForSent(3));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pvw_4", "Orvane/yellow/4.bmp"),
                                             face("btn_pvw_4", "white/png/4.png"), frame(0x81, {4}),
                                             frame(0x81, {1}), frame(0x81, {9})}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_3")), QStringLiteral("green/png/3.png"));

        // The lit key itself ends idle after its flash.
        fx.clearTimeline();
        fx.click(QStringLiteral("btn_pvw_3"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pvw_3", "Orvane/yellow/3.bmp"),
                                             face("btn_pvw_3", "white/png/3.png"), frame(0x81, {3})}));

        fx.clearTimeline();
        fx.click(QStringLiteral("btn_shift"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_shift")), QStringLiteral("Orvane/white/SHIFT.bmp"));
        fx.click(QStringLiteral("btn_pvw_6"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pvw_6", "green/png/6.png"), frame(0x81, {6})}));
    }

    // A digit is lit alone for 300 ms, then the keypad is idle and the
    // number-key command leaves.
    void keypadDigit()
    {
        open();
        fx.watch(cameraKeys.mid(0, 10));
        QElapsedTimer clock;
        clock.start();
        qint64 sentAt = -1;
        QObject listening;
        connect(&fx.switcher, &TestSwitcher::frameReceived, &listening, [&](const ReceivedFrame &f) {
            if (sentAt < 0 && quint8(f.bytes.at(16)) != TestSwitcher::codeHeartbeat)
                sentAt = clock.elapsed();
        });
        fx.click(QStringLiteral("btn_7"));
        QVERIFY(fx.waitForSent(1));
        QVERIFY2(sentAt >= 300, qPrintable(QString::number(sentAt)));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_7", "Orvane/green/cal_7.bmp"),
                                             face("btn_7", "Orvane/white/cal_7.bmp"), frame(0x7C, {7})}));
    }

    // PGM STILL follows the whole of byte 51, PVW STILL its high four bits;
    // other values leave a key as it was. The bytes are applied in turn.
    void stillKeysFromByte51_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("pgmFace");
        QTest::addColumn<QString>("pvwFace");
        const QString pgmLit = QStringLiteral("Mavrel/red/STILL.bmp");
        const QString pvwLit = QStringLiteral("Nolvix/green/STILL.bmp");
        const QString idle = QStringLiteral("Mavrel/white/STILL.bmp");
        QTest::newRow("0x01") << QVector<int>{0x01} << pgmLit << idle;
        QTest::newRow("0x10 after 0x01") << QVector<int>{0x01, 0x10} << pgmLit << pvwLit;
        QTest::newRow("0x11 after 0x01") << QVector<int>{0x01, 0x11} << pgmLit << pvwLit;
        QTest::newRow("0x00 after 0x01, 0x10") << QVector<int>{0x01, 0x10, 0x00} << idle << idle;
        QTest::newRow("0x21 after 0x01, 0x10") << QVector<int>{0x01, 0x10, 0x21} << pgmLit << pvwLit;
    }
    void stillKeysFromByte51()
    {
        QFETCH(QVector<int>, values);
        QFETCH(QString, pgmFace);
        QFETCH(QString, pvwFace);
        Nolvix *w = open();
        for (int v : values)
            w->getDate(status({{51, v}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), pgmFace);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_Still")), pvwFace);
        QCOMPARE(w->stillOn, pgmFace.contains(QLatin1String("red")));
        QCOMPARE(HubModelProbe::pvwStillOn(w), pvwFace.contains(QLatin1String("green")));
    }

    // The device's STILL states are the keys': the next clicks turn them off.
    void stillFromStatusThenClicked()
    {
        open();
        fx.reply(status({{51, 0x01}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), QStringLiteral("Mavrel/red/STILL.bmp"));
        fx.click(QStringLiteral("btn_pgm_Still"));
        fx.click(QStringLiteral("btn_pvw_Still"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_Still")), QStringLiteral("Mavrel/white/STILL.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_Still")), QStringLiteral("Nolvix/green/STILL.bmp"));
        QVERIFY(fx.waitForSent(2));
    }

    // Byte 120 lights the storage in use; other values change nothing.
    void storageLamps_data()
    {
        QTest::addColumn<QVector<int>>("values");
        QTest::addColumn<QString>("usbFace");
        QTest::addColumn<QString>("ssdFace");
        const QString usbLit = QStringLiteral("Mavrel/green/USB.bmp");
        const QString usbIdle = QStringLiteral("Mavrel/white/USB.bmp");
        const QString ssdLit = QStringLiteral("Mavrel/green/SSD.bmp");
        const QString ssdIdle = QStringLiteral("Mavrel/white/SSD.bmp");
        QTest::newRow("1") << QVector<int>{1} << usbLit << ssdIdle;
        QTest::newRow("2 after 1") << QVector<int>{1, 2} << usbIdle << ssdLit;
        QTest::newRow("0 after 2") << QVector<int>{2, 0} << usbIdle << ssdIdle;
        QTest::newRow("3 after 1") << QVector<int>{1, 3} << usbLit << ssdIdle;
    }
    void storageLamps()
    {
        QFETCH(QVector<int>, values);
        QFETCH(QString, usbFace);
        QFETCH(QString, ssdFace);
        Nolvix *w = open();
        for (int v : values)
            w->getDate(status({{120, v}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btnUSB_EXIT")), usbFace);
        QCOMPARE(fx.faceOf(QStringLiteral("btnSSD_EXIT")), ssdFace);
    }

    // A storage key sends its command, then asks for the full state, whose
    // byte 120 sets the lamps.
    void storageKeyAsksForTheState()
    {
        open();
        fx.switcher.setStatus(status({{120, 2}}));
        fx.switcher.setAnswersFullState(true);
        fx.switcher.clear();
        fx.click(QStringLiteral("btnSSD_EXIT"));
        QVERIFY(fx.switcher.waitForFrameWithCode(TestSwitcher::codeFullState));
        QCOMPARE(fx.switcher.framesWithCode(0x53).size(), 1);
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btnSSD_EXIT")), QStringLiteral("Mavrel/green/SSD.bmp"));
    }

    // A preset key sends 1 as it goes down and 0 as it comes up; its flash
    // follows the release.
    void presetPressAndRelease_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("lit");
        QTest::addColumn<QString>("idle");
        QTest::newRow("SET PRESET") << "btn_set_preset" << 0x79 << "Orvane/green/SET_PRESET.bmp"
                                    << "Orvane/white/SET_PRESET.bmp";
        QTest::newRow("GOTO PRESET") << "btn_goto_preset" << 0x7B << "Orvane/green/GOTO_PRESET.bmp"
                                     << "Orvane/white/GOTO_PRESET.bmp";
    }
    void presetPressAndRelease()
    {
        QFETCH(QString, object);
        QFETCH(int, code);
        QFETCH(QString, lit);
        QFETCH(QString, idle);
        open();
        fx.watch({object});
        QTest::mousePress(fx.widget(object), Qt::LeftButton);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.framesBeforeMarker(), QStringList{WindowFixture::frameHex(quint8(code), QByteArray(1, '\x01'))});
        QCOMPARE(fx.timeline(), QStringList{frame(quint8(code), {1})});
        QElapsedTimer clock;
        clock.start();
        QTest::mouseRelease(fx.widget(object), Qt::LeftButton);
        QVERIFY2(clock.elapsed() >= 200, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.timeline(), (QStringList{frame(quint8(code), {1}), frame(quint8(code), {0}),
                                             WindowFixture::faceEntry(object, lit),
                                             WindowFixture::faceEntry(object, idle)}));
    }

    // Before the first status: audio keys unusable, camera keys usable.
    void keysAsBuilt()
    {
        open();
        for (const QString &key : audioKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        for (const QString &key : cameraKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_afv_mix")), QStringLiteral("green/AFV.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_shift")), QStringLiteral("Orvane/white/SHIFT.bmp"));
    }

    // The device's third source (byte 112) is where SRC3 goes on from.
    void src3GoesOnFromTheDevice()
    {
        Nolvix *w = openInMix();
        w->getDate(status({{20, 1}, {88, 1}, {112, 2}}));
        fx.click(QStringLiteral("btn_src3"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0xBB, QByteArray(1, '\3'))});
    }

    // AFV puts CH3 off with the other channels.
    void afvPutsCh3Off()
    {
        Nolvix *w = openInMix();
        fx.click(QStringLiteral("btn_ch3"));
        QVERIFY(HubModelProbe::ch3On(w));
        fx.click(QStringLiteral("btn_afv_mix"));
        QVERIFY(!HubModelProbe::ch3On(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ch3")), QStringLiteral("Orvane/white/CH3.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_ch3"))->isEnabled());
    }

    // With SHIFT engaged the device's preview flashes PVW 3..6 and leaves the
    // row otherwise as it was. The reader does not wait for the flash: the
    // key is yellow and the rest applied when it returns.
    void shiftFlashFromStatus()
    {
        Nolvix *w = open();
        w->getDate(status({{19, 2}}));
        fx.click(QStringLiteral("btn_shift"));
        fx.watch(pvwRow);
        for (int preview : {1, 2, 9, 7})
            w->getDate(status({{19, preview}}));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(fx.timeline(), QStringList());

        // A reader that waited would handle events meanwhile.
        bool eventHandled = false;
        QTimer::singleShot(0, w, [&eventHandled] { eventHandled = true; });
        QElapsedTimer clock;
        clock.start();
        w->getDate(status({{19, 5}, {23, 60}}));
        QVERIFY(!eventHandled);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("Orvane/yellow/5.bmp"));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_1"))->value(), 60);
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("white/png/5.png"));
        QVERIFY2(clock.elapsed() >= 190, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_pvw_5", "Orvane/yellow/5.bmp"),
                                             face("btn_pvw_5", "white/png/5.png")}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_2")), QStringLiteral("green//png/2.png"));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // A flash the device started and SHIFT released within it: the device's
    // next preview is shown, and the flash's end does not put it out.
    void shiftReleasedDuringAFlash()
    {
        Nolvix *w = open();
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{19, 4}}));
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{19, 4}}));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("green/png/4.png"));
        // Past the end of the flash, which a timer brings.
        QVERIFY(waitPastPeriod(shiftFlashMs));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("green/png/4.png"));
    }

    // A lever reply and a second full status arrive while a SHIFT flash is
    // shown (started by a reply or by a click): nothing goes to the device
    // but the click's preview, and the faders and pages hold the status's
    // values, not the zeros of the shorter lever datagram.
    void repliesDuringAShiftFlash_data()
    {
        QTest::addColumn<bool>("byClick");
        QTest::newRow("flash of a status reply") << false;
        QTest::newRow("flash of a click") << true;
    }
    void repliesDuringAShiftFlash()
    {
        QFETCH(bool, byClick);
        Nolvix *w = open();
        fx.click(QStringLiteral("btn_shift"));
        const int guardBefore = sendSuppressed;
        int repliesSent = 0;
        QObject replying;
        QTimer::singleShot(40, &replying, [&] { fx.reply(TestSwitcher::leverReply(0, 90)); ++repliesSent; });
        QTimer::singleShot(80, &replying, [&] { fx.reply(status(busyBytes)); ++repliesSent; });
        QTimer::singleShot(120, &replying, [&] { fx.reply(TestSwitcher::leverReply(0, 90)); ++repliesSent; });
        if (byClick) {
            fx.click(QStringLiteral("btn_pvw_4"));
        } else {
            fx.watch({QStringLiteral("btn_pvw_5")});
            fx.reply(status(busyBytes));
            QTRY_VERIFY(fx.timeline().contains(face("btn_pvw_5", "Orvane/yellow/5.bmp")));
        }
        QTRY_COMPARE(busyShown(), busyExpected());
        QTRY_COMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 90);
        // Past the replies, which the link reads in order before a heartbeat
        // reply, and the end of the flash, which a timer brings.
        QTRY_COMPARE(repliesSent, 3);
        QSignalSpy heard(w->hub->link, &Estrin_workdata::on_signals_heartData);
        fx.reply(TestSwitcher::heartbeatReply());
        QVERIFY(heard.wait(10000));
        QVERIFY(waitPastPeriod(shiftFlashMs));
        QCOMPARE(busyShown(), busyExpected());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_5")), QStringLiteral("white/png/5.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pvw_4")), QStringLiteral("white/png/4.png"));
        QCOMPARE(fx.sentFrames(), byClick ? QStringList{WindowFixture::frameHex(0x81, QByteArray(1, '\4'))}
                                          : QStringList());
        QCOMPARE(sendSuppressed, guardBefore);
    }

    // The hub's AUTO signal only lights AUTO: CUT and AUTO stay usable while
    // the lever is between its ends.
    void leverLeavesCutAndAutoUsable()
    {
        open();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        tbar->setValue(40);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    // REC and PAUSE as the hub signals them: ending a recording puts PAUSE
    // idle; REC off leaves PAUSE unusable and REC usable.
    void recordingKeys()
    {
        Nolvix *w = open();
        HubModelProbe::set_Rec_Enable(w, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        HubModelProbe::setPauseStyle(w, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        HubModelProbe::set_Rec_Enable(w, false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_rec"))->isEnabled());

        w->hub->recOn = true;
        HubModelProbe::setPauseStyle(w, true);
        fx.click(QStringLiteral("btn_rec"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
    }

    // The window takes its eight pages with it.
    void pagesGoWithTheWindow()
    {
        Nolvix *w = open();
        const QList<QPointer<QWidget>> pages{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                             w->patternPage, w->camPage, w->audioPage, w->mainMenu};
        for (const auto &page : pages)
            QVERIFY(page);
        fx.closeWindow();
        for (const auto &page : pages)
            QVERIFY(page.isNull());
    }

    // Every face the window shows names an image the program holds.
    void facesNameHeldImages()
    {
        Nolvix *w = open();
        HubModelProbe::set_Rec_Enable(w, true);
        fx.click(QStringLiteral("btn_shift"));
        w->getDate(status({{18, 1}, {19, 3}, {20, 1}, {21, 1}, {27, 1}, {29, 1}, {41, 1}, {42, 1},
                           {51, 0x11}, {52, 0}, {88, 1}, {111, 1}, {120, 1}}));
        for (QPushButton *key : w->findChildren<QPushButton *>()) {
            const QString image = fx.faceOf(key->objectName());
            if (image.isEmpty())
                continue;
            QVERIFY2(QFile::exists(QStringLiteral(":/images/") + image), qPrintable(key->objectName() + ' ' + image));
        }
    }

    void grab()
    {
        Nolvix *w = open();
        fx.reply(status({{18, 2}, {19, 5}, {20, 1}, {21, 1}, {23, 70}, {26, 40}, {28, 90}, {29, 2},
                         {51, 0x10}, {52, 1}, {88, 1}, {89, 4}, {111, 1}, {113, 55}, {120, 2}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        w->camPage->close();
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/nolvix.png")));
    }
};

QTEST_MAIN(TestNolvix)
#include "tst_nolvix.moc"
