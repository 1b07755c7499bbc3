// Clicks on the edition windows: what the faces do and which frames the test
// switcher receives, in one timeline: a test function for each part, the
// 4K window's front keys, its function keys and the Kel window's keys. What
// clicks do over time is a test of its own.

#include <QTest>

#include "editionfixture.h"
#include "timelineentries.h"

// Each test slot is paired with a _data slot of the same name plus that suffix, which QtTest runs
// first to fill the table. All three test slots share clickRow() as their body, so a new case
// needs a new row and no new code.
class TestEditionClicks : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    EditionWindow *openWindow(const QString &which) { return fx.openEdition(which); }

    // Adds the table's columns; returns what adds a row of the window's
    // clicks, its tag the window and the row's name.
    static auto clickTable(const char *which)
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QStringList>("watched");
        QTest::addColumn<QStringList>("expected");
        // The returned lambda keeps the pointer and not a copy of the text, so which must outlive
        // it; the string literals passed below do. The tag joins both names, as in "4K CUT".
        return [which](const char *name, const char *object, QStringList watched, QStringList expected) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QLatin1String(which), QLatin1String(name))))
                << QString::fromLatin1(which) << object << watched << expected;
        };
    }

    // The window's face first (held for its pulse), the hub's frame after it.
    void clickRow()
    {
        // QFETCH reads from the row QtTest is running at the moment, which is why one body can
        // serve every table here. The column names and types must match those added in
        // clickTable().
        QFETCH(QString, which);
        QFETCH(QString, object);
        QFETCH(QStringList, watched);
        QFETCH(QStringList, expected);
        openWindow(which);
        fx.clickAndCompare(object, watched, expected);
    }

private slots:
    // Runs after each row, a failed one too, so every row starts with a newly opened window and
    // its starting state.
    void cleanup() { fx.closeWindow(); }

    void fourKFront_data()
    {
        const auto row4K = clickTable("4K");
        // A pulsed key gives three entries: the lit face, the default face again, then the frame.
        // The command leaves after the pulse has ended, not at the press.
        row4K("CUT", "btn_cut", {"btn_cut"},
            {face("btn_cut", "4k/red/cut.png"), face("btn_cut", "4k/default/cut.png"), frame(0x83)});
        // The key is watched though no face entry is expected, so a face change would fail the
        // row. With an empty watched list, as for FTB, the row makes no claim about faces.
        row4K("AUTO", "btn_auto", {"btn_auto"}, {frame(0x84)});
        row4K("FTB", "btn_ftb", {}, {frame(0x85)});
        // There is no return to the default face here: the key stays lit after the click.
        row4K("STILL", "btn_still", {"btn_still"}, {face("btn_still", "4k/green/still.png"), frame(0xCF)});
        row4K("SRC1", "btn_src1", {"btn_src1"},
            {face("btn_src1", "4k/green/ch1.png"), face("btn_src1", "4k/default/ch1.png"), frame(0xB9, {1})});
        row4K("SRC2", "btn_src2", {"btn_src2"},
            {face("btn_src2", "4k/green/btn 16.png"), face("btn_src2", "4k/default/btn 16.png"), frame(0xBA, {1})});
        // The parameters are the channel, counted from 0, and its new level. In a new window one
        // step up takes the level from 0 to 5.
        row4K("CH1 VOL+", "btn_ch1_vol_add", {"btn_ch1_vol_add"},
            {face("btn_ch1_vol_add", "4k/green/vol+-1.png"), face("btn_ch1_vol_add", "4k/default/vol+-1.png"),
             frame(0xB8, {0, 5})});
        // The level is already 0 in a new window, so a step down stays there and the frame is
        // still sent.
        row4K("CH1 VOL-", "btn_ch1_vol_sub", {"btn_ch1_vol_sub"},
            {face("btn_ch1_vol_sub", "4k/green/vol--1.png"), face("btn_ch1_vol_sub", "4k/default/vol--1.png"),
             frame(0xB8, {0, 0})});
        row4K("CH2 VOL+", "btn_ch2_vol_add", {}, {frame(0xB8, {1, 5})});
        row4K("CH2 VOL-", "btn_ch2_vol_sub", {}, {frame(0xB8, {1, 0})});
        // PGM 1 is watched as well, and the missing entry for it shows that its face is not set
        // again by this click.
        row4K("PGM 2", "btn_pgm_2", {"btn_pgm_1", "btn_pgm_2"},
            {face("btn_pgm_2", "4k/red/2 big 2.png"), frame(0x80, {2})});
        row4K("PVW BAR", "btn_pvw_bar", {"btn_pvw_bar"},
            {face("btn_pvw_bar", "4k/green/bar big 2.png"), frame(0x81, {9})});
        // The parameter counts from 0: RATE3 sends 2 here, and RATE1 sends 0 in the Kel table.
        row4K("RATE3", "btn_rate3", {"btn_rate3"}, {face("btn_rate3", "4k/green/Rate 3.png"), frame(0xB1, {2})});
        row4K("audio MIX", "btn_audio_mix", {"btn_audio_mix"},
            {face("btn_audio_mix", "4k/green/mix.png"), frame(0xB6, {1})});
        row4K("audio AFV", "btn_audio_afv", {"btn_audio_afv"},
            {face("btn_audio_afv", "4k/green/AFV.png"), frame(0xB6, {0})});
        row4K("MUTE", "btn_mute", {"btn_mute"}, {face("btn_mute", "4k/green/mute.png"), frame(0xD6)});
        row4K("transition MIX", "btn_mix", {"btn_mix"}, {face("btn_mix", "4k/green/mix.png"), frame(0x8D)});
        row4K("transition FADE", "btn_fade", {"btn_fade"}, {face("btn_fade", "4k/green/fade.png"), frame(0x8E)});
        row4K("effect group 1", "btnGroup1", {"btnGroup1"},
            {face("btnGroup1", "4k/green/special_effect/GROUP1/SFX1.png"), frame(0x92, {0x74})});
        // Group 10 lies nine above group 1, 0x74 + 9 = 0x7D, in step with the button numbers.
        row4K("effect group 10", "btnGroup10", {"btnGroup10"},
            {face("btnGroup10", "4k/green/special_effect/GROUP10/SFX88.png"), frame(0x92, {0x7D})});
    }
    void fourKFront() { clickRow(); }

    void fourKFunctions_data()
    {
        const auto row4KFunctions = clickTable("4K");
        // The frame carries 11, the code SetDialog reports to the host for its first RESO press;
        // that panel itself sends the list position, 1, under the same command.
        row4KFunctions("F1", "btn_F1", {"btn_F1"},
            {face("btn_F1", "4k/green/F1.png"), face("btn_F1", "4k/default/F1.png"), frame(0xA3, {11})});
        row4KFunctions("F2", "btn_F2", {"btn_F2"},
            {face("btn_F2", "4k/green/F2.png"), face("btn_F2", "4k/default/F2.png"), frame(0xAF, {1})});
        row4KFunctions("F3", "btn_F3", {"btn_F3"},
            {face("btn_F3", "4k/green/F3.png"), face("btn_F3", "4k/default/F3.png"), frame(0xDD)});
        row4KFunctions("F7", "btn_F7", {"btn_F7"},
            {face("btn_F7", "4k/green/f7.png"), face("btn_F7", "4k/default/f7.png"), frame(0xE0, {2})});
        row4KFunctions("F8", "btn_F8", {"btn_F8"}, {face("btn_F8", "4k/green/f8.png"), frame(0xDF, {1})});
        // These keys must do nothing at all: no face change and no frame. The object name doubles
        // as the row name.
        for (const char *key : {"btn_F4", "btn_F5", "btn_F6", "btn_F9"})
            row4KFunctions(key, key, {key}, {});
        // The order is reversed for this key and the three after it: the frame goes out first and
        // the face follows, without a pulse.
        row4KFunctions("PIP", "btn_pip", {"btn_pip"}, {frame(0x86, {1}), face("btn_pip", "4k/green/pip.png")});
        row4KFunctions("POP", "btn_pop", {"btn_pop"}, {frame(0xA7, {1}), face("btn_pop", "4k/green/pop.png")});
        row4KFunctions("luma key", "btn_key1", {"btn_key1"}, {frame(0x8B, {1}), face("btn_key1", "4k/green/luma.png")});
        row4KFunctions("chroma key", "btn_key2", {"btn_key2"},
                       {frame(0x8C, {1}), face("btn_key2", "4k/green/chroma.png")});
        // Press and release send before the click pulses the face.
        row4KFunctions("colour bar", "btn_key_pattern", {"btn_key_pattern"},
            {frame(0x6B, {1}), frame(0x6B, {0}), face("btn_key_pattern", "4k/green/pattern.png"),
             face("btn_key_pattern", "4k/default/pattern.png")});
        // One click gives two frames, 1 for the press and 0 for the release. The arrow keys below
        // differ from it in the first parameter alone.
        row4KFunctions("menu", "btn_menu", {"btn_menu"}, {frame(0xD9, {0x6B, 1}), frame(0xD9, {0x6B, 0})});
        row4KFunctions("up", "btn_up", {}, {frame(0xD9, {0x41, 1}), frame(0xD9, {0x41, 0})});
        row4KFunctions("down", "btn_down", {}, {frame(0xD9, {0x42, 1}), frame(0xD9, {0x42, 0})});
        row4KFunctions("left", "btn_left", {}, {frame(0xD9, {0x6C, 1}), frame(0xD9, {0x6C, 0})});
        row4KFunctions("right", "btn_right", {}, {frame(0xD9, {0x6D, 1}), frame(0xD9, {0x6D, 0})});
    }
    void fourKFunctions() { clickRow(); }

    void kel_data()
    {
        const auto rowKel = clickTable("Kel");
        rowKel("CUT", "btn_cut", {"btn_cut"},
            {face("btn_cut", "Kel/red/cut.png"), face("btn_cut", "Kel/default/cut.png"), frame(0x83)});
        rowKel("AUTO", "btn_auto", {}, {frame(0x84)});
        rowKel("FTB", "btn_ftb", {}, {frame(0x85)});
        rowKel("STILL", "btn_still", {"btn_still"}, {face("btn_still", "Kel/green/still.png"), frame(0xCF)});
        // The first click sends 3 here, where the 4K window sends 1, so the starting values belong
        // to each window and cannot be copied between the tables.
        rowKel("SRC1", "btn_src1", {"btn_src1"},
            {face("btn_src1", "Kel/green/CH1.png"), face("btn_src1", "Kel/default/CH1.png"), frame(0xB9, {3})});
        rowKel("SRC2", "btn_src2", {"btn_src2"},
            {face("btn_src2", "Kel/green/CH2.png"), face("btn_src2", "Kel/default/CH2.png"), frame(0xBA, {3})});
        rowKel("CH2 VOL+", "btn_ch2_vol_add", {"btn_ch2_vol_add"},
            {face("btn_ch2_vol_add", "Kel/green/vol+.png"), face("btn_ch2_vol_add", "Kel/default/vol+.png"),
             frame(0xB8, {1, 5})});
        rowKel("PGM 2", "btn_pgm_2", {"btn_pgm_2"}, {face("btn_pgm_2", "Kel/red/1 big 2.png"), frame(0x80, {2})});
        rowKel("PVW BAR", "btn_pvw_bar", {"btn_pvw_bar"},
            {face("btn_pvw_bar", "Kel/green/1 bar.png"), frame(0x81, {9})});
        rowKel("RATE1", "btn_rate1", {"btn_rate1"}, {face("btn_rate1", "Kel/green/Rate 1.png"), frame(0xB1, {0})});
        rowKel("audio AFV", "btn_audio_afv", {"btn_audio_afv"},
            {face("btn_audio_afv", "Kel/green/AFV-6.png"), frame(0xB6, {0})});
        // The hub lights the button before its frame; the window's own slot
        // then finds the row as it should be and sets no face again.
        rowKel("transition FADE", "btn_fade", {"btn_mix", "btn_fade"},
            {face("btn_fade", "Kel/green/AFV-1.png"), frame(0x8E)});
        rowKel("effect group 1", "btnGroup1", {"btnGroup1"},
            {face("btnGroup1", "Kel/green/AFV-4.png"), frame(0x92, {37})});
        // Group 4 sends 39, two above group 1 and not three, so a Kel effect number cannot be
        // worked out from the button number.
        rowKel("effect group 4", "btnGroup4", {"btnGroup4"},
            {face("btnGroup4", "Kel/green/AFV-3.png"), frame(0x92, {39})});
        rowKel("F1", "btn_F1", {"btn_F1"},
            {face("btn_F1", "Kel/green/F1.png"), face("btn_F1", "Kel/default/F1.png"), frame(0xA3, {11})});
        rowKel("F2", "btn_F2", {}, {frame(0xAF, {1})});
        // The same key name does not mean the same command: this F3 sends what MUTE sends on the
        // 4K window, and F8 below sends what F3 sends there.
        rowKel("F3", "btn_F3", {"btn_F3"}, {face("btn_F3", "Kel/green/F3.png"), frame(0xD6)});
        // Recording and streaming: the command, then after a second the
        // status request; the faces wait for the device.
        rowKel("F4", "btn_F4", {"btn_F4"}, {frame(0xB2, {1}), frame(0x0A)});
        // In a new window nothing is being recorded, so the click must leave the timeline empty.
        rowKel("F5 while not recording", "btn_F5", {"btn_F5"}, {});
        rowKel("F6", "btn_F6", {"btn_F6"}, {frame(0x87, {1}), frame(0x0A)});
        rowKel("F7 before the device named a keyer", "btn_F7", {"btn_F7"}, {});
        rowKel("F8", "btn_F8", {"btn_F8"},
            {face("btn_F8", "Kel/green/F8.png"), face("btn_F8", "Kel/default/F8.png"), frame(0xDD)});
        rowKel("PIP", "btn_pip", {"btn_pip"}, {frame(0x86, {1}), face("btn_pip", "Kel/green/PIP.png")});
        rowKel("menu", "btn_menu", {}, {frame(0xD9, {0x6B, 1}), frame(0xD9, {0x6B, 0})});
        rowKel("left", "btn_left", {}, {frame(0xD9, {0x6C, 1}), frame(0xD9, {0x6C, 0})});
    }
    void kel() { clickRow(); }
};

QTEST_MAIN(TestEditionClicks)
#include "tst_edition_clicks.moc"
