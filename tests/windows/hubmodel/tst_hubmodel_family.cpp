// The clicks two or more hub model windows share, one row per window and
// case, a test function for the rows of each two windows. The status bytes
// each shows, and a window closed while a key holds its face, are tests of
// their own, run beside these.

#include <QTest>

#include "hubmodelfixture.h"

namespace {

// The clicks whose faces and frames are the same on two or more windows,
// each opened as its own clicks are; a window's other clicks are in its
// test. A row for each case on each of the part's windows.
void clickTable(const QStringList &part)
{
    QTest::addColumn<QString>("window");
    HubModelFixture::addClickColumns();
    const auto clickRows = [&part](const QStringList &windows, const char *name, const char *object,
                                   const QStringList &watched, const QStringList &expected) {
        for (const QString &window : windows) {
            if (part.contains(window))
                QTest::addRow("%s: %s", qPrintable(window), name)
                    << window << QString::fromLatin1(object) << watched << expected;
        }
    };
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

} // namespace

class TestHubModelFamily : public QObject
{
    Q_OBJECT

private:
    HubModelFixture fx;

    void clicks()
    {
        QFETCH(QString, window);
        fx.runClickRow(window);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void lornakNolvix_data() { clickTable({"Lornak", "Nolvix"}); }
    void lornakNolvix() { clicks(); }
    void orvaneMavrel_data() { clickTable({"Orvane", "Mavrel"}); }
    void orvaneMavrel() { clicks(); }
    void estrinGarvik_data() { clickTable({"Estrin", "Garvik"}); }
    void estrinGarvik() { clicks(); }
};

QTEST_MAIN(TestHubModelFamily)
#include "tst_hubmodel_family.moc"
