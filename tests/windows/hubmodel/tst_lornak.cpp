// The Lornak window: clicks with the faces they show and the frames the test
// switcher receives, in one timeline; the device's lever replies; the camera
// block and the AFV/MIX key; a picture of it. The clicks it shares with other
// windows, its status bytes and its window closed while a face is held are
// rows of the family test.

#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include "cam_page.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "lornak.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

const QStringList cameraRow{"btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6"};
const QStringList cameraKeys = cameraRow + QStringList{"btn_z_add", "btn_z_sub"};
const QStringList audioKeys{"btn_ch1", "btn_ch2", "btn_src1", "btn_src2"};

} // namespace

class TestLornak : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    // With the device in MIX, so the audio keys can be clicked.
    Lornak *openInMix() { return static_cast<Lornak *>(fx.openForClicks(QStringLiteral("Lornak"))); }
    Lornak *open() { return static_cast<Lornak *>(fx.openHubModel(QStringLiteral("Lornak"))); }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The window's face first (held for its pulse), the hub's frame after
    // it; keys without a face step show what the hub signals back, before
    // or after its frame as the hub sends it.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("STILL", "btn_still", {"btn_still"}, {face("btn_still", "green/STILL.bmp"), frame(0xCF, {0})});
        row("CH1", "btn_ch1", {"btn_ch1"}, {face("btn_ch1", "Estrin/green/CH1.bmp"), frame(0xB3, {0})});
        row("MASTER", "btn_master", {"btn_master"},
            {face("btn_master", "Estrin/green/MASTER.bmp"), frame(0xB3, {3})});
        row("SRC1", "btn_src1", {"btn_src1"},
            {face("btn_src1", "Estrin/green/SRC1.bmp"), face("btn_src1", "Estrin/white/SRC1.bmp"),
             frame(0xB9, {1})});
        row("PGM 2", "btn_pgm_2", {"btn_pgm_1", "btn_pgm_2"}, {face("btn_pgm_2", "red/png/2.png"), frame(0x80, {2})});
        row("PVW 1", "btn_pvw_1", {"btn_pvw_1"}, {face("btn_pvw_1", "green//png/1.png"), frame(0x81, {1})});
        row("PVW 3", "btn_pvw_3", {"btn_pvw_3"}, {face("btn_pvw_3", "green/png/3.png"), frame(0x81, {3})});
        row("RATE3", "btn_rate3", {"btn_rate3"}, {face("btn_rate3", "green/RATE3.bmp"), frame(0xB1, {2})});
        row("transition MIX", "btn_mix", {"btn_mix"}, {face("btn_mix", "green/MIX.bmp"), frame(0x8D)});
        row("effect group 1", "btnGroup1", {"btnGroup1"},
            {face("btnGroup1", "Estrin/green/special_effect/GROUP1/SFX1.bmp"), frame(0x92, {37})});
        row("effect group 4", "btnGroup4", {"btnGroup4"},
            {face("btnGroup4", "Estrin/green/special_effect/GROUP4/SFX39.bmp"), frame(0x92, {39})});
        // The model has codes for four effect groups only: the others do
        // nothing rather than send a code the device may read otherwise.
        row("effect group 5", "btnGroup5", {"btnGroup5"}, {});
        row("effect group 10", "btnGroup10", {"btnGroup10"}, {});
        row("PIP", "btn_pip", {"btn_pip"}, {frame(0x86, {1}), face("btn_pip", "green/PIP.bmp")});
        row("POP", "btn_pop", {"btn_pop"}, {frame(0xA7, {1}), face("btn_pop", "green/pop.bmp")});
        row("KEY1", "btn_key1", {"btn_key1"},
            {frame(0x8B, {1}), face("btn_key1", "Estrin/green/switcher_key1_w.bmp")});
        row("HDR", "btn_hdr_on", {"btn_hdr_on"}, {face("btn_hdr_on", "green/HDR_ON.bmp"), frame(0xDF, {1})});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Lornak")); }

    // A click during another key's held face runs to its end, frame
    // included, before the first key's frame leaves.
    void clickDuringHeldFace()
    {
        openInMix();
        fx.watch({QStringLiteral("btn_cut"), QStringLiteral("btn_src1")});
        QTimer::singleShot(60, this, [this] { fx.click(QStringLiteral("btn_src1")); });
        fx.click(QStringLiteral("btn_cut"));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.timeline(),
                 (QStringList{face("btn_cut", "red/CUT.bmp"), face("btn_src1", "Estrin/green/SRC1.bmp"),
                              face("btn_src1", "Estrin/white/SRC1.bmp"), frame(0xB9, {1}),
                              face("btn_cut", "white/CUT.bmp"), frame(0x83)}));
    }

    // The frame's slots as the hub's signals reach them.
    void hubSignalsToFaces()
    {
        HubModelWindow *w = open();
        w->setTransStyle(4, 5, 1, 12, 30, 5, 55, 64, 71, 5, 82, 88);
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup4")),
                 QStringLiteral("Estrin/green/special_effect/GROUP4/SFX39.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup8")),
                 QStringLiteral("Estrin/white/special_effect/GROUP8/SFX78.bmp"));

        const int patterns[] = {transitionPattern[0], transitionPattern[9]};
        w->setIconCurrentIndex(12, 7);
        for (const QString &key : QStringList{"btn_mix", "btn_fade", "btnGroup1", "btnGroup4", "btnGroup10"})
            QVERIFY2(fx.faceOf(key).contains(QLatin1String("white/")), qPrintable(key));
        QCOMPARE(transitionPattern[0], patterns[0]);
        QCOMPARE(transitionPattern[9], patterns[1]);
        w->setIconCurrentIndex(11, 95);
        QCOMPARE(fx.faceOf(QStringLiteral("btnGroup10")),
                 QStringLiteral("Estrin/green/special_effect/GROUP10/SFX95.bmp"));

        w->set_Function_Enable(3, true, false, true, false, false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_key1")), QStringLiteral("Estrin/green/switcher_key1_w.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pip")), QStringLiteral("white/PIP.bmp"));
        QVERIFY(w->lumaKeyPage->isVisible());
        QVERIFY(w->pipPage->isHidden());
        w->set_Function_Enable(0, true, true, true, true, true);
        QVERIFY(w->lumaKeyPage->isHidden());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_key1")), QStringLiteral("Estrin/white/switcher_key1_w.bmp"));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    void ftbFromStatus()
    {
        HubModelWindow *w = open();
        fx.reply(status({{41, 1}}));
        QTRY_VERIFY(w->ftbBlink.isRunning());
        QTRY_COMPARE_WITH_TIMEOUT(fx.faceOf(QStringLiteral("btn_ftb")), QStringLiteral("red/FTB.bmp"), 10000);
        QVERIFY(fx.applyStatus(status({{41, 3}})));
        QVERIFY(w->ftbBlink.isRunning());
        fx.reply(status({{41, 0}}));
        QTRY_VERIFY(!w->ftbBlink.isRunning());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ftb")), QStringLiteral("white/FTB.bmp"));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // The device's MASTER is the key's state: the next click turns it off.
    void masterFromStatusThenClicked()
    {
        openInMix();
        fx.reply(status({{20, 1}, {27, 1}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_master")), QStringLiteral("Estrin/green/MASTER.bmp"));
        fx.click(QStringLiteral("btn_master"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_master")), QStringLiteral("Estrin/white/MASTER.bmp"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0xB3, QByteArray(1, '\3'))});
    }

    // The device's HDR state is the key's: the next click sends the inverse.
    void hdrFromStatusThenClicked_data()
    {
        QTest::addColumn<int>("byte110");
        QTest::addColumn<QString>("faceAfterClick");
        QTest::addColumn<int>("sent");
        QTest::newRow("on") << 0x03 << "white/HDR_ON.bmp" << 0;
        QTest::newRow("off") << 0x04 << "green/HDR_ON.bmp" << 1;
    }
    void hdrFromStatusThenClicked()
    {
        QFETCH(int, byte110);
        QFETCH(QString, faceAfterClick);
        QFETCH(int, sent);
        HubModelWindow *w = open();
        w->hub->hdrOn = !(byte110 & 1);
        fx.reply(status({{110, byte110}}));
        QTRY_COMPARE(w->hub->hdrOn, bool(byte110 & 1));
        fx.click(QStringLiteral("btn_hdr_on"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_hdr_on")), faceAfterClick);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0xDF, QByteArray(1, char(sent)))});
    }

    // The device's lever replies, after one that put the lever at 60 with
    // AUTO lit.
    void leverReplies_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("lever");
        QTest::addColumn<QString>("autoFace");
        QTest::newRow("(0, 0): lever stays") << 0 << 0 << 60 << "white/AUTO.bmp";
        QTest::newRow("(1, 100)") << 1 << 100 << 27 << "red/AUTO.bmp";
        QTest::newRow("(0, 128): end of a forward stroke") << 0 << 128 << 127 << "white/AUTO.bmp";
        QTest::newRow("(1, 128): end of a back stroke") << 1 << 128 << 0 << "white/AUTO.bmp";
        QTest::newRow("(2, 50): no direction") << 2 << 50 << 60 << "red/AUTO.bmp";
        QTest::newRow("(0, 200): clamped") << 0 << 200 << 127 << "red/AUTO.bmp";
    }
    void leverReplies()
    {
        QFETCH(int, direction);
        QFETCH(int, position);
        QFETCH(int, lever);
        QFETCH(QString, autoFace);
        open();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        fx.reply(TestSwitcher::leverReply(0, 60));
        QTRY_COMPARE(tbar->value(), 60);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(fx.applyLever(TestSwitcher::leverReply(quint8(direction), quint8(position))));
        QCOMPARE(tbar->value(), lever);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), autoFace);
        // The lever's enabled keys follow the window's own strokes only.
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    void shortLeverReplyIgnored()
    {
        HubModelWindow *w = open();
        QByteArray reply = TestSwitcher::leverReply(1, 100).left(21);
        w->getTXSliderDate(reply);
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 0);
        QCOMPARE(w->lastReply.datagramSize(), 21);
    }

    // After the device moved the lever on a back stroke, the window's next
    // movement goes on with that stroke.
    void leverStrokeGoesOnFromTheDevice()
    {
        open();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        fx.reply(TestSwitcher::leverReply(1, 27));
        QTRY_COMPARE(tbar->value(), 100);
        fx.clearTimeline();
        tbar->setValue(90);
        // The window's stroke opens backwards, with no forward opener first.
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0x82, QByteArray("\x01\x01", 2)),
                                              WindowFixture::frameHex(0x82, QByteArray("\x01\x25", 2))}));
    }

    // The window's own strokes: AUTO lit and CUT and AUTO unusable between
    // the lever's ends.
    void leverLocksCutAndAuto()
    {
        open();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        tbar->setValue(40);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(!fx.widget(QStringLiteral("btn_auto"))->isEnabled());
        tbar->setValue(127);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("white/AUTO.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    // Camera and zoom keys work only with the camera menu on; switching it
    // on lights camera 1 whatever was lit before.
    void cameraMenu()
    {
        HubModelWindow *w = open();
        for (const QString &key : cameraKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        fx.click(QStringLiteral("btn_3"));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());

        fx.click(QStringLiteral("btn_cam_meun"));
        QVERIFY(w->camPage->isVisible());
        for (const QString &key : cameraKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        QVERIFY(fx.waitForSent(1));
        fx.clearTimeline();
        fx.watch(cameraRow + QStringList{QStringLiteral("btn_z_add")});
        fx.click(QStringLiteral("btn_5"));
        fx.click(QStringLiteral("btn_z_add"));
        QVERIFY(fx.waitForSent(3));
        QCOMPARE(fx.timeline(),
                 (QStringList{face("btn_1", "Estrin/white/1.png"), face("btn_5", "Estrin/green/cam_5.bmp"),
                              frame(0xAF, {5}), face("btn_z_add", "Estrin/green/Z+.bmp"), frame(0x72, {1}),
                              face("btn_z_add", "Estrin/white/Z+.bmp"), frame(0x72, {0})}));

        fx.clearTimeline();
        fx.click(QStringLiteral("btn_cam_meun"));
        QVERIFY(w->camPage->isHidden());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_5")), QStringLiteral("Estrin/white/5.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_cam_meun")), QStringLiteral("Estrin/white/CAM_MEUN.bmp"));
        for (const QString &key : cameraKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));

        fx.click(QStringLiteral("btn_cam_meun"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_1")), QStringLiteral("Estrin/green/cam_1.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_5")), QStringLiteral("Estrin/white/5.png"));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0x70, QByteArray(1, '\0')),
                                              WindowFixture::frameHex(0x70, QByteArray(1, '\1'))}));
    }

    // AFV leaves only MASTER usable and puts every channel key off; MIX
    // makes the channel and source keys usable.
    void afvMixKey()
    {
        HubModelWindow *w = open();
        for (const QString &key : audioKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        QVERIFY(fx.widget(QStringLiteral("btn_master"))->isEnabled());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_afv_mix")), QStringLiteral("green/AFV.bmp"));

        fx.click(QStringLiteral("btn_afv_mix"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_afv_mix")), QStringLiteral("white/MIX.bmp"));
        for (const QString &key : audioKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        fx.click(QStringLiteral("btn_ch1"));
        fx.click(QStringLiteral("btn_master"));
        QVERIFY(HubModelProbe::ch1On(w) && HubModelProbe::masterOn(w));

        fx.click(QStringLiteral("btn_afv_mix"));
        QVERIFY(!HubModelProbe::ch1On(w) && !HubModelProbe::masterOn(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ch1")), QStringLiteral("Estrin/white/CH1.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_master")), QStringLiteral("Estrin/white/MASTER.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_src1"))->isEnabled());
        QVERIFY(fx.waitForSent(4));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0xB6, QByteArray(1, '\1')),
                                              WindowFixture::frameHex(0xB3, QByteArray(1, '\0')),
                                              WindowFixture::frameHex(0xB3, QByteArray(1, '\3')),
                                              WindowFixture::frameHex(0xB6, QByteArray(1, '\0'))}));
    }

    // Replies keep coming while a face is held and the window is disposed
    // of inside that wait: each reply is applied to a live window, and the
    // window goes once the wait is over.
    void closedWhileRepliesAreApplied()
    {
        Lornak *w = openInMix();
        int applied = 0;
        connect(w->hub, &onlyFun::getDateSignals, this, [&applied] { ++applied; });
        QTimer flood;
        int floodTurns = 0;
        connect(&flood, &QTimer::timeout, this, [this, &floodTurns] {
            fx.reply(status({{18, 2}, {20, 1}, {23, 50}, {41, 1}, {88, 1}, {89, 2}}));
            fx.reply(TestSwitcher::leverReply(0, 30));
            ++floodTurns;
        });
        flood.start(5);
        QTimer::singleShot(150, w, [w] { emit w->hub->ExitSignals(); });
        connect(w, &HubWindow::ExitSignals, w, [w] {
            w->close();
            w->deleteLater();
        });
        fx.click(QStringLiteral("btn_cut"));
        QVERIFY(fx.window);
        QVERIFY(applied > 0);
        QTRY_VERIFY(fx.window.isNull());
        // Replies go on coming a while to the window gone.
        const int turnsWhileOpen = floodTurns;
        QTRY_VERIFY(floodTurns >= turnsWhileOpen + 10);
        flood.stop();
        QVERIFY(fx.switcher.receiveAllSent());
        for (const QString &f : fx.receivedFrames())
            QVERIFY2(quint8(QByteArray::fromHex(f.toLatin1()).at(16)) != 0x83, qPrintable(f));
    }

    void grab()
    {
        HubModelWindow *w = open();
        fx.reply(status({{18, 2}, {19, 3}, {20, 1}, {21, 1}, {23, 70}, {26, 40}, {28, 90}, {29, 2},
                         {52, 1}, {88, 1}, {89, 4}, {110, 1}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/lornak.png")));
    }
};

QTEST_MAIN(TestLornak)
#include "tst_lornak.moc"
