// The cases every hub model window has, one row per window and case: the
// clicks two or more windows share, and a window closed while a key holds
// its face, which then sends nothing more. The status bytes each shows are
// a test of their own, run beside these.

#include <QPointer>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "hubmodelfixture.h"
#include "lastturnclose.h"

namespace {

// One click row for each of the windows.
void clickRows(const QStringList &windows, const char *name, const char *object, const QStringList &watched,
               const QStringList &expected)
{
    for (const QString &window : windows)
        QTest::addRow("%s: %s", qPrintable(window), name) << window << QString::fromLatin1(object) << watched
                                                          << expected;
}

} // namespace

class TestHubModelFamily : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

    // The clicks whose faces and frames are the same on two or more
    // windows, each opened as its own clicks are; a window's other clicks
    // are in its test.
    void clicks_data()
    {
        QTest::addColumn<QString>("window");
        HubModelFixture::addClickColumns();
        clickRows({"Lornak", "Orvane", "Mavrel", "Estrin", "Garvik"}, "CUT", "btn_cut", {"btn_cut"},
                  {face("btn_cut", "red/CUT.bmp"), face("btn_cut", "white/CUT.bmp"), frame(0x83)});
        clickRows({"Lornak", "Nolvix", "Garvik"}, "AUTO", "btn_auto", {"btn_auto"}, {frame(0x84)});
        clickRows({"Lornak", "Garvik"}, "FTB", "btn_ftb", {"btn_ftb"}, {frame(0x85)});
        clickRows({"Lornak", "Estrin"}, "CH2", "btn_ch2", {"btn_ch2"},
                  {face("btn_ch2", "Estrin/green/CH2.bmp"), frame(0xB3, {1})});
        clickRows({"Lornak", "Estrin"}, "SRC2", "btn_src2", {"btn_src2"},
                  {face("btn_src2", "Estrin/green/SRC2.bmp"), face("btn_src2", "Estrin/white/SRC2.bmp"),
                   frame(0xBA, {1})});
        clickRows({"Lornak", "Mavrel", "Estrin", "Garvik"}, "PGM BAR", "btn_pgm_bar", {"btn_pgm_bar"},
                  {face("btn_pgm_bar", "red/BAR.bmp"), frame(0x80, {9})});
        clickRows({"Lornak", "Garvik"}, "PVW BAR", "btn_pvw_bar", {"btn_pvw_bar"},
                  {face("btn_pvw_bar", "green/BAR.bmp"), frame(0x81, {9})});
        clickRows({"Lornak", "Garvik"}, "transition FADE", "btn_fade", {"btn_fade"},
                  {face("btn_fade", "green/FADE.bmp"), frame(0x8E)});
        clickRows({"Lornak", "Mavrel", "Garvik"}, "KEY2", "btn_key2", {"btn_key2"},
                  {frame(0x8C, {1}), face("btn_key2", "Estrin/green/switcher_key2_w.bmp")});
        clickRows({"Lornak", "Estrin"}, "KEY3", "btn_key3", {"btn_key3"},
                  {frame(0xDA, {1}), face("btn_key3", "Estrin/green/switcher_key3_w.bmp")});
        clickRows({"Lornak", "Mavrel", "Estrin"}, "AFV/MIX", "btn_afv_mix", {"btn_afv_mix"},
                  {face("btn_afv_mix", "green/AFV.bmp"), frame(0xB6, {0})});
        clickRows({"Lornak", "Estrin"}, "CAM MENU", "btn_cam_meun", {"btn_cam_meun", "btn_1"},
                  {face("btn_cam_meun", "Estrin/green/CAM_MEUN.bmp"), face("btn_1", "Estrin/green/cam_1.bmp"),
                   frame(0x70, {1})});
        clickRows({"Lornak", "Estrin"}, "camera 2 while the camera menu is off", "btn_2", {"btn_2"}, {});
        clickRows({"Nolvix", "Mavrel", "Estrin"}, "PGM 6", "btn_pgm_6", {"btn_pgm_6"},
                  {face("btn_pgm_6", "red/png/6.png"), frame(0x80, {6})});
        clickRows({"Nolvix", "Mavrel", "Estrin"}, "PVW 5", "btn_pvw_5", {"btn_pvw_5"},
                  {face("btn_pvw_5", "green/png/5.png"), frame(0x81, {5})});
        clickRows({"Nolvix", "Orvane", "Mavrel", "Estrin", "Garvik"}, "PVW 2", "btn_pvw_2", {"btn_pvw_2"},
                  {face("btn_pvw_2", "green//png/2.png"), frame(0x81, {2})});
        clickRows({"Nolvix", "Orvane"}, "CH3", "btn_ch3", {"btn_ch3"},
                  {face("btn_ch3", "Orvane/green/CH3.bmp"), frame(0xB3, {2})});
        clickRows({"Nolvix", "Mavrel"}, "SRC3", "btn_src3", {"btn_src3"},
                  {face("btn_src3", "Mavrel/green/SRC3.bmp"), face("btn_src3", "Mavrel/white/SRC3.bmp"),
                   frame(0xBB, {1})});
        clickRows({"Nolvix", "Orvane"}, "keypad 0", "btn_0", {"btn_0"},
                  {face("btn_0", "Orvane/green/cal_0.bmp"), face("btn_0", "Orvane/white/cal_0.bmp"),
                   frame(0x7C, {0})});
        // The plain STILL command, without a bus.
        clickRows({"Orvane", "Estrin", "Garvik"}, "STILL", "btn_still", {"btn_still"},
                  {face("btn_still", "green/STILL.bmp"), frame(0xCF)});
        // REC and STREAM ask for the device's state a second after their
        // command; their faces follow that state only.
        clickRows({"Orvane", "Estrin", "Garvik"}, "REC", "btn_rec", {"btn_rec", "btn_pause"},
                  {frame(0xB2, {1}), frame(0x0A)});
        clickRows({"Orvane", "Estrin", "Garvik"}, "STREAM", "btn_stream", {"btn_stream"},
                  {frame(0x87, {1}), frame(0x0A)});
        clickRows({"Mavrel", "Estrin"}, "RATE2", "btn_rate2", {"btn_rate2"},
                  {face("btn_rate2", "green/RATE2.bmp"), frame(0xB1, {1})});
        clickRows({"Estrin", "Garvik"}, "PAUSE while not recording", "btn_pause", {"btn_pause"}, {});
    }
    void clicks()
    {
        QFETCH(QString, window);
        fx.runClickRow(window);
    }

    // A window closed (or deleted outright) while a key holds its face: the
    // deletion waits for the hold when it can, and the key's command is not
    // sent.
    void closedWhileFaceHeld_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Bytes>("opening");   // the status it opens on; none: opened bare
        QTest::addColumn<QStringList>("ready"); // keys the opening status makes usable
        QTest::addColumn<QString>("first");   // a key clicked before
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("closeAfterMs");
        // 0: closed closeAfterMs into the hold; else closed in the last turn
        // of a hold that long, in the pass that ends it.
        QTest::addColumn<int>("lastTurnOfMs");
        QTest::addColumn<bool>("outright");
        QTest::addColumn<bool>("checkedAfterClick"); // whether the window still lives then
        QTest::addColumn<bool>("audioPageGoes");
        const Bytes mix{{20, 1}};
        const Bytes ready{{20, 1}, {88, 1}, {89, 1}};
        QTest::newRow("Lornak: CUT, disposed of") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 80 << 0 << false << true << false;
        QTest::newRow("Lornak: SRC1, disposed of") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_src1" << 80 << 0 << false << true << false;
        QTest::newRow("Lornak: CUT, deleted outright") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 80 << 0 << true << true << false;
        QTest::newRow("Lornak: CUT, disposed of in the last turn") << "Lornak" << mix << QStringList{"btn_ch1"}
            << "" << "btn_cut" << 0 << 300 << false << true << false;
        QTest::newRow("Nolvix: keypad 7") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_7" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: PVW 4 under SHIFT") << "Nolvix" << Bytes{} << QStringList()
            << "btn_shift" << "btn_pvw_4" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: CAM") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_cam" << 80 << 0 << false << true << false;
        QTest::newRow("Nolvix: CAM, disposed of in the last turn") << "Nolvix" << Bytes{} << QStringList()
            << "" << "btn_cam" << 0 << 200 << false << true << false;
        QTest::newRow("Orvane: keypad 3, disposed of") << "Orvane" << ready << QStringList{"btn_ch3", "btn_0"}
            << "" << "btn_3" << 80 << 0 << false << true << false;
        QTest::newRow("Orvane: keypad 3, deleted outright") << "Orvane" << ready << QStringList{"btn_ch3", "btn_0"}
            << "" << "btn_3" << 80 << 0 << true << true << false;
        // MIC CFG's flash: the audio page goes with the window.
        QTest::newRow("Garvik: MIC CFG, disposed of") << "Garvik" << Bytes{} << QStringList()
            << "" << "btn_mic_cfg" << 150 << 0 << false << false << true;
    }
    void closedWhileFaceHeld()
    {
        QFETCH(QString, window);
        QFETCH(Bytes, opening);
        QFETCH(QStringList, ready);
        QFETCH(QString, first);
        QFETCH(QString, object);
        QFETCH(int, closeAfterMs);
        QFETCH(int, lastTurnOfMs);
        QFETCH(bool, outright);
        QFETCH(bool, checkedAfterClick);
        QFETCH(bool, audioPageGoes);
        HubModelWindow *w = opening.isEmpty() ? fx.openHubModel(window)
                                              : fx.openOnStatus(window, opening, ready);
        QPointer<AUDIO_PAGE> page;
        if (audioPageGoes)
            page = w->audioPage;
        if (!first.isEmpty())
            fx.click(first);
        const auto dispose = [w] {
            w->close();
            w->deleteLater();
        };
        if (outright)
            QTimer::singleShot(closeAfterMs, w, [w] { delete w; });
        else
            LastTurnClose::arm(w, lastTurnOfMs, closeAfterMs, dispose);
        fx.click(object);
        if (checkedAfterClick)
            QCOMPARE(fx.window.isNull(), outright);
        QTRY_VERIFY(fx.window.isNull());
        if (audioPageGoes)
            QVERIFY(page.isNull());
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }
};

QTEST_MAIN(TestHubModelFamily)
#include "tst_hubmodel_family.moc"
