// The Estrin window: clicks with the faces they show and the frames the test
// switcher receives, in one timeline; the keys without a function; the AUX
// flash; LINE CFG and MIC CFG with the audio page; the recording state of
// every full status whatever the model; the lever's lock on CUT and AUTO; a
// picture of it. The clicks it shares with other windows and its status
// bytes are rows of the family test.

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "estrin.h"
#include "grabsaver.h"
#include "hubmodelfixture.h"
#include "onlyfun.h"
#include "programwide.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// A full status whose trailer holds b0 (recording) and b1 (streaming).
QByteArray trailerStatus(quint8 b0, quint8 b1)
{
    return StatusReplyBuilder().setTrailer(b0, b1, 0, 0, 0).build();
}

const quint8 recording = 0x02;         // b0 bit 1
const quint8 recordingPaused = 0x12;   // and record state 2 in bits 3-4
const quint8 streaming = 0x04;         // b1 bit 2

QSpinBox *lineGainBox(AUDIO_PAGE *page)
{
    for (QSpinBox *box : page->findChildren<QSpinBox *>()) {
        if (box->maximum() == 24)
            return box;
    }
    return nullptr;
}

QSpinBox *micVolumeBox(AUDIO_PAGE *page)
{
    for (QSpinBox *box : page->findChildren<QSpinBox *>()) {
        if (box->minimum() == -18)
            return box;
    }
    return nullptr;
}

} // namespace

class TestEstrin : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    Estrin *open() { return static_cast<Estrin *>(fx.openHubModel(QStringLiteral("Estrin"))); }

private slots:
    void cleanup() { fx.closeWindow(); }

    // The form as built: the main area reaches past the window's lower edge
    // and the bottom bar, created last, lies over it; the two empty strips
    // reach past its right edge; three group boxes have no title.
    void formAsBuilt()
    {
        HubModelWindow *w = open();
        QWidget *main = fx.widget(QStringLiteral("widget_main"));
        QCOMPARE(main->minimumSize(), QSize(1280, 720));
        QCOMPARE(main->maximumSize(), QSize(1280, 720));
        const QObjectList top = w->children();
        QVERIFY(top.indexOf(main) < top.indexOf(fx.widget(QStringLiteral("widget_bottom"))));
        QCOMPARE(fx.widget(QStringLiteral("widget_bottom"))->minimumSize(), QSize(1280, 0));
        int left, topMargin, right, bottom;
        w->layout()->getContentsMargins(&left, &topMargin, &right, &bottom);
        QCOMPARE((QList<int>{left, topMargin, right, bottom}), (QList<int>{0, 0, 0, 4}));

        // The bottom bar's own creation order.
        const QObjectList bar = fx.widget(QStringLiteral("widget_bottom"))->children();
        QStringList barOrder;
        for (QObject *child : bar) {
            if (child->isWidgetType())
                barOrder << child->objectName();
        }
        QCOMPARE(barOrder, (QStringList{"label_version", "btn_ds", "btnSet", "btn_exit"}));

        for (const char *strip : {"widget_6", "widget_5"}) {
            QWidget *empty = fx.widget(QLatin1String(strip));
            QCOMPARE(empty->width(), 1456);
            QVERIFY(empty->children().isEmpty());
            QVERIFY(empty->styleSheet().isEmpty());
        }
        QCOMPARE(fx.widget(QStringLiteral("widget_6"))->geometry(), QRect(20, 9, 1456, 80));
        QCOMPARE(fx.widget(QStringLiteral("widget_5"))->geometry(), QRect(20, 611, 1456, 100));
        for (const char *box : {"groupBox_1", "groupBox_2", "groupBox_3"})
            QVERIFY2(fx.find<QGroupBox>(QLatin1String(box))->title().isEmpty(), box);
        QCOMPARE(fx.find<QGroupBox>(QStringLiteral("groupBox_transition_type"))->title(),
                 QStringLiteral("TRANSITION TYPE"));

        QCOMPARE(main->findChildren<QPushButton *>().size(), 63);
        QCOMPARE(main->findChildren<QSlider *>().size(), 4);
        QCOMPARE(main->findChildren<QGroupBox *>().size(), 6);
        QCOMPARE(fx.widget(QStringLiteral("btn_null4"))->parentWidget()->objectName(), QStringLiteral("groupBox_3"));
        QCOMPARE(fx.widget(QStringLiteral("btn_aux"))->geometry(), QRect(523, 11, 50, 50));
        QCOMPARE(fx.widget(QStringLiteral("btn_cam_meun"))->geometry(), QRect(11, 93, 50, 50));
        QCOMPARE(fx.widget(QStringLiteral("verticalSlider_1"))->size(), QSize(19, 350));
        QCOMPARE(fx.widget(QStringLiteral("widget"))->size(), QSize(136, 133));
        QCOMPARE(fx.widget(QStringLiteral("verticalSlider_4"))->maximumHeight(), QWIDGETSIZE_MAX);
        auto *cameraKeys = w->findChild<QGridLayout *>(QStringLiteral("gridLayout_8"));
        QCOMPARE(cameraKeys->itemAtPosition(0, 3)->widget(), fx.widget(QStringLiteral("btn_3")));
        QCOMPARE(cameraKeys->itemAtPosition(1, 2), nullptr);
        QCOMPARE(w->findChild<QGridLayout *>(QStringLiteral("gridLayout_10"))->itemAtPosition(1, 6)->widget(),
                 fx.widget(QStringLiteral("btn_pgm_bar")));
    }

    // The window's face first (held for its flash), the hub's frame after
    // it; keys without a face step show what the hub signals back.
    void clicks_data()
    {
        HubModelFixture::addClickColumns();
        const auto row = &HubModelFixture::clickRow;
        row("AUX", "btn_aux", {"btn_aux"},
            {face("btn_aux", "Estrin/green/M_AUX.bmp"), face("btn_aux", "Estrin/white/M_AUX.bmp"),
             frame(0xC8, {1})});
        row("effect group 3", "btnGroup3", {"btnGroup3"},
            {face("btnGroup3", "Estrin/green/special_effect/GROUP3/SFX30.bmp"), frame(0x92, {41})});
    }
    void clicks() { fx.runClickRow(QStringLiteral("Estrin")); }

    // Three blank keys and one with the EXIT image: their faces never
    // change and a click does nothing, EXIT's image included.
    void keysWithoutFunction_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("image");
        QTest::newRow("null1") << "btn_null1" << "Estrin/white/NULL.bmp";
        QTest::newRow("null2") << "btn_null2" << "Estrin/white/NULL.bmp";
        QTest::newRow("null3") << "btn_null3" << "Estrin/white/NULL.bmp";
        QTest::newRow("null4") << "btn_null4" << "Estrin/white/EXIT.bmp";
    }
    void keysWithoutFunction()
    {
        QFETCH(QString, object);
        QFETCH(QString, image);
        Estrin *w = open();
        QCOMPARE(fx.faceOf(object), image);
        QVERIFY(fx.widget(object)->styleSheet().endsWith(HubModelProbe::whiteStyle(w)));
        QSignalSpy exits(w, &HubWindow::ExitSignals);
        fx.watch({object});
        fx.click(object);
        fx.reply(status({{18, 2}, {51, 1}}));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(fx.timeline(), QStringList());
        QCOMPARE(exits.count(), 0);
        QVERIFY(w->isVisible());
    }

    // AUX is lit only while it flashes, whatever the hub turned the output
    // to; the hub's flag toggles with each click.
    void auxFlashesEachClick()
    {
        Estrin *w = open();
        fx.watch({QStringLiteral("btn_aux")});
        QElapsedTimer clock;
        clock.start();
        fx.click(QStringLiteral("btn_aux"));
        QVERIFY2(clock.elapsed() >= 300, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(w->hub->auxOn);
        fx.click(QStringLiteral("btn_aux"));
        QVERIFY(fx.waitForSent(2));
        QVERIFY(!w->hub->auxOn);
        const QStringList flash{face("btn_aux", "Estrin/green/M_AUX.bmp"),
                                face("btn_aux", "Estrin/white/M_AUX.bmp")};
        QCOMPARE(fx.timeline(), flash + QStringList{frame(0xC8, {1})} + flash + QStringList{frame(0xC8, {0})});
        // No status byte lights it.
        QVERIFY(fx.applyStatus(status({{118, 1}, {119, 1}})));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_aux")), QStringLiteral("Estrin/white/M_AUX.bmp"));
    }

    // The key lit for 400 ms with the page still closed; then the audio page
    // with one set of controls usable and the other not, the key idle, and
    // only then the hub's frame.
    void audioConfigKeys_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("litImage");
        QTest::addColumn<QString>("idleImage");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("lineUsable");
        QTest::newRow("LINE CFG") << "btn_lnge_cfg" << "Estrin/green/LNGE_CFG.bmp"
                                  << "Estrin/white/LNGE_CFG.bmp" << 0xDC << true;
        QTest::newRow("MIC CFG") << "btn_mic_cfg" << "Estrin/green/MIC_CFG.bmp"
                                 << "Estrin/white/MIC_CFG.bmp" << 0xDD << false;
    }
    void audioConfigKeys()
    {
        QFETCH(QString, object);
        QFETCH(QString, litImage);
        QFETCH(QString, idleImage);
        QFETCH(int, code);
        QFETCH(bool, lineUsable);
        Estrin *w = open();
        AUDIO_PAGE *page = w->audioPage;
        page->setLineControlsEnabled(!lineUsable);
        page->setMicControlsEnabled(lineUsable);
        fx.watch({object});
        QStringList duringFlash;
        QTimer::singleShot(250, this, [&] {
            duringFlash << fx.faceOf(object) << (page->isVisible() ? "page shown" : "page closed")
                        << QString::number(fx.sentFrames().size());
        });
        QElapsedTimer clock;
        clock.start();
        fx.click(object);
        QVERIFY2(clock.elapsed() >= 400, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(duringFlash, (QStringList{litImage, "page closed", "0"}));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.timeline(), (QStringList{WindowFixture::faceEntry(object, litImage),
                                             WindowFixture::faceEntry(object, idleImage),
                                             frame(quint8(code))}));
        QVERIFY(page->isVisible());
        QCOMPARE(lineGainBox(page)->isEnabled(), lineUsable);
        QCOMPARE(micVolumeBox(page)->isEnabled(), !lineUsable);
        QCOMPARE(page->findChild<QComboBox *>()->isEnabled(), !lineUsable);
    }

    // The trailer of every full status drives REC, PAUSE and STREAM, on a
    // model other than 0x53; PAUSE is usable only while recording, and until
    // the first status says otherwise.
    void recordingFromTheTrailer()
    {
        Estrin *w = open();
        QCOMPARE(currentModelId, HubModelFixture::modelEstrin);
        QVERIFY(currentModelId != 0x53);
        QVERIFY(fx.widget(QStringLiteral("btn_pause"))->isEnabled());

        fx.reply(trailerStatus(recording, 0));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QCOMPARE(w->trailer.rec, quint8(1));

        fx.reply(trailerStatus(recordingPaused, streaming));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/green/PAUSE.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/green/STREAM.bmp"));

        fx.reply(trailerStatus(0, streaming));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/white/REC.bmp"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pause")), QStringLiteral("Estrin/white/PAUSE.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_rec"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_stream"))->isEnabled());
        QCOMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/green/STREAM.bmp"));

        fx.reply(trailerStatus(0, 0));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_stream")), QStringLiteral("Estrin/white/STREAM.bmp"));
        QCOMPARE(fx.sentFrames(), QStringList());
    }

    // A trailer is read only where all five bytes lie inside the status
    // block (length word 8 to 1069); past it the rest of the status still
    // applies. Bytes between the datagram's end and the block's read as zero.
    void trailerInsideTheBlockOnly_data()
    {
        QTest::addColumn<int>("lengthWord");
        QTest::addColumn<QString>("recFace");
        QTest::newRow("1069: the block's last bytes, zero") << 1069 << "Estrin/white/REC.bmp";
        QTest::newRow("1070: one past the block") << 1070 << "Estrin/green/REC.bmp";
        QTest::newRow("7: before the block") << 7 << "Estrin/green/REC.bmp";
    }
    void trailerInsideTheBlockOnly()
    {
        QFETCH(int, lengthWord);
        QFETCH(QString, recFace);
        Estrin *w = open();
        w->getDate(trailerStatus(recording, 0));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QByteArray odd = status({{18, 3}});
        odd[2] = char(lengthWord & 0xFF);
        odd[3] = char(lengthWord >> 8);
        w->getDate(odd);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")), QStringLiteral("red/png/3.png"));
        QCOMPARE(fx.faceOf(QStringLiteral("btn_rec")), recFace);
    }

    // A REC click asks for the device's state a second later; the state the
    // device answers with lights REC and makes PAUSE usable.
    void recClickShowsTheDevicesAnswer()
    {
        fx.switcher.setStatus(trailerStatus(0, 0));
        fx.openHubModel(QStringLiteral("Estrin"), true);
        QTRY_VERIFY(!fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        fx.switcher.setStatus(trailerStatus(recording, 0));
        fx.watch({QStringLiteral("btn_rec")});
        fx.click(QStringLiteral("btn_rec"));
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_rec")), QStringLiteral("Estrin/green/REC.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_pause"))->isEnabled());
        QCOMPARE(fx.timeline(), (QStringList{frame(0xB2, {1}), frame(0x0A),
                                             face("btn_rec", "Estrin/green/REC.bmp")}));
    }

    // The audio page shows the device's line gain, mic volume and filter.
    void audioPageFromStatus()
    {
        Estrin *w = open();
        fx.reply(status({{107, 4}, {108, 3}, {109, 25}}));
        QTRY_COMPARE(lineGainBox(w->audioPage)->value(), 12);
        QCOMPARE(micVolumeBox(w->audioPage)->value(), 7);
        QCOMPARE(w->audioPage->findChild<QComboBox *>()->currentIndex(), 3);
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }

    // The window's own strokes: AUTO lit and CUT and AUTO unusable between
    // the lever's ends.
    void leverLocksCutAndAuto()
    {
        open();
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        QCOMPARE(tbar->tickInterval(), 20);
        tbar->setValue(40);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("red/AUTO.bmp"));
        QVERIFY(!fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(!fx.widget(QStringLiteral("btn_auto"))->isEnabled());
        tbar->setValue(127);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_auto")), QStringLiteral("white/AUTO.bmp"));
        QVERIFY(fx.widget(QStringLiteral("btn_cut"))->isEnabled());
        QVERIFY(fx.widget(QStringLiteral("btn_auto"))->isEnabled());
    }

    void grab()
    {
        HubModelWindow *w = open();
        fx.reply(StatusReplyBuilder()
                     .setByte(18, 2).setByte(19, 5).setByte(20, 1).setByte(21, 1).setByte(23, 70)
                     .setByte(26, 40).setByte(28, 90).setByte(29, 2).setByte(52, 1).setByte(88, 1)
                     .setByte(89, 4).setTrailer(recording, streaming, 0, 0, 0)
                     .build());
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_2")), QStringLiteral("red/png/2.png"));
        QVERIFY(GrabSaver::save(w, QStringLiteral("hubmodel/estrin.png")));
    }
};

QTEST_MAIN(TestEstrin)
#include "tst_estrin.moc"
