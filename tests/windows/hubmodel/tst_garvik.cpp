// The Garvik window: clicks with the faces they show and the frames the test
// switcher receives, in one timeline; the AFV/MIX pair, MUTE, the VOL keys,
// RESO, MIC CFG and LINE CFG; the recording keys by the model's capability
// row and the status trailer read only for its one model; a picture of it.
// The clicks it shares with other windows, its status bytes and its window
// closed during MIC CFG's flash are rows of the family test.

#include <QComboBox>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "cam_page.h"
#include "garvik.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// Trailer byte b0: recording on (bit 1) and the record state (bits 3, 4);
// b1: streaming on (bit 2); b4: quality (bits 0 to 3) and rate (4 to 7).
QByteArray statusWithTrailer(quint8 b0, quint8 b1, quint8 b4)
{
    return StatusReplyBuilder().setTrailer(b0, b1, 0, 0, b4).build();
}
const quint8 recording = 0x02;
const quint8 recordingPaused = 0x02 | (2 << 3);
const quint8 streaming = 0x04;

const QStringList recordingKeys{"btn_rec", "btn_pause", "btn_stream"};
const QStringList sourceKeys{"btn_src1", "btn_src2"};

// A model id with no row in the capability table.
const int modelWithoutRow = 0x99;

} // namespace

class TestGarvik : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    Garvik *open() { return static_cast<Garvik *>(fx.openHubModel(QStringLiteral("Garvik"))); }
    Garvik *openForModel(int modelId) { return fx.open<Garvik>(modelId); }

    bool enabled(const QString &object) { return fx.widget(object)->isEnabled(); }
    int fader(const char *name) { return fx.find<QSlider>(QLatin1String(name))->value(); }

    // The audio page's Line Gain and Mic Volume spin boxes.
    static QSpinBox *audioSpin(AUDIO_PAGE *page, bool mic)
    {
        for (QSpinBox *spin : page->findChildren<QSpinBox *>()) {
            if ((spin->minimum() < 0) == mic)
                return spin;
        }
        return nullptr;
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The window's face first (held for its pulse), the hub's frame after
    // it; keys without a face step show what the hub signals back.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("PGM 4", "btn_pgm_4", {"btn_pgm_4"}, {face("btn_pgm_4", "red/png/4.png"), frame(0x80, {4})});
        row("RATE1", "btn_rate1", {"btn_rate1"}, {face("btn_rate1", "green/RATE1.bmp"), frame(0xB1, {0})});
        row("effect group 2", "btnGroup2", {"btnGroup2"},
            {face("btnGroup2", "Estrin/green/special_effect/GROUP2/SFX12.bmp"), frame(0x92, {35})});
        // The model has codes for four effect groups only.
        row("effect group 7", "btnGroup7", {"btnGroup7"}, {});
        row("SRC1", "btn_src1", {"btn_src1"},
            {face("btn_src1", "green/CH1.bmp"), face("btn_src1", "white/CH1.bmp"), frame(0xB9, {3})});
        row("SRC2", "btn_src2", {"btn_src2"},
            {face("btn_src2", "green/CH2.bmp"), face("btn_src2", "white/CH2.bmp"), frame(0xBA, {3})});
        row("CH1 VOL+", "btn_ch1_vol_add", {"btn_ch1_vol_add"},
            {face("btn_ch1_vol_add", "green/VOL+.bmp"), face("btn_ch1_vol_add", "white/VOL+.bmp"),
             frame(0xB8, {0, 5})});
        row("CH2 VOL+", "btn_ch2_vol_add", {"btn_ch2_vol_add"},
            {face("btn_ch2_vol_add", "green/VOL+.bmp"), face("btn_ch2_vol_add", "white/VOL+.bmp"),
             frame(0xB8, {1, 5})});
        row("CH1 VOL- at 0", "btn_ch1_vol_sub", {"btn_ch1_vol_sub"},
            {face("btn_ch1_vol_sub", "green/VOL-.bmp"), face("btn_ch1_vol_sub", "white/VOL-.bmp"),
             frame(0xB8, {0, 0})});
        row("AFV", "btn_audio_afv", {"btn_audio_afv", "btn_audio_mix"},
            {face("btn_audio_afv", "green/AFV.bmp"), frame(0xB6, {0})});
        row("MIX", "btn_audio_mix", {"btn_audio_afv", "btn_audio_mix"},
            {face("btn_audio_mix", "green/MIX.bmp"), frame(0xB6, {1})});
        row("MUTE", "btn_mute", {"btn_mute"}, {face("btn_mute", "green/MUTE.bmp"), frame(0xB3, {3})});
        // The model's output formats from the first: the second one next.
        row("RESO", "btn_F4", {"btn_F4"},
            {face("btn_F4", "green/RESO.bmp"), face("btn_F4", "white/RESO.bmp"), frame(0xA3, {11})});
        row("MIC CFG", "btn_mic_cfg", {"btn_mic_cfg"},
            {face("btn_mic_cfg", "Estrin/green/MIC_CFG.bmp"), face("btn_mic_cfg", "Estrin/white/MIC_CFG.bmp"),
             frame(0xDD)});
        row("LINE CFG", "btn_lnge_cfg", {"btn_lnge_cfg"},
            {face("btn_lnge_cfg", "Estrin/green/LNGE_CFG.bmp"),
             face("btn_lnge_cfg", "Estrin/white/LNGE_CFG.bmp"), frame(0xDC)});
        row("F7", "btn_F7", {"btn_F7"}, {});
        row("F8", "btn_F8", {"btn_F8"}, {});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Garvik")); }

    // The blank keys keep their one face.
    void blankKeys()
    {
        Garvik *w = open();
        for (const QString &key : {QStringLiteral("btn_F7"), QStringLiteral("btn_F8")})
            QCOMPARE(fx.widget(key)->styleSheet(),
                     "QPushButton{border-image: url(:/images/Estrin/white/NULL.bmp)}" + HubModelProbe::whiteStyle(w));
    }

    // The window paints its own background; its labels are white. (Looked
    // at before it is shown: once polished, the style sheet that paints the
    // background takes the automatic fill back.)
    void windowLook()
    {
        HubModelWindow *w = fx.buildHubModel(QStringLiteral("Garvik"));
        QCOMPARE(w->styleSheet(), QStringLiteral("QWidget#Garvik{background-color:rgb(58,58,58);}"));
        QVERIFY(w->autoFillBackground());
        QVERIFY(!w->layout());
        QCOMPARE(fx.widget(QStringLiteral("label_MASTER"))->styleSheet(), QStringLiteral("color:#FFFFFF"));
        QCOMPARE(fx.widget(QStringLiteral("label_CH1"))->styleSheet(), QStringLiteral("color:white;"));
        QVERIFY(fx.widget(QStringLiteral("groupBox_function"))->styleSheet().startsWith(QLatin1String("QGroupBox{")));
        QVERIFY(!fx.widget(QStringLiteral("btn_cam_meun")));
        QVERIFY(!fx.widget(QStringLiteral("btn_ch1")));
    }

    // The key row is created in an order of its own, not from left to right:
    // where keys overlap, the later one lies above.
    void keyRowOrder()
    {
        open();
        QStringList created;
        for (QObject *child : fx.widget(QStringLiteral("widget_1"))->children()) {
            if (qobject_cast<QPushButton *>(child))
                created << child->objectName();
        }
        QCOMPARE(created, (QStringList{"btn_rec", "btn_lnge_cfg", "btn_pause", "btn_stream", "btn_F7",
                                       "btn_F4", "btn_F8", "btn_mic_cfg", "btn_ftb"}));
        QCOMPARE(fx.widget(QStringLiteral("btn_F8"))->geometry(), QRect(599, 20, 50, 50));
    }

    // The device's MUTE state is the key's: the click after a lit MUTE puts
    // it out and still selects MASTER.
    void muteFromStatusThenClicked()
    {
        Garvik *w = open();
        fx.reply(status({{27, 0}}));
        QTRY_VERIFY(HubModelProbe::muteOn(w));
        fx.watch({QStringLiteral("btn_mute")});
        fx.click(QStringLiteral("btn_mute"));
        QVERIFY(!HubModelProbe::muteOn(w));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_mute", "white/MUTE.bmp"), frame(0xB3, {3})}));
    }

    // AFV/MIX from clicks: the pressed one lit, the other idle, the source
    // keys usable only in MIX; each click sends its own value.
    void afvMixFromClicks()
    {
        open();
        fx.watch({QStringLiteral("btn_audio_afv"), QStringLiteral("btn_audio_mix")});
        fx.click(QStringLiteral("btn_audio_afv"));
        for (const QString &key : sourceKeys)
            QVERIFY2(!enabled(key), qPrintable(key));
        fx.click(QStringLiteral("btn_audio_mix"));
        for (const QString &key : sourceKeys)
            QVERIFY2(enabled(key), qPrintable(key));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.timeline(), (QStringList{face("btn_audio_afv", "green/AFV.bmp"), frame(0xB6, {0}),
                                             face("btn_audio_afv", "white/AFV.bmp"),
                                             face("btn_audio_mix", "green/MIX.bmp"), frame(0xB6, {1})}));
    }

    // VOL steps from the level the device reported, stops at the ends, and
    // the fader follows without a command of its own.
    void volumeKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("fader");
        QTest::addColumn<QString>("sent");
        QTest::newRow("CH1 VOL+ at 98") << "btn_ch1_vol_add" << 23 << 98 << "verticalSlider_1"
                                        << WindowFixture::frameHex(0xB8, QByteArray("\x00\x64", 2));
        QTest::newRow("CH1 VOL- at 3") << "btn_ch1_vol_sub" << 23 << 3 << "verticalSlider_1"
                                       << WindowFixture::frameHex(0xB8, QByteArray("\x00\x00", 2));
        QTest::newRow("CH2 VOL- at 50") << "btn_ch2_vol_sub" << 26 << 50 << "verticalSlider_2"
                                        << WindowFixture::frameHex(0xB8, QByteArray("\x01\x2d", 2));
    }
    void volumeKeys()
    {
        QFETCH(QString, key);
        QFETCH(int, byte);
        QFETCH(int, level);
        QFETCH(QString, fader);
        QFETCH(QString, sent);
        open();
        fx.reply(status({{byte, level}}));
        QTRY_COMPARE(fx.find<QSlider>(fader)->value(), level);
        fx.clearTimeline();
        fx.click(key);
        QVERIFY(fx.waitForSent(1));
        // Sent and received alike, and nothing after it.
        QCOMPARE(fx.framesBeforeMarker(), QStringList{sent});
        QCOMPARE(fx.find<QSlider>(fader)->value(), int(quint8(QByteArray::fromHex(sent.toLatin1()).at(18))));
        QCOMPARE(sendSuppressed, 0);
    }

    // RESO is lit for its flash; the format command leaves after it.
    void resoAfterItsFlash()
    {
        open();
        QElapsedTimer clock;
        clock.start();
        fx.click(QStringLiteral("btn_F4"));
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F4")), QStringLiteral("white/RESO.bmp"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(0xA3, QByteArray(1, char(11)))});
        QCOMPARE(formatIndex, 1);
    }

    // MIC CFG and LINE CFG show the audio page after their flash, with the
    // set of controls the key is for usable and the other one not.
    void audioConfigKeys_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("mic");
        QTest::addColumn<int>("code");
        QTest::newRow("MIC CFG") << "btn_mic_cfg" << true << 0xDD;
        QTest::newRow("LINE CFG") << "btn_lnge_cfg" << false << 0xDC;
    }
    void audioConfigKeys()
    {
        QFETCH(QString, key);
        QFETCH(bool, mic);
        QFETCH(int, code);
        Garvik *w = open();
        QVERIFY(w->audioPage->isHidden());
        QTimer::singleShot(200, w, [w] { QVERIFY(w->audioPage->isHidden()); });
        QElapsedTimer clock;
        clock.start();
        fx.click(key);
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(w->audioPage->isVisible());
        QCOMPARE(audioSpin(w->audioPage, true)->isEnabled(), mic);
        QCOMPARE(w->audioPage->findChild<QComboBox *>()->isEnabled(), mic);
        QCOMPARE(audioSpin(w->audioPage, false)->isEnabled(), !mic);
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{WindowFixture::frameHex(quint8(code))});
    }

    // REC, PAUSE and STREAM are usable exactly when the model's row has the
    // streaming board; a model without a row keeps them usable.
    void recordingKeysByModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("usable");
        QTest::newRow("0x53, streaming board") << 0x53 << true;
        QTest::newRow("0x54, streaming board") << 0x54 << true;
        QTest::newRow("0x4F, no streaming board") << 0x4F << false;
        QTest::newRow("0x60, no streaming board") << 0x60 << false;
        QTest::newRow("no row") << modelWithoutRow << true;
    }
    void recordingKeysByModel()
    {
        QFETCH(int, model);
        QFETCH(bool, usable);
        openForModel(model);
        for (const QString &key : recordingKeys)
            QVERIFY2(enabled(key) == usable, qPrintable(key));
        if (!usable) {
            fx.click(QStringLiteral("btn_rec"));
            QCOMPARE(fx.framesBeforeMarker(), QStringList());
        }
    }

    // Model 0x53: the trailer lights REC and PAUSE and makes PAUSE usable;
    // REC off puts both out and PAUSE out of use; STREAM follows its bit.
    void trailerAppliedForItsModel()
    {
        Garvik *w = open();
        fx.reply(statusWithTrailer(recordingPaused, streaming, 0x21));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/green/STREAM.bmp"));
        QVERIFY(enabled(QStringLiteral("btn_pause")));
        QVERIFY(w->trailer.isPaused());
        QCOMPARE(w->trailer.videoQuality, uint8_t(1));
        QCOMPARE(w->mainMenu->findChild<QComboBox *>(QStringLiteral("combRtmpRate"))->currentIndex(), 2);
        QVERIFY(!w->mainMenu->findChild<QComboBox *>(QStringLiteral("combStorageType"))->isEnabled());

        fx.reply(statusWithTrailer(recording, 0, 0));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/white/STREAM.bmp"));

        fx.reply(statusWithTrailer(0, 0, 0));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(!enabled(QStringLiteral("btn_pause")));
        QVERIFY(enabled(QStringLiteral("btn_rec")));
        QVERIFY(enabled(QStringLiteral("btn_stream")));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // Any other model: the same reply is neither kept nor shown, and the
    // menu page's stream fields stay as they were.
    void trailerIgnoredForOtherModels()
    {
        Garvik *w = openForModel(0x54);
        auto *rate = w->mainMenu->findChild<QComboBox *>(QStringLiteral("combRtmpRate"));
        auto *storage = w->mainMenu->findChild<QComboBox *>(QStringLiteral("combStorageType"));
        const int rateBefore = rate->currentIndex();
        const bool storageBefore = storage->isEnabled();
        fx.watch(recordingKeys);
        fx.reply(StatusReplyBuilder().setByte(18, 3).setTrailer(recordingPaused, streaming, 0, 0, 0x21).build());
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")), QStringLiteral("red/png/3.png"));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(fx.timeline(), QStringList());
        QVERIFY(enabled(QStringLiteral("btn_pause")));
        QCOMPARE(w->trailer.rec, uint8_t(0));
        QCOMPARE(w->trailer.stream, uint8_t(0));
        QCOMPARE(rate->currentIndex(), rateBefore);
        QCOMPARE(storage->isEnabled(), storageBefore);
    }

    // A length word that puts the trailer past the status block: the rest
    // of the status is applied, the trailer is not.
    void trailerOutsideTheBlockIgnored()
    {
        Garvik *w = open();
        QByteArray reply = StatusReplyBuilder().setByte(18, 4).setTrailer(recordingPaused, streaming, 0, 0, 0).build();
        const int claimed = 1100;
        reply[2] = char(claimed & 0xFF);
        reply[3] = char(claimed >> 8);
        w->getDate(reply);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_4")), QStringLiteral("red/png/4.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(w->trailer.rec, uint8_t(0));
    }

    // A REC click that ends recording puts PAUSE out at once.
    void recOffPutsPauseOut()
    {
        open();
        fx.reply(statusWithTrailer(recordingPaused, 0, 0));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        fx.click(QStringLiteral("btn_rec"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(fx.waitForSent(2));
        QCOMPARE(fx.sentFrames(), (QStringList{WindowFixture::frameHex(0xB2, QByteArray(1, '\0')),
                                              WindowFixture::frameHex(0x0A)}));
    }

    void grab()
    {
        HubModelWindow *w = open();
        fx.reply(StatusReplyBuilder()
                     .setByte(18, 2).setByte(19, 3).setByte(20, 1).setByte(23, 70).setByte(26, 40)
                     .setByte(27, 0).setByte(28, 90).setByte(29, 2).setByte(52, 1)
                     .setTrailer(recording, streaming, 0, 0, 0)
                     .build());
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/garvik.png")));
    }
};

QTEST_MAIN(TestGarvik)
#include "tst_garvik.moc"
