// The Nolvix window's clicks and its keys' own behaviour: clicks with the
// faces they show and the frames the test switcher receives, in one timeline;
// SHIFT and the PVW row, the keypad and the preset keys; the keys as built,
// and AFV with CH3. What the window does with the switcher's statuses and
// replies is tst_nolvix_status; the clicks it shares with other windows, its
// status bytes and its window closed while a face is held are rows of the
// family test.

#include <QElapsedTimer>
#include <QTest>

#include "hubmodelfixture.h"
#include "nolvix.h"
#include "testswitcher.h"

namespace {

const QStringList cameraKeys{"btn_0", "btn_1", "btn_2", "btn_3", "btn_4", "btn_5",
                             "btn_6", "btn_7", "btn_8", "btn_9", "btn_z_add", "btn_z_sub",
                             "btn_focus_add", "btn_focus_sub", "btn_cam", "btn_enter",
                             "btn_set_preset", "btn_goto_preset"};
const QStringList audioKeys{"btn_ch1", "btn_ch2", "btn_ch3", "btn_src1", "btn_src2", "btn_src3"};

} // namespace

class TestNolvixKeys : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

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
        fx.openNolvix();
        fx.click(QStringLiteral("btn_pvw_3"));
        fx.click(QStringLiteral("btn_shift"));
        QVERIFY(fx.waitForSent(1));
        fx.clearTimeline();
        fx.watch(HubModelFixture::nolvixPvwRow());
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
        fx.openNolvix();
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
        fx.openNolvix();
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
        fx.openNolvix();
        for (const QString &key : audioKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        for (const QString &key : cameraKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_afv_mix")), QStringLiteral("green/AFV.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_shift")), QStringLiteral("Orvane/white/SHIFT.bmp"));
    }

    // AFV puts CH3 off with the other channels.
    void afvPutsCh3Off()
    {
        Nolvix *w = fx.openNolvixInMix();
        fx.click(QStringLiteral("btn_ch3"));
        QVERIFY(HubModelProbe::ch3On(w));
        fx.click(QStringLiteral("btn_afv_mix"));
        QVERIFY(!HubModelProbe::ch3On(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ch3")), QStringLiteral("Orvane/white/CH3.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_ch3"))->isEnabled());
    }
};

QTEST_MAIN(TestNolvixKeys)
#include "tst_nolvix_keys.moc"
