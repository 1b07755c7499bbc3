// The Mavrel window: clicks with the faces they show and the frames the test
// switcher receives, in one timeline; the keys that send nothing; the media
// block by model id; MIC CFG and the audio page; the two STILL keys; the
// effect keys' faces; CH3 never shown from the status; the function row's
// pattern key; recording faces; a picture of it. The clicks it shares with
// other windows and its status bytes are rows of the family test.

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "mainmenu.h"
#include "cam_page.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "key_page.h"
#include "mavrel.h"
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
const QStringList audioKeys{"btn_ch1", "btn_ch2", "btn_ch3", "btn_src1", "btn_src2", "btn_src3"};
const QStringList mediaKeys{"btn_rec", "btn_pause", "btn_stream", "btnSSD_EXIT",
                            "btnPlay_Pause", "btnPrv", "btnNext", "btnUSB_EXIT"};
const QStringList transitionKeys{"btn_mix", "btn_fade", "btnWipe", "btnInv",
                                 "btn_sfx1", "btn_sfx2", "btn_sfx3", "btn_sfx4"};

const char *const stillRule = "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}";

} // namespace

class TestMavrel : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    // With the device in MIX, so the audio keys can be clicked.
    Mavrel *openInMix() { return static_cast<Mavrel *>(fx.openForClicks(QStringLiteral("Mavrel"))); }
    Mavrel *open() { return static_cast<Mavrel *>(fx.openHubModel(QStringLiteral("Mavrel"))); }

    QString sheet(const QString &object) const { return fx.widget(object)->styleSheet(); }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The window's face first (held for its pulse), the hub's frame after
    // it; keys without a face step show what the hub signals back. Keys
    // with nothing behind them send nothing and keep their faces.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("CH3", "btn_ch3", {"btn_ch3"}, {face("btn_ch3", "Mavrel/green/INPUT3.bmp"), frame(0xB3, {2})});
        row("CH1", "btn_ch1", {"btn_ch1"}, {face("btn_ch1", "Mavrel/green/INPUT1.bmp"), frame(0xB3, {0})});
        row("WIPE", "btnWipe", {"btnWipe"}, {face("btnWipe", "Mavrel/green/WIPE.bmp"), frame(0x92, {37})});
        row("INV", "btnInv", {"btnInv"}, {face("btnInv", "Mavrel/green/INV.bmp"), frame(0x92, {35})});
        // The model has codes for the first four effect groups only: the
        // keys of groups 5 and 6 do nothing rather than send a code the
        // device may read otherwise.
        row("SFX3", "btn_sfx3", {"btn_sfx3"}, {});
        row("SFX4", "btn_sfx4", {"btn_sfx4"}, {});
        row("FADE", "btn_fade", {"btn_fade"}, {face("btn_fade", "green/FADE.bmp"), frame(0x8E)});
        row("PVW STILL: the busless STILL, no face", "btn_pvw_Still", {"btn_pvw_Still"}, {frame(0xCF)});
        row("PREV", "btnPrv", {"btnPrv"}, {});
        row("NEXT", "btnNext", {"btnNext"}, {});
        row("PLAY/PAUSE", "btnPlay_Pause", {"btnPlay_Pause"}, {});
        row("SSD", "btnSSD_EXIT", {"btnSSD_EXIT"}, {});
        row("USB", "btnUSB_EXIT", {"btnUSB_EXIT"}, {});
        row("blank key 1", "btn_null1", {"btn_null1"}, {});
        row("blank key 4", "btn_null4", {"btn_null4"}, {});
        row("LEVEL+", "btnLevelAdd", {"btnLevelAdd"}, {});
        row("LEVEL-", "btnLevelSub", {"btnLevelSub"}, {});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Mavrel")); }

    // The media block is decided by the model the window is built for: its
    // own faces and the hub's recording signals, or blank and unusable.
    void mediaKeysByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("hasMedia");
        QTest::newRow("0x64") << 0x64 << true;
        QTest::newRow("0x67") << 0x67 << true;
        QTest::newRow("0x63") << 0x63 << false;
        QTest::newRow("0x68") << 0x68 << false;
    }
    void mediaKeysByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, hasMedia);
        Mavrel *w = fx.build<Mavrel>(model);
        const QStringList idleImages{"Estrin/white/REC.bmp", "Estrin/white/PAUSE.bmp", "Estrin/white/STREAM.bmp",
                                     "Mavrel/white/SSD.bmp", "Mavrel/white/PLAY_PAUSE.bmp", "Mavrel/white/PRE.bmp",
                                     "Mavrel/white/NEXT.bmp", "Mavrel/white/USB.bmp"};
        for (int i = 0; i < mediaKeys.size(); ++i) {
            const QString &key = mediaKeys[i];
            QCOMPARE(fx.widget(key)->isEnabled(), hasMedia);
            if (hasMedia)
                QCOMPARE(fx.faceOf(key), idleImages[i]);
            else
                QCOMPARE(sheet(key), QStringLiteral("QPushButton{image: url(:/images/Estrin/white/NULL.bmp)}")
                                         + HubModelProbe::whiteStyle(w));
        }
        // Changing the model later changes nothing in a window already built.
        currentModelId = hasMedia ? 0x63 : 0x64;
        emit w->hub->m_on_Style_btnRec_Signals(true);
        emit w->hub->m_on_Style_btnStream_Signals(true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")),
                 hasMedia ? QStringLiteral("Estrin/green/REC.bmp") : QStringLiteral("Estrin/white/NULL.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")),
                 hasMedia ? QStringLiteral("Estrin/green/STREAM.bmp") : QStringLiteral("Estrin/white/NULL.bmp"));
    }

    // REC on makes PAUSE usable, REC off puts PAUSE out and makes it
    // unusable; REC itself stays usable. A REC click that ends recording
    // shows PAUSE idle.
    void recordingFaces()
    {
        Mavrel *w = open();
        HubModelProbe::set_Rec_Enable(w, true);
        HubModelProbe::setPauseStyle(w, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        HubModelProbe::set_Rec_Enable(w, false);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_rec"))->isEnabled());

        HubModelProbe::set_Rec_Enable(w, true);
        HubModelProbe::setPauseStyle(w, true);
        w->hub->recOn = true;
        fx.click(QStringLiteral("btn_rec"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        // The hub never lights REC or STREAM in this window itself.
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0xB2, QByteArray(1, '\0')),
                                              WindowFixture::frameHex(0x0A)}));
    }

    // MIC CFG: green at once and for 400 ms with the audio page still
    // hidden; then the page with its microphone controls usable, the key
    // idle, and only then the microphone command.
    void micConfig()
    {
        Mavrel *w = open();
        w->audioPage->setMicControlsEnabled(false);
        QSpinBox *micVolume = nullptr;
        QSpinBox *lineGain = nullptr;
        for (QSpinBox *box : w->audioPage->findChildren<QSpinBox *>())
            (box->minimum() < 0 ? micVolume : lineGain) = box;
        QVERIFY(micVolume && lineGain);
        fx.watch({QStringLiteral("btn_mic_cfg")});
        bool hiddenDuringFlash = false;
        QTimer::singleShot(250, this, [&] {
            hiddenDuringFlash = w->audioPage->isHidden() && !micVolume->isEnabled();
        });
        QElapsedTimer clock;
        clock.start();
        fx.click(QStringLiteral("btn_mic_cfg"));
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(hiddenDuringFlash);
        QVERIFY(w->audioPage->isVisible());
        QVERIFY(micVolume->isEnabled());
        QVERIFY(lineGain->isEnabled());
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_mic_cfg", "Estrin/green/MIC_CFG.bmp"),
                                             face("btn_mic_cfg", "Estrin/white/MIC_CFG.bmp"), frame(0xDD)}));
        // The window never closes the page itself.
        fx.click(QStringLiteral("btn_mic_cfg"));
        QVERIFY(w->audioPage->isVisible());
    }

    // Both STILL keys send the same busless STILL; PGM STILL toggles only
    // the frame style of its one image, PVW STILL keeps its face.
    void stillKeys()
    {
        Mavrel *w = open();
        const QString idle = QLatin1String(stillRule) + HubModelProbe::whiteStyle(w);
        const QString lit = QLatin1String(stillRule) + HubModelProbe::greenStyle(w);
        QCOMPARE(sheet(QStringLiteral("btn_pgm_Still")), idle);
        QCOMPARE(sheet(QStringLiteral("btn_pvw_Still")), idle);
        fx.click(QStringLiteral("btn_pgm_Still"));
        QCOMPARE(sheet(QStringLiteral("btn_pgm_Still")), lit);
        QVERIFY(w->stillOn);
        fx.click(QStringLiteral("btn_pvw_Still"));
        QCOMPARE(sheet(QStringLiteral("btn_pvw_Still")), idle);
        QCOMPARE(sheet(QStringLiteral("btn_pgm_Still")), lit);
        fx.click(QStringLiteral("btn_pgm_Still"));
        QCOMPARE(sheet(QStringLiteral("btn_pgm_Still")), idle);
        QVERIFY(fx.waitForSent(3));
        const QString still = WindowFixture::frameHex(0xCF);
        QCOMPARE(fx.receivedFrames(), (QStringList{still, still, still}));
    }

    // Status byte 51 as a whole: 1 green, 0 white, other values no change.
    void stillFromStatus_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("byte51");
        QTest::addColumn<bool>("lit");
        QTest::newRow("1") << 0 << 1 << true;
        QTest::newRow("0") << 1 << 0 << false;
        QTest::newRow("2 leaves it on") << 1 << 2 << true;
        QTest::newRow("0x10 leaves it off") << 0 << 0x10 << false;
        QTest::newRow("0x10 leaves it on") << 1 << 0x10 << true;
    }
    void stillFromStatus()
    {
        QFETCH(int, before);
        QFETCH(int, byte51);
        QFETCH(bool, lit);
        Mavrel *w = open();
        w->setStillState(uint8_t(before));
        fx.reply(status({{51, byte51}, {18, 3}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")), QStringLiteral("red/png/3.png"));
        QCOMPARE(w->stillOn, lit);
        QCOMPARE(sheet(QStringLiteral("btn_pgm_Still")), QLatin1String(stillRule) + (lit ? HubModelProbe::greenStyle(w) : HubModelProbe::whiteStyle(w)));
        QCOMPARE(sheet(QStringLiteral("btn_pvw_Still")), QLatin1String(stillRule) + HubModelProbe::whiteStyle(w));
    }

    // Each transition key's faces: MIX and FADE as the other windows, the
    // effect keys with fixed images (no effect number) and lit in the white
    // frame style. setIconCurrentIndex stores the number of groups 1 to 6.
    void effectKeys_data()
    {
        QTest::addColumn<int>("idx");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("idleRule");
        QTest::addColumn<QString>("litRule");
        QTest::addColumn<bool>("litGreen");
        const QString rule = QStringLiteral("QPushButton{image:url(:/images/%1);}");
        QTest::newRow("MIX") << 0 << "btn_mix" << rule.arg("white/MIX.bmp") << rule.arg("green/MIX.bmp") << true;
        QTest::newRow("FADE") << 1 << "btn_fade" << rule.arg("white/FADE.bmp") << rule.arg("green/FADE.bmp") << true;
        QTest::newRow("WIPE") << 2 << "btnWipe" << rule.arg("Mavrel/white/WIPE.bmp") << rule.arg("Mavrel/green/WIPE.bmp") << false;
        QTest::newRow("INV") << 3 << "btnInv" << rule.arg("Mavrel/white/INV.bmp") << rule.arg("Mavrel/green/INV.bmp") << false;
        QTest::newRow("SFX1") << 4 << "btn_sfx1" << rule.arg("Mavrel/white/SFX_LEFT.bmp")
                              << rule.arg("Mavrel/green/SFX_LEFT.bmp") << false;
        QTest::newRow("SFX2") << 5 << "btn_sfx2" << rule.arg("Mavrel/white/SFX__LEFT_DOWN.bmp")
                              << rule.arg("Mavrel/green/SFX_LEFT_DOWN.bmp") << false;
        QTest::newRow("SFX3") << 6 << "btn_sfx3" << rule.arg("Mavrel/white/SFX_UP.bmp")
                              << rule.arg("Mavrel/green/SFX_UP.bmp") << false;
        QTest::newRow("SFX4") << 7 << "btn_sfx4" << rule.arg("Mavrel/white/SFX__LEFT_UP.bmp")
                              << rule.arg("Mavrel/green/SFX_LEFT_UP.bmp") << false;
    }
    void effectKeys()
    {
        QFETCH(int, idx);
        QFETCH(QString, key);
        QFETCH(QString, idleRule);
        QFETCH(QString, litRule);
        QFETCH(bool, litGreen);
        Mavrel *w = open();
        QCOMPARE(sheet(key), idleRule + HubModelProbe::whiteStyle(w));
        const int before[transitionGroupCount] = {transitionPattern[0], transitionPattern[1], transitionPattern[2],
                                                  transitionPattern[3], transitionPattern[4], transitionPattern[5],
                                                  transitionPattern[6], transitionPattern[7], transitionPattern[8],
                                                  transitionPattern[9]};
        w->setIconCurrentIndex(uint8_t(idx), 77);
        QCOMPARE(sheet(key), litRule + (litGreen ? HubModelProbe::greenStyle(w) : HubModelProbe::whiteStyle(w)));
        QVERIFY2(QFile::exists(QStringLiteral(":/images/") + fx.faceOf(key)), qPrintable(fx.faceOf(key)));
        for (const QString &other : transitionKeys) {
            if (other != key)
                QVERIFY2(fx.faceOf(other).contains(QLatin1String("white/")), qPrintable(other));
        }
        for (int g = 0; g < transitionGroupCount; ++g)
            QCOMPARE(transitionPattern[g], g == idx - 2 ? 77 : before[g]);
        // A second number for the same key changes the number kept, not the face.
        w->setIconCurrentIndex(uint8_t(idx), 78);
        QCOMPARE(sheet(key), litRule + (litGreen ? HubModelProbe::greenStyle(w) : HubModelProbe::whiteStyle(w)));
        w->setIconCurrentIndex(9, 40);
        QCOMPARE(sheet(key), idleRule + HubModelProbe::whiteStyle(w));
        QCOMPARE(transitionPattern[7], before[7]);
    }

    // The transition state lights the first of groups 1 to 6 whose number
    // is the wipe byte; groups 7 to 10 have no key here.
    void transitionState_data()
    {
        QTest::addColumn<int>("wipe");
        QTest::addColumn<QString>("lit");
        QTest::newRow("group 2, not group 1") << 12 << "btnInv";
        QTest::newRow("groups 3 and 5: the first") << 30 << "btn_sfx1";
        QTest::newRow("group 6") << 64 << "btn_sfx4";
        QTest::newRow("only group 7") << 71 << "";
    }
    void transitionState()
    {
        QFETCH(int, wipe);
        QFETCH(QString, lit);
        Mavrel *w = open();
        w->setTransStyle(4, uint8_t(wipe), 1, 12, 30, 39, 30, 64, 71, 78, 82, 88);
        for (const QString &key : transitionKeys)
            QVERIFY2(fx.faceOf(key).contains(QLatin1String("green/")) == (key == lit), qPrintable(key));
        QCOMPARE(transitionPattern[1], 11);
        QCOMPARE(transitionPattern[6], 70);
    }

    // The camera menu off from status: every camera key idle and unusable,
    // the camera page closed.
    void cameraMenuOffFromStatus()
    {
        HubModelWindow *w = open();
        fx.reply(status({{88, 1}, {89, 3}}));
        QTRY_VERIFY(w->camPage->isVisible());
        fx.reply(status({{88, 0}, {89, 3}}));
        QTRY_VERIFY(w->camPage->isHidden());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_3")), QStringLiteral("Estrin/white/3.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_cam_meun")), QStringLiteral("Estrin/white/CAM_MEUN.bmp"));
        for (const QString &key : cameraKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
    }

    // The device's CH3 state, source and level are not read: a status
    // leaves the CH3 fader and the hub's SRC3 index as they are and does not
    // light the CH3 key (which, like the other channel keys, goes off with
    // every AFV/MIX state the status brings).
    void statusNeverReadsCh3()
    {
        Mavrel *w = openInMix();
        fx.click(QStringLiteral("btn_src3"));
        fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->setValue(30);
        QVERIFY(fx.waitForSent(2));
        const int src3 = w->hub->src3Index;
        fx.clearTimeline();
        fx.reply(status({{20, 1}, {18, 2}, {111, 1}, {112, 3}, {113, 80}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QVERIFY(!HubModelProbe::ch3On(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ch3")), QStringLiteral("Mavrel/white/INPUT3.bmp"));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->value(), 30);
        QCOMPARE(w->hub->src3Index, src3);
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }

    // As built, before any status: the audio and camera keys unusable, the
    // keys that switch them usable, the window in AFV.
    void asBuilt()
    {
        Mavrel *w = fx.build<Mavrel>(HubModelFixture::modelMavrel);
        for (const QString &key : audioKeys + cameraKeys)
            QVERIFY2(!fx.widget(key)->isEnabled(), qPrintable(key));
        for (const QString &key : QStringList{"btn_master", "btn_afv_mix", "btn_cam_meun", "btn_mic_cfg"})
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        QCOMPARE(sheet(QStringLiteral("btn_afv_mix")),
                 QStringLiteral("QPushButton{image: url(:/images/green/AFV.bmp)}") + HubModelProbe::greenStyle(w));
        QCOMPARE(sheet(QStringLiteral("btn_null2")),
                 QStringLiteral("QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}") + HubModelProbe::whiteStyle(w));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_3"))->maximum(), 100);
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->tickInterval(), 20);
        QVERIFY(w->audioPage);
        QVERIFY(!w->sourcePage);
        // Every face the window can show names an image that is there.
        static const QRegularExpression image(QStringLiteral("url\\((:/images/[^)]*)\\)"));
        for (QPushButton *key : w->findChildren<QPushButton *>()) {
            auto it = image.globalMatch(key->styleSheet());
            while (it.hasNext()) {
                const QString path = it.next().captured(1);
                QVERIFY2(QFile::exists(path), qPrintable(key->objectName() + QLatin1Char(' ') + path));
            }
        }
    }

    // The MIX face is green in this window, with the green frame style.
    void afvMixFaces()
    {
        Mavrel *w = open();
        HubModelProbe::setAfvMixEnable(w, true);
        QCOMPARE(sheet(QStringLiteral("btn_afv_mix")),
                 QStringLiteral("QPushButton{image: url(:/images/green/MIX.bmp)}") + HubModelProbe::greenStyle(w));
        for (const QString &key : audioKeys)
            QVERIFY2(fx.widget(key)->isEnabled(), qPrintable(key));
        fx.click(QStringLiteral("btn_ch3"));
        QVERIFY(HubModelProbe::ch3On(w));
        HubModelProbe::setAfvMixEnable(w, false);
        QVERIFY(!HubModelProbe::ch3On(w));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_ch3")), QStringLiteral("Mavrel/white/INPUT3.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_src3"))->isEnabled());
    }

    // KEY2 shows the pattern function as well: lit with the pattern page
    // when it is on, and the whole row idle with all five pages closed when
    // it is off. Another function closes the pattern page.
    void patternFunction()
    {
        Mavrel *w = open();
        w->set_Function_Enable(5, false, false, false, false, true);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_key2")), QStringLiteral("Estrin/green/switcher_key2_w.bmp"));
        QVERIFY(w->patternPage->isVisible());
        QVERIFY(w->chromaKeyPage->isHidden());

        w->set_Function_Enable(1, true, false, false, false, true);
        QVERIFY(w->patternPage->isHidden());
        QVERIFY(w->pipPage->isVisible());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_key2")), QStringLiteral("Estrin/white/switcher_key2_w.bmp"));

        w->set_Function_Enable(5, true, true, true, true, false);
        for (const QString &key : QStringList{"btn_pip", "btn_pop", "btn_key1", "btn_key2"})
            QVERIFY2(fx.faceOf(key).contains(QLatin1String("white/")), qPrintable(key));
        for (QWidget *page : QList<QWidget *>{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                              w->patternPage})
            QVERIFY(page->isHidden());
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // The hub's AUTO signal sets the AUTO face only: CUT and AUTO stay
    // usable while the window's own lever stroke runs.
    void autoFaceOnly()
    {
        open();
        fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->setValue(40);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    // The camera keys go through the camera menu; MIC CFG, CAM MENU and the
    // zoom keys' faces and frames.
    void cameraBlock()
    {
        HubModelWindow *w = open();
        fx.click(QStringLiteral("btn_cam_meun"));
        QVERIFY(w->camPage->isVisible());
        QVERIFY(fx.waitForSent(1));
        fx.clearTimeline();
        fx.watch(cameraRow + QStringList{QStringLiteral("btn_z_sub")});
        fx.click(QStringLiteral("btn_6"));
        fx.click(QStringLiteral("btn_z_sub"));
        QVERIFY(fx.waitForSent(3));
        QCOMPARE(fx.timeline(),
                 (QStringList{face("btn_1", "Estrin/white/1.png"), face("btn_6", "Estrin/green/cam_6.bmp"),
                              frame(0xAF, {6}), face("btn_z_sub", "Estrin/green/Z-.bmp"), frame(0x73, {1}),
                              face("btn_z_sub", "Estrin/white/Z-.bmp"), frame(0x73, {0})}));
    }

    // The eight pages go with the window; there is no source page.
    void pagesGoWithTheWindow()
    {
        Mavrel *w = open();
        const QList<QPointer<QWidget>> pages{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                             w->patternPage, w->camPage, w->audioPage, w->mainMenu};
        for (const QPointer<QWidget> &page : pages)
            QVERIFY(page && !page->parentWidget());
        QCOMPARE(w->lumaKeyPage->objectName(), QStringLiteral("KEY"));
        fx.closeWindow();
        for (const QPointer<QWidget> &page : pages)
            QVERIFY(page.isNull());
    }

    void grab()
    {
        HubModelWindow *w = open();
        fx.reply(status({{18, 2}, {19, 5}, {20, 1}, {21, 1}, {23, 70}, {26, 40}, {28, 90}, {29, 4},
                         {30, 12}, {31, 12}, {51, 1}, {52, 1}, {88, 1}, {89, 4}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/mavrel.png")));
    }
};

QTEST_MAIN(TestMavrel)
#include "tst_mavrel.moc"
