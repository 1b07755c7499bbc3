// The status bytes every hub model window shows, one row per window and
// case, with nothing sent back: a window built for each row, run beside the
// family's clicks: a test function for the rows of each two windows.

#include <QTest>

#include "hubmodelfixture.h"
#include "onlyfun.h"

namespace {

using Replies = QVector<Bytes>;

// Adds one row to the table of whichever data function is running. The three values are streamed
// in the order addStatusColumns() declares them: window, replies, expected. QTest matches them by
// position and type, so a change to one of the two needs the same change in the other.
void add(const char *window, const char *name, const Replies &replies, const QStringList &expected)
{
    // The window is part of the row's tag, so "Lornak: AFV" and "Nolvix: AFV" stay apart in one
    // table and either can be run alone by its tag.
    QTest::addRow("%s: %s", window, name) << QString::fromLatin1(window) << replies << expected;
}

// Lornak's PGM row, all idle.
QStringList lornakPgmIdle()
{
    const QStringList pgmRow{"btn_pgm_1", "btn_pgm_2", "btn_pgm_3", "btn_pgm_4", "btn_pgm_bar"};
    QStringList idle;
    // The picture's number is the last character of the key's name: btn_pgm_3 gives
    // white/png/3.png. BAR needs its own branch because its name ends in "r", and a two-digit key
    // would need more than right(1).
    for (const QString &b : pgmRow)
        idle << QStringLiteral("face %1=%2").arg(b, b == QLatin1String("btn_pgm_bar")
                                                         ? QStringLiteral("white/BAR.bmp")
                                                         : QStringLiteral("white/png/%1.png").arg(b.right(1)));
    return idle;
}

} // namespace

// Lets QTest store Replies in a column and QFETCH take it out again. The macro specialises a Qt
// template, so it stands outside the unnamed namespace and ahead of the first use.
Q_DECLARE_METATYPE(Replies)

class TestHubModelStatus : public QObject
{
    Q_OBJECT

private:
    // One fixture serves all the rows. It holds the window of the current row, which statusShown()
    // opens and cleanup() closes.
    HubModelFixture fx;

    // Has to run at the start of each data function, before the first add(), because a row can
    // only be filled once its columns exist.
    static void addStatusColumns()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<Replies>("replies");
        QTest::addColumn<QStringList>("expected");
    }

    // Status bytes to faces, faders, pages and flags, the replies applied in
    // order; nothing goes back.
    void statusShown()
    {
        // The names fetched here must equal the column names in addStatusColumns(), since QTest
        // looks them up as text at run time.
        QFETCH(QString, window);
        QFETCH(Replies, replies);
        QFETCH(QStringList, expected);
        HubModelWindow *w = fx.openHubModel(window);
        int applied = 0;
        // Connected before the first reply goes out, so that no signal is missed. The count is
        // what the loop below waits on.
        connect(w->hub, &onlyFun::getDateSignals, this, [&applied] { ++applied; });
        // One read each: of the statuses one read holds, only the newest is
        // applied.
        for (int sent = 1; sent <= replies.size(); ++sent) {
            // The loop counts from 1 so that the number of replies sent can be compared directly
            // with the number applied; the list index is therefore one less.
            fx.reply(status(replies.at(sent - 1)));
            // Holds the next reply back until this one has been applied. Without the wait two
            // replies could arrive in one read, the older would be dropped, and rows that build on
            // an earlier state would test nothing.
            QTRY_COMPARE(applied, sent);
        }
        // The expected list also says what to look up, so a row checks just the keys, pages and
        // flags it names. The comparison is retried until it holds or times out, which allows for
        // faces that change a little after the signal.
        QTRY_COMPARE(fx.probes(expected), expected);
        // Checked last, when the window has settled: showing a status must not make the window
        // send a frame of its own, or device and window could answer each other.
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
    }

private slots:
    // QTest calls this after each row, failed ones included, so no state reaches the next row. A
    // row that needs an earlier state has to create it with a first reply.
    void cleanup() { fx.closeWindow(); }

    // In each pair the first number is the position in the status and the second its value: {18,
    // 3} puts 3 at position 18, which lights PGM 3.
    void lornakNolvix_data()
    {
        addStatusColumns();
        const QStringList pgmIdle = lornakPgmIdle();
        // Value 9 stands for the BAR key, not for a ninth input; position 18 takes it the same
        // way.
        add("Lornak", "PGM 3, PVW BAR", {Bytes{{18, 3}, {19, 9}}}, QStringList{"face btn_pgm_3=red/png/3.png", "face btn_pgm_1=white/png/1.png",
                                                       "face btn_pvw_bar=green/BAR.bmp"});
        // Lornak's row has the inputs 1 to 4 and BAR, so 5 matches no key. The whole row is
        // compared, to show that no neighbouring key lights instead.
        add("Lornak", "PGM 5, an input the model lacks", {Bytes{{18, 5}}}, pgmIdle);
        add("Lornak", "PGM 6", {Bytes{{18, 6}}}, pgmIdle);
        // Value 0 at position 20 is AFV: channel and source keys are locked while MASTER stays
        // usable.
        add("Lornak", "AFV", {Bytes{{20, 0}}}, QStringList{"face btn_afv_mix=green/AFV.bmp", "enabled btn_ch1=no",
                                            "enabled btn_src2=no", "enabled btn_master=yes"});
        // CH2 is sent as 0 between two channels that are on, which shows that positions 21, 24 and
        // 27 each reach their own key.
        add("Lornak", "MIX with CH1 and MASTER on", {Bytes{{20, 1}, {21, 1}, {24, 0}, {27, 1}}}, QStringList{"face btn_afv_mix=white/MIX.bmp", "enabled btn_ch1=yes", "enabled btn_src1=yes",
                           "face btn_ch1=Estrin/green/CH1.bmp", "face btn_ch2=Estrin/white/CH2.bmp",
                           "face btn_master=Estrin/green/MASTER.bmp"});
        // Only the value 1 lights a channel key. A plain test for non-zero would light both keys
        // here.
        add("Lornak", "channel bytes other than 0 and 1", {Bytes{{21, 2}, {27, 0xFF}}}, QStringList{"face btn_ch1=Estrin/white/CH1.bmp",
                                                                         "face btn_master=Estrin/white/MASTER.bmp"});
        add("Lornak", "faders, clamped at 100", {Bytes{{23, 60}, {26, 40}, {28, 200}}}, QStringList{"slider verticalSlider_1=60", "slider verticalSlider_2=40",
                                                               "slider verticalSlider_master=100"});
        add("Lornak", "FADE", {Bytes{{29, 2}}}, QStringList{"face btn_fade=green/FADE.bmp", "face btn_mix=white/MIX.bmp"});
        // Position 29 = 4 selects the effects and 30 gives the active number. Position 30 + n
        // holds the number of group n, and pictures count one lower: 41 at position 34 shows SFX40
        // on group 4, 3 at position 31 shows SFX2 on group 1.
        add("Lornak", "effect of group 4", {Bytes{{29, 4}, {30, 41}, {31, 3}, {34, 41}}}, QStringList{"face btnGroup4=Estrin/green/special_effect/GROUP4/SFX40.bmp",
                           "face btnGroup1=Estrin/white/special_effect/GROUP1/SFX2.bmp",
                           "face btnGroup10=Estrin/white/special_effect/GROUP10/SFX88.bmp"});
        // The rate is counted from 0, so 1 means RATE2.
        add("Lornak", "STILL, RATE2", {Bytes{{51, 1}, {52, 1}}}, QStringList{"face btn_still=green/STILL.bmp", "face btn_rate2=green/RATE2.bmp",
                                                     "face btn_rate1=white/RATE1.bmp"});
        add("Lornak", "STILL byte 2", {Bytes{{51, 2}}}, QStringList{"face btn_still=white/STILL.bmp"});
        add("Lornak", "PIP", {Bytes{{42, 1}}}, QStringList{"face btn_pip=green/PIP.bmp", "page pip=shown"});
        // Both functions are on in the same status, but only one page can be shown: KEY1 wins, and
        // PIP loses its lit face as well as its page.
        add("Lornak", "KEY1 named last", {Bytes{{42, 1}, {68, 1}}}, QStringList{"face btn_key1=Estrin/green/switcher_key1_w.bmp",
                                                        "face btn_pip=white/PIP.bmp", "page luma=shown",
                                                        "page pip=hidden"});
        // Lit and idle camera faces follow different naming patterns, cam_4.bmp against 1.png, so
        // one cannot be had from the other by changing the colour folder.
        add("Lornak", "camera menu on camera 4", {Bytes{{88, 1}, {89, 4}}}, QStringList{"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp", "face btn_4=Estrin/green/cam_4.bmp",
                           "face btn_1=Estrin/white/1.png", "page cam=shown", "enabled btn_1=yes",
                           "enabled btn_z_sub=yes"});
        // For Lornak 2 counts as off: camera 4 stays idle and locked although position 89 names
        // it.
        add("Lornak", "camera menu byte 2", {Bytes{{88, 2}, {89, 4}}}, QStringList{"face btn_cam_meun=Estrin/white/CAM_MEUN.bmp",
                                                           "face btn_4=Estrin/white/4.png", "page cam=hidden",
                                                           "enabled btn_4=no"});
        // An unknown camera number lights no key, yet the menu still opens and its keys become
        // usable.
        add("Lornak", "camera menu on, no camera 7", {Bytes{{88, 1}, {89, 7}}}, QStringList{"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp", "face btn_1=Estrin/white/1.png",
                           "enabled btn_6=yes", "page cam=shown"});
        // The on state is the lowest bit, and 3 & 1 = 1. Comparing the whole byte with 1 would
        // miss it.
        add("Lornak", "HDR and its configuration", {Bytes{{110, 3}}}, QStringList{"face btn_hdr_on=green/HDR_ON.bmp"});
        add("Nolvix", "PGM 5, PVW 6", {Bytes{{18, 5}, {19, 6}}}, QStringList{"face btn_pgm_5=red/png/5.png", "face btn_pvw_6=green/png/6.png",
                                                     "face btn_pvw_1=white/png/1.png"});
        add("Nolvix", "AFV", {Bytes{{20, 0}}}, QStringList{"face btn_afv_mix=green/AFV.bmp", "enabled btn_ch3=no",
                                            "enabled btn_src3=no", "enabled btn_master=yes"});
        // The third channel has its key at position 111 and its fader at 113, away from the block
        // 21 to 28 that serves the other channels.
        add("Nolvix", "MIX with CH3 on", {Bytes{{20, 1}, {111, 1}, {113, 45}}}, QStringList{"face btn_afv_mix=white/MIX.bmp", "enabled btn_ch3=yes", "enabled btn_src3=yes",
                           "face btn_ch3=Orvane/green/CH3.bmp", "slider verticalSlider_3=45"});
        add("Nolvix", "CH3 byte 2", {Bytes{{111, 2}}}, QStringList{"face btn_ch3=Orvane/white/CH3.bmp"});
        add("Nolvix", "camera menu on", {Bytes{{88, 1}, {89, 9}}}, QStringList{"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp", "page cam=shown",
                           "enabled btn_0=yes", "enabled btn_goto_preset=yes", "enabled btn_shift=yes"});
        // SHIFT and the menu key itself stay usable with the menu off; the other camera keys
        // listed are locked.
        add("Nolvix", "camera menu off", {Bytes{{88, 0}, {89, 1}}}, QStringList{"face btn_cam_meun=Estrin/white/CAM_MEUN.bmp", "page cam=hidden",
                           "enabled btn_0=no", "enabled btn_focus_sub=no", "enabled btn_set_preset=no",
                           "enabled btn_shift=yes", "enabled btn_cam_meun=yes"});
        // Differs from value 0 above: the page is hidden but the number keys are not locked.
        add("Nolvix", "camera menu byte 2", {Bytes{{88, 2}}}, QStringList{"page cam=hidden", "enabled btn_5=yes"});
        add("Nolvix", "KEY2", {Bytes{{69, 1}}}, QStringList{"face btn_key2=Nolvix/yellow/CHROMA.bmp",
                                                                "page chroma=shown"});
        // The same rule as for Lornak: position 38 is 30 + 8, and 79 shows SFX78.
        add("Nolvix", "effect of group 8", {Bytes{{29, 4}, {30, 79}, {38, 79}}}, QStringList{"face btnGroup8=Estrin/green/special_effect/GROUP8/SFX78.bmp",
                           "face btnGroup1=Estrin/white/special_effect/GROUP1/SFX1.bmp"});
    }
    // QTest pairs this slot with lornakNolvix_data() by name and calls it once per row. The body
    // is shared, so a change in statusShown() affects all three tables.
    void lornakNolvix() { statusShown(); }

    void orvaneMavrel_data()
    {
        addStatusColumns();
        // With AUX on, the PVW row shows the AUX source from position 119, so 5 lights in yellow
        // and the preview 3 stays idle.
        add("Orvane", "AUX: its source in yellow, the preview ignored", {{{118, 1}, {119, 5}, {19, 3}}},
            {"face btn_aux=Estrin/green/M_AUX.bmp", "face btn_pvw_5=Orvane/yellow/5.bmp",
             "face btn_pvw_3=white/png/3.png", "flag auxMode=yes"});
        add("Orvane", "no AUX: the preview in green, the AUX source ignored", {{{118, 0}, {119, 5}, {19, 3}}},
            {"face btn_aux=Estrin/white/M_AUX.bmp", "face btn_pvw_3=green/png/3.png",
             "face btn_pvw_5=white/png/5.png", "flag auxMode=no"});
        // The second reply offers both a new AUX source and a preview. Neither 7 nor 3 may light,
        // and 5 must stay yellow, because a value other than 0 and 1 leaves the whole AUX state
        // alone.
        add("Orvane", "AUX byte 2 after AUX on: nothing of it changes",
            {{{118, 1}, {119, 5}}, {{118, 2}, {119, 7}, {19, 3}}},
            {"face btn_aux=Estrin/green/M_AUX.bmp", "face btn_pvw_5=Orvane/yellow/5.bmp",
             "face btn_pvw_3=white/png/3.png", "face btn_pvw_7=white/png/7.png", "flag auxMode=yes"});
        // Leaving AUX has to clear the yellow key as well as light the preview. Faces are compared
        // as text, so the double slash in the path counts.
        add("Orvane", "AUX off after AUX on", {{{118, 1}, {119, 5}}, {{118, 0}, {19, 2}}},
            {"face btn_aux=Estrin/white/M_AUX.bmp", "face btn_pvw_2=green//png/2.png",
             "face btn_pvw_5=white/png/5.png"});
        add("Orvane", "PGM 12", {{{18, 12}}}, {"face btn_pgm_12=red/png/12.png", "face btn_pgm_1=white/png/1.png"});
        // PGM 4 is lit first, to show that an input past the twelfth clears the row and does not
        // leave the old key lit.
        add("Orvane", "PGM 13 after PGM 4: the row idle", {{{18, 4}}, {{18, 13}}},
            {"face btn_pgm_4=white/png/4.png", "face btn_pgm_12=white/png/12.png"});
        add("Orvane", "PGM 0", {{{18, 0}}}, {"face btn_pgm_1=white/png/1.png"});
        // Twelve cameras share six keys, and numbers above 6 wrap once: 9 - 6 = 3.
        add("Orvane", "camera menu on camera 9: camera 3", {{{88, 1}, {89, 9}}},
            {"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp", "face btn_cam_p3=Orvane/green/cam_p3.bmp",
             "face btn_cam_p1=Orvane/white/cam_p1.bmp", "page cam=shown", "enabled btn_cam_p1=yes",
             "enabled btn_0=yes", "enabled btn_9=yes", "enabled btn_goto_preset=yes", "enabled btn_grpsw=yes",
             "enabled btn_focus_sub=yes", "enabled btn_z_add=yes"});
        add("Orvane", "camera menu on camera 6", {{{88, 1}, {89, 6}}}, {"face btn_cam_p6=Orvane/green/cam_p6.bmp"});
        // The upper end of the wrap: 12 - 6 = 6. A bare remainder by 6 would give 0 for both
        // camera 6 and camera 12.
        add("Orvane", "camera menu on camera 12", {{{88, 1}, {89, 12}}}, {"face btn_cam_p6=Orvane/green/cam_p6.bmp"});
        // 13 is past the second bank, so no key lights, but the menu counts as on.
        add("Orvane", "camera menu on camera 13: no camera, keys usable", {{{88, 1}, {89, 13}}},
            {"face btn_cam_p1=Orvane/white/cam_p1.bmp", "face btn_cam_p6=Orvane/white/cam_p6.bmp",
             "enabled btn_set_preset=yes", "page cam=shown"});
        // The first reply starts all three blinks (114 SET, 115 CLEAR, 116 GOTO) and the group
        // (117). The second names only the menu and the camera, and switching the menu off has to
        // end them all.
        add("Orvane", "camera menu off stops the blinks and the group",
            {{{88, 1}, {89, 2}, {114, 1}, {115, 1}, {116, 1}, {117, 1}}, {{88, 0}, {89, 2}}},
            {"face btn_cam_meun=Estrin/white/CAM_MEUN.bmp", "face btn_cam_p2=Orvane/white/cam_p2.bmp",
             "flag setPresetBlinking=no", "flag clearPresetBlinking=no", "flag gotoPresetBlinking=no",
             "face btn_set_preset=Orvane/white/SET_PRESET.bmp", "face btn_grpsw=Orvane/white/GRPSW.bmp",
             "flag camGroupOn=no", "enabled btn_cam_p2=no", "enabled btn_7=no", "page cam=hidden"});
        // Unlike Lornak, Orvane ignores the value 2: the menu stays open and the new camera number
        // is not taken either.
        add("Orvane", "camera menu byte 2 changes nothing", {{{88, 1}, {89, 4}}, {{88, 2}, {89, 1}}},
            {"face btn_cam_p4=Orvane/green/cam_p4.bmp", "enabled btn_cam_p1=yes", "page cam=shown"});
        // Each blink has its own flag, so one starting does not stop another.
        add("Orvane", "SET and GOTO blink together", {{{88, 1}, {114, 1}, {116, 1}}},
            {"flag setPresetBlinking=yes", "flag clearPresetBlinking=no", "flag gotoPresetBlinking=yes"});
        add("Orvane", "preset byte 2 changes nothing", {{{88, 1}, {115, 1}}, {{88, 1}, {115, 2}}},
            {"flag clearPresetBlinking=yes"});
        add("Orvane", "group switch on", {{{117, 1}}}, {"face btn_grpsw=Orvane/green/GRPSW.bmp", "flag camGroupOn=yes"});
        add("Orvane", "group byte 2 changes nothing", {{{88, 1}, {117, 1}}, {{88, 1}, {117, 2}}},
            {"face btn_grpsw=Orvane/green/GRPSW.bmp", "flag camGroupOn=yes"});
        add("Orvane", "MIX with CH3 on, its fader", {{{20, 1}, {111, 1}, {113, 70}}},
            {"face btn_ch3=Orvane/green/CH3.bmp", "flag ch3On=yes", "slider verticalSlider_3=70",
             "enabled btn_src3=yes", "enabled btn_ch3=yes"});
        // AFV overrides the channel: CH3 goes off even though position 111 holds 3 and not 0.
        add("Orvane", "AFV puts CH3 off", {{{20, 1}, {111, 1}}, {{20, 0}, {111, 3}}},
            {"face btn_ch3=Orvane/white/CH3.bmp", "flag ch3On=no", "enabled btn_ch3=no",
             "enabled btn_master=yes", "face btn_afv_mix=green/AFV.bmp"});
        // Position 29 = 1 is the MIX transition, so group 3 stays white, but its picture still
        // follows position 33: 36 shows SFX35.
        add("Orvane", "effect group 3 shows its effect number", {{{29, 1}, {33, 36}}},
            {"face btnGroup3=Estrin/white/special_effect/GROUP3/SFX35.bmp", "face btn_mix=green/MIX.bmp"});
        // Negative positions address the trailer. In the first byte 0x02 is recording and 0x10 is
        // paused, so 0x12 is both; 0x04 in the second is streaming.
        add("Orvane", "trailer: recording paused, streaming", {{{-1, 0x12}, {-2, 0x04}}},
            {"face btn_rec=Estrin/green/REC.bmp", "face btn_pause=Estrin/green/PAUSE.bmp",
             "face btn_stream=Estrin/green/STREAM.bmp", "enabled btn_pause=yes", "flag recOn=yes",
             "flag streamOn=yes"});
        // The same byte without 0x10: PAUSE goes white but stays usable, because it depends on
        // recording and not on its own state.
        add("Orvane", "trailer: recording, not paused", {{{-1, 0x02}}},
            {"face btn_rec=Estrin/green/REC.bmp", "face btn_pause=Estrin/white/PAUSE.bmp", "enabled btn_pause=yes"});
        // With recording over, PAUSE is locked too. All three are lit first, so the white faces
        // must come from the second reply.
        add("Orvane", "trailer all off after all on", {{{-1, 0x12}, {-2, 0x04}}, {{-1, 0}}},
            {"face btn_rec=Estrin/white/REC.bmp", "face btn_pause=Estrin/white/PAUSE.bmp",
             "face btn_stream=Estrin/white/STREAM.bmp", "enabled btn_pause=no", "flag recOn=no"});
        add("Mavrel", "PGM 6, PVW 5", {Bytes{{18, 6}, {19, 5}}}, QStringList{"face btn_pgm_6=red/png/6.png", "face btn_pvw_5=green/png/5.png",
                                                     "face btn_pgm_1=white/png/1.png"});
        add("Mavrel", "PGM 7, no such input", {Bytes{{18, 7}}}, QStringList{"face btn_pgm_6=white/png/6.png",
                                                             "face btn_pgm_bar=white/BAR.bmp"});
        add("Mavrel", "AFV", {Bytes{{20, 0}}}, QStringList{"face btn_afv_mix=green/AFV.bmp", "enabled btn_ch3=no",
                                            "enabled btn_src3=no", "enabled btn_master=yes"});
        // Mavrel lights the MIX face in green, where Lornak and Nolvix show it in white.
        add("Mavrel", "MIX with CH2 and MASTER on", {Bytes{{20, 1}, {21, 0}, {24, 1}, {27, 1}}}, QStringList{"face btn_afv_mix=green/MIX.bmp", "enabled btn_ch3=yes", "enabled btn_src3=yes",
                           "face btn_ch2=Mavrel/green/INPUT2.bmp", "face btn_ch1=Mavrel/white/INPUT1.bmp",
                           "face btn_master=Estrin/green/MASTER.bmp"});
        add("Mavrel", "faders", {Bytes{{23, 60}, {26, 40}, {28, 90}}}, QStringList{"slider verticalSlider_1=60", "slider verticalSlider_2=40",
                                               "slider verticalSlider_master=90"});
        add("Mavrel", "RATE3", {Bytes{{52, 2}}}, QStringList{"face btn_rate3=green/RATE3.bmp"});
        add("Mavrel", "camera menu on camera 3", {Bytes{{88, 1}, {89, 3}}}, QStringList{"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp", "face btn_3=Estrin/green/cam_3.bmp",
                           "page cam=shown", "enabled btn_1=yes", "enabled btn_z_add=yes"});
        add("Mavrel", "camera menu byte 2", {Bytes{{88, 2}, {89, 3}}}, QStringList{"face btn_cam_meun=Estrin/white/CAM_MEUN.bmp",
                                                           "page cam=hidden", "enabled btn_3=no"});
        add("Mavrel", "KEY2", {Bytes{{69, 1}}}, QStringList{"face btn_key2=Estrin/green/switcher_key2_w.bmp", "page chroma=shown"});
        // The pattern lights the same KEY2 key as chroma does, so only the page tells the two
        // apart.
        add("Mavrel", "pattern on KEY2", {Bytes{{75, 1}}}, QStringList{"face btn_key2=Estrin/green/switcher_key2_w.bmp",
                                                        "page pattern=shown", "page chroma=hidden"});
    }
    void orvaneMavrel() { statusShown(); }

    // Many Garvik rows first send the opposite state. That way the expected face cannot simply be
    // the one the window opened with.
    void estrinGarvik_data()
    {
        addStatusColumns();
        add("Estrin", "PGM 6, PVW 5", {Bytes{{18, 6}, {19, 5}}}, QStringList{"face btn_pgm_6=red/png/6.png", "face btn_pvw_5=green/png/5.png",
                                                     "face btn_pvw_bar=white/BAR.bmp"});
        add("Estrin", "PGM 7 names no input", {Bytes{{18, 7}}}, QStringList{"face btn_pgm_6=white/png/6.png", "face btn_pgm_1=white/png/1.png",
                                                             "face btn_pgm_bar=white/BAR.bmp"});
        // Rates end at 2, so 3 lights none of them, while 9 is again BAR.
        add("Estrin", "PGM BAR, RATE 3 names none", {Bytes{{18, 9}, {52, 3}}}, QStringList{"face btn_pgm_bar=red/BAR.bmp", "face btn_rate1=white/RATE1.bmp",
                                                                   "face btn_rate3=white/RATE3.bmp"});
        // AFV comes first: CH1 is lit but cannot be clicked.
        add("Estrin", "AFV with CH1 on", {Bytes{{20, 0}, {21, 1}}}, QStringList{"face btn_afv_mix=green/AFV.bmp", "face btn_ch1=Estrin/green/CH1.bmp",
                                                        "enabled btn_ch1=no", "enabled btn_src2=no"});
        add("Estrin", "camera menu on camera 3", {Bytes{{88, 1}, {89, 3}}}, QStringList{"face btn_cam_meun=Estrin/green/CAM_MEUN.bmp",
                                                                "face btn_3=Estrin/green/cam_3.bmp", "enabled btn_z_add=yes"});
        // Garvik has separate AFV and MIX keys, so both are checked: one must go white as the
        // other lights.
        add("Garvik", "AFV", {Bytes{{20, 1}}, Bytes{{20, 0}}}, QStringList{"face btn_audio_afv=green/AFV.bmp", "face btn_audio_mix=white/MIX.bmp",
                                            "enabled btn_src1=no", "enabled btn_src2=no"});
        add("Garvik", "MIX", {Bytes{{20, 0}}, Bytes{{20, 1}}}, QStringList{"face btn_audio_afv=white/AFV.bmp", "face btn_audio_mix=green/MIX.bmp",
                                            "enabled btn_src1=yes", "enabled btn_src2=yes"});
        // The value 2 puts out both faces but leaves the source keys as they were, here locked by
        // the AFV before it.
        add("Garvik", "byte 20 = 2 after AFV", {Bytes{{20, 0}}, Bytes{{20, 2}}}, QStringList{"face btn_audio_afv=white/AFV.bmp", "face btn_audio_mix=white/MIX.bmp",
                           "enabled btn_src1=no", "enabled btn_src2=no"});
        // The counterpart: after MIX the source keys stay usable, so 2 really leaves them alone
        // and does not lock them.
        add("Garvik", "byte 20 = 2 after MIX", {Bytes{{20, 1}}, Bytes{{20, 2}}}, QStringList{"face btn_audio_afv=white/AFV.bmp", "face btn_audio_mix=white/MIX.bmp",
                           "enabled btn_src1=yes"});
        // MUTE is the inverse of MASTER: 0 at position 27 lights it and 1 puts it out.
        add("Garvik", "MASTER off: MUTE lit", {Bytes{{27, 0}}}, QStringList{"face btn_mute=green/MUTE.bmp"});
        add("Garvik", "MASTER on: MUTE idle", {Bytes{{27, 0}}, Bytes{{27, 1}}}, QStringList{"face btn_mute=white/MUTE.bmp"});
        // Neither 0 nor 1, so MUTE keeps the face it had.
        add("Garvik", "byte 27 = 5 after MUTE lit", {Bytes{{27, 0}}, Bytes{{27, 5}}}, QStringList{"face btn_mute=green/MUTE.bmp"});
        add("Garvik", "faders", {Bytes{{23, 60}, {26, 40}, {28, 200}}}, QStringList{"slider verticalSlider_1=60", "slider verticalSlider_2=40",
                                               "slider verticalSlider_master=100"});
        // Input 2 is lit first; an input outside the row must then clear it and light no other
        // key.
        add("Garvik", "PGM 5, an input the model lacks", {Bytes{{18, 2}}, Bytes{{18, 5}}}, QStringList{"face btn_pgm_1=white/png/1.png", "face btn_pgm_2=white/png/2.png",
                           "face btn_pgm_3=white/png/3.png", "face btn_pgm_4=white/png/4.png",
                           "face btn_pgm_bar=white/BAR.bmp"});
        add("Garvik", "PGM BAR", {Bytes{{18, 9}}}, QStringList{"face btn_pgm_bar=red/BAR.bmp", "face btn_pgm_1=white/png/1.png"});
        add("Garvik", "PVW 1", {Bytes{{19, 1}}}, QStringList{"face btn_pvw_1=green//png/1.png"});
        add("Garvik", "STILL, RATE3", {Bytes{{51, 1}, {52, 2}}}, QStringList{"face btn_still=green/STILL.bmp", "face btn_rate3=green/RATE3.bmp"});
        // For Garvik 2 keeps STILL as it was, here lit by the first reply.
        add("Garvik", "STILL byte 2 after STILL on", {Bytes{{51, 1}}, Bytes{{51, 2}}}, QStringList{"face btn_still=green/STILL.bmp"});
        add("Garvik", "POP", {Bytes{{58, 1}}}, QStringList{"face btn_pop=green/pop.bmp", "page pop=shown"});
        // The camera menu is fed to the camera page, which this window never shows.
        add("Garvik", "camera menu on", {Bytes{{88, 1}, {89, 4}}}, QStringList{"page cam=hidden"});
    }
    void estrinGarvik() { statusShown(); }
};

// Supplies main() and runs the slots. The class is defined in this source file, so its moc output
// is included after it; without that include the Q_OBJECT members would have no definition.
QTEST_MAIN(TestHubModelStatus)
#include "tst_hubmodel_status.moc"
