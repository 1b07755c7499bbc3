#include "nolvix.h"
#include "ui_nolvix.h"

#include <QSlider>
#include <QTimer>
#include <iterator>

#include "formchild.h"
#include "onlyfun.h"

namespace {

using Style = HubModelWindow::FaceStyle;

// Every face: the idle rule (white frame style) and the lit one.
const HubModelWindow::FaceRule nolvixFaces[] = {
    {"btn_pgm_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/red/png/1.png);}", Style::Red, 0},
    {"btn_pgm_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/red/png/2.png);}", Style::Red, 0},
    {"btn_pgm_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/red/png/3.png);}", Style::Red, 0},
    {"btn_pgm_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/red/png/4.png);}", Style::Red, 0},
    {"btn_pgm_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/red/png/5.png);}", Style::Red, 0},
    {"btn_pgm_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/red/png/6.png);}", Style::Red, 0},
    {"btn_pgm_bar", "QPushButton{image:url(:/images/white/BAR.bmp);}", "QPushButton{image:url(:/images/red/BAR.bmp);}", Style::Red, 0},
    {"btn_pvw_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/green//png/1.png);}", Style::Green, 0},
    {"btn_pvw_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/green//png/2.png);}", Style::Green, 0},
    {"btn_pvw_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/green/png/3.png);}", Style::Green, 0},
    {"btn_pvw_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/green/png/4.png);}", Style::Green, 0},
    {"btn_pvw_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/green/png/5.png);}", Style::Green, 0},
    {"btn_pvw_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/green/png/6.png);}", Style::Green, 0},
    {"btn_pvw_bar", "QPushButton{image:url(:/images/white/BAR.bmp);}", "QPushButton{image:url(:/images/green/BAR.bmp);}", Style::Green, 0},
    {"btn_rate1", "QPushButton{image:url(:/images/white/RATE1.bmp);}", "QPushButton{image:url(:/images/green/RATE1.bmp);}", Style::Green, 0},
    {"btn_rate2", "QPushButton{image:url(:/images/white/RATE2.bmp);}", "QPushButton{image:url(:/images/green/RATE2.bmp);}", Style::Green, 0},
    {"btn_rate3", "QPushButton{image:url(:/images/white/RATE3.bmp);}", "QPushButton{image:url(:/images/green/RATE3.bmp);}", Style::Green, 0},
    {"btn_cut", "QPushButton{image:url(:/images/white/CUT.bmp);}", "QPushButton{image:url(:/images/red/CUT.bmp);}", Style::Red, 0},
    {"btn_auto", "QPushButton{image:url(:/images/white/AUTO.bmp);}", "QPushButton{image:url(:/images/red/AUTO.bmp);}", Style::Red, 0},
    {"btn_ftb", "QPushButton{image:url(:/images/white/FTB.bmp);}", "QPushButton{image:url(:/images/red/FTB.bmp);}", Style::Red, 0},
    {"btn_mix", "QPushButton{image:url(:/images/white/MIX.bmp);}", "QPushButton{image:url(:/images/green/MIX.bmp);}", Style::Green, 0},
    {"btn_fade", "QPushButton{image:url(:/images/white/FADE.bmp);}", "QPushButton{image:url(:/images/green/FADE.bmp);}", Style::Green, 0},
    {"btnGroup1", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP1/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP1/SFX%1.bmp);}", Style::Green, 1},
    {"btnGroup2", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP2/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP2/SFX%1.bmp);}", Style::Green, 2},
    {"btnGroup3", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP3/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP3/SFX%1.bmp);}", Style::Green, 3},
    {"btnGroup4", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP4/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP4/SFX%1.bmp);}", Style::Green, 4},
    {"btnGroup5", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP5/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP5/SFX%1.bmp);}", Style::Green, 5},
    {"btnGroup6", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP6/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP6/SFX%1.bmp);}", Style::Green, 6},
    {"btnGroup7", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP7/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP7/SFX%1.bmp);}", Style::Green, 7},
    {"btnGroup8", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP8/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP8/SFX%1.bmp);}", Style::Green, 8},
    {"btnGroup9", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP9/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP9/SFX%1.bmp);}", Style::Green, 9},
    {"btnGroup10", "QPushButton{image:url(:/images/Estrin/white/special_effect/GROUP10/SFX%1.bmp);}", "QPushButton{image:url(:/images/Estrin/green/special_effect/GROUP10/SFX%1.bmp);}", Style::Green, 10},
    {"btn_pip", "QPushButton{image: url(:/images/white/PIP.bmp)}", "QPushButton{image: url(:/images/Nolvix/yellow/PIP.bmp)}", Style::Yellow, 0},
    {"btn_pop", "QPushButton{image:url(:/images/white/POP.bmp);}", "QPushButton{image:url(:/images/Nolvix/yellow/POP.bmp);}", Style::Yellow, 0},
    {"btn_key1", "QPushButton{image: url(:/images/Estrin/white/switcher_key1_w.bmp)}", "QPushButton{image: url(:/images/Nolvix/yellow/LUMA.bmp)}", Style::Yellow, 0},
    {"btn_key2", "QPushButton{image: url(:/images/Estrin/white/switcher_key2_w.bmp)}", "QPushButton{image: url(:/images/Nolvix/yellow/CHROMA.bmp)}", Style::Yellow, 0},
    {"btn_key3", "QPushButton{image: url(:/images/Estrin/white/switcher_key3_w.bmp)}", "QPushButton{image: url(:/images/Nolvix/yellow/PATTERN.bmp)}", Style::Yellow, 0},
    {"btn_shift", "QPushButton{image:url(:/images/Orvane/white/SHIFT.bmp);}", "QPushButton{image:url(:/images/Nolvix/yellow/SHIFT.bmp);}", Style::Yellow, 0},
    {"btn_pgm_Still", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", "QPushButton{image: url(:/images/Mavrel/red/STILL.bmp)}", Style::Red, 0},
    {"btn_pvw_Still", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", "QPushButton{image: url(:/images/Nolvix/green/STILL.bmp)}", Style::Green, 0},
    {"btn_ch1", "QPushButton{image:url(:/images/Estrin/white/CH1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/CH1.bmp)}", Style::Green, 0},
    {"btn_ch2", "QPushButton{image:url(:/images/Estrin/white/CH2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/CH2.bmp)}", Style::Green, 0},
    {"btn_ch3", "QPushButton{image:url(:/images/Orvane/white/CH3.bmp)}", "QPushButton{image:url(:/images/Orvane/green/CH3.bmp)}", Style::Green, 0},
    {"btn_master", "QPushButton{image:url(:/images/Estrin/white/MASTER.bmp)}", "QPushButton{image:url(:/images/Estrin/green/MASTER.bmp)}", Style::Green, 0},
    {"btn_src1", "QPushButton{image:url(:/images/Estrin/white/SRC1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC1.bmp)}", Style::Green, 0},
    {"btn_src2", "QPushButton{image:url(:/images/Estrin/white/SRC2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC2.bmp)}", Style::Green, 0},
    {"btn_src3", "QPushButton{image:url(:/images/Mavrel/white/SRC3.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/SRC3.bmp)}", Style::Green, 0},
    // Idle shows MIX, lit AFV.
    {"btn_afv_mix", "QPushButton{image: url(:/images/white/MIX.bmp)}", "QPushButton{image: url(:/images/green/AFV.bmp)}", Style::Green, 0},
    {"btn_0", "QPushButton{image:url(:/images/Orvane/white/cal_0.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_0.bmp);}", Style::Green, 0},
    {"btn_1", "QPushButton{image:url(:/images/Orvane/white/cal_1.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_1.bmp);}", Style::Green, 0},
    {"btn_2", "QPushButton{image:url(:/images/Orvane/white/cal_2.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_2.bmp);}", Style::Green, 0},
    {"btn_3", "QPushButton{image:url(:/images/Orvane/white/cal_3.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_3.bmp);}", Style::Green, 0},
    {"btn_4", "QPushButton{image:url(:/images/Orvane/white/cal_4.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_4.bmp);}", Style::Green, 0},
    {"btn_5", "QPushButton{image:url(:/images/Orvane/white/cal_5.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_5.bmp);}", Style::Green, 0},
    {"btn_6", "QPushButton{image:url(:/images/Orvane/white/cal_6.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_6.bmp);}", Style::Green, 0},
    {"btn_7", "QPushButton{image:url(:/images/Orvane/white/cal_7.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_7.bmp);}", Style::Green, 0},
    {"btn_8", "QPushButton{image:url(:/images/Orvane/white/cal_8.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_8.bmp);}", Style::Green, 0},
    {"btn_9", "QPushButton{image:url(:/images/Orvane/white/cal_9.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cal_9.bmp);}", Style::Green, 0},
    {"btn_cam", "QPushButton{image: url(:/images/Nolvix/white/CAM.bmp)}", "QPushButton{image: url(:/images/Nolvix/green/CAM.bmp)}", Style::Green, 0},
    {"btn_enter", "QPushButton{image: url(:/images/Nolvix/white/ENTER.bmp)}", "QPushButton{image: url(:/images/Nolvix/green/ENTER.bmp)}", Style::Green, 0},
    {"btn_set_preset", "QPushButton{image:url(:/images/Orvane/white/SET_PRESET.bmp);}", "QPushButton{image:url(:/images/Orvane/green/SET_PRESET.bmp);}", Style::Green, 0},
    {"btn_goto_preset", "QPushButton{image:url(:/images/Orvane/white/GOTO_PRESET.bmp);}", "QPushButton{image:url(:/images/Orvane/green/GOTO_PRESET.bmp);}", Style::Green, 0},
    {"btn_z_add", "QPushButton{image:url(:/images/Estrin/white/Z+.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z+.bmp);}", Style::Green, 0},
    {"btn_z_sub", "QPushButton{image:url(:/images/Estrin/white/Z-.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z-.bmp);}", Style::Green, 0},
    {"btn_focus_add", "QPushButton{image:url(:/images/Orvane/white/F+.bmp);}", "QPushButton{image:url(:/images/Orvane/green/F+.bmp);}", Style::Green, 0},
    {"btn_focus_sub", "QPushButton{image:url(:/images/Orvane/white/F-.bmp);}", "QPushButton{image:url(:/images/Orvane/green/F-.bmp);}", Style::Green, 0},
    {"btn_cam_meun", "QPushButton{image: url(:/images/Estrin/white/CAM_MEUN.bmp)}", "QPushButton{image: url(:/images/Estrin/green/CAM_MEUN.bmp)}", Style::Green, 0},
    {"btn_rec", "QPushButton{image: url(:/images/Estrin/white/REC.bmp)}", "QPushButton{image: url(:/images/Estrin/green/REC.bmp)}", Style::Green, 0},
    {"btn_pause", "QPushButton{image: url(:/images/Estrin/white/PAUSE.bmp)}", "QPushButton{image: url(:/images/Estrin/green/PAUSE.bmp)}", Style::Green, 0},
    {"btnPrv", "QPushButton{image: url(:/images/Mavrel/white/PRE.bmp)}", "QPushButton{image: url(:/images/Mavrel/green/PRE.bmp)}", Style::Green, 0},
    {"btnNext", "QPushButton{image: url(:/images/Mavrel/white/NEXT.bmp)}", "QPushButton{image: url(:/images/Mavrel/green/NEXT.bmp)}", Style::Green, 0},
    {"btnPlay_Pause", "QPushButton{image: url(:/images/Mavrel/white/PLAY_PAUSE.bmp)}", "QPushButton{image: url(:/images/Mavrel/green/PLAY_PAUSE.bmp)}", Style::Green, 0},
    {"btnSSD_EXIT", "QPushButton{image: url(:/images/Mavrel/white/SSD.bmp)}", "QPushButton{image: url(:/images/Mavrel/green/SSD.bmp)}", Style::Green, 0},
    {"btnUSB_EXIT", "QPushButton{image: url(:/images/Mavrel/white/USB.bmp)}", "QPushButton{image: url(:/images/Mavrel/green/USB.bmp)}", Style::Green, 0},
};

// PVW 3..6 under SHIFT: their idle rule and the yellow one.
const struct {
    int input;
    const char *object;
    const char *idleRule;
    const char *shiftRule;
} shiftFaceRules[] = {
    {3, "btn_pvw_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/Orvane/yellow/3.bmp);}"},
    {4, "btn_pvw_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/Orvane/yellow/4.bmp);}"},
    {5, "btn_pvw_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/Orvane/yellow/5.bmp);}"},
    {6, "btn_pvw_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/Orvane/yellow/6.bmp);}"},
};
const int firstShiftInput = 3;
const int lastShiftInput = 6;
const int shiftFlashMs = 200;

using namespace PressColumns;

// Every key: its face (held lit for a pulse, or the face step), then the
// hub's command. Keys without a face step show what the hub signals back.
// A preset key sends on its press and its release; its flash follows the
// release (the click comes after it).
const KeyPress nolvixKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT, FaceFirst},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO, FaceFirst},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB, FaceFirst},
    {"btn_pgm_Still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL_PGM, FaceFirst},
    {"btn_pvw_Still", Clicked, 0, faceStep(&Nolvix::on_btn_pvw_Still_clicked), &onlyFun::m_on_SendCMD_STILL_PVW, FaceFirst},
    {"btn_ch1", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch1_clicked), &onlyFun::m_on_SendCMD_CH1, FaceFirst},
    {"btn_ch2", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch2_clicked), &onlyFun::m_on_SendCMD_CH2, FaceFirst},
    {"btn_ch3", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch3_clicked), &onlyFun::m_on_SendCMD_CH3, FaceFirst},
    {"btn_master", Clicked, 0, faceStep(&HubModelWindow::on_btn_master_clicked), &onlyFun::m_on_SendCMD_MASTER, FaceFirst},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1, FaceFirst},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2, FaceFirst},
    {"btn_src3", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC3, FaceFirst},
    {"btn_afv_mix", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_MIXorAFV_Toggle, FaceFirst},
    {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC, FaceFirst},
    {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause, FaceFirst},
    {"btnPlay_Pause", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_PLAY_PAUSE, FaceFirst},
    {"btnPrv", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_PRE, FaceFirst},
    {"btnNext", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_NEXT, FaceFirst},
    {"btnUSB_EXIT", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC_SET_USB, FaceFirst},
    {"btnSSD_EXIT", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC_SET_SSD, FaceFirst},
    {"btn_cam_meun", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_MENU, FaceFirst},
    {"btn_z_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_add_pressed), &onlyFun::m_on_SendCMD_Zadd_pressed, FaceFirst},
    {"btn_z_add", Released, 0, faceStep(&HubModelWindow::on_btn_z_add_released), &onlyFun::m_on_SendCMD_Zadd_released, FaceFirst},
    {"btn_z_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_sub_pressed), &onlyFun::m_on_SendCMD_Zsub_pressed, FaceFirst},
    {"btn_z_sub", Released, 0, faceStep(&HubModelWindow::on_btn_z_sub_released), &onlyFun::m_on_SendCMD_Zsub_released, FaceFirst},
    {"btn_focus_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_add_pressed), &onlyFun::m_on_SendCMD_FOCUS_INC_pressed, FaceFirst},
    {"btn_focus_add", Released, 0, faceStep(&HubModelWindow::on_btn_focus_add_released), &onlyFun::m_on_SendCMD_FOCUS_INC_released, FaceFirst},
    {"btn_focus_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_sub_pressed), &onlyFun::m_on_SendCMD_FOCUS_DEC_pressed, FaceFirst},
    {"btn_focus_sub", Released, 0, faceStep(&HubModelWindow::on_btn_focus_sub_released), &onlyFun::m_on_SendCMD_FOCUS_DEC_released, FaceFirst},
    {"btn_cam", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_NUMBER_CAM, FaceFirst},
    {"btn_enter", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_NUMBER_MON, FaceFirst},
    {"btn_set_preset", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Set_preset_pressed, FaceFirst},
    {"btn_set_preset", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Set_preset_released, FaceFirst},
    {"btn_set_preset", Clicked, 200, nullptr, nullptr, FaceFirst},
    {"btn_goto_preset", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Goto_preset_pressed, FaceFirst},
    {"btn_goto_preset", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Goto_preset_released, FaceFirst},
    {"btn_goto_preset", Clicked, 200, nullptr, nullptr, FaceFirst},
    // SHIFT only changes what the PVW row shows.
    {"btn_shift", Clicked, 0, faceStep(&Nolvix::on_btn_shift_clicked), nullptr, FaceFirst},
};

const GroupPress nolvixGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM, FaceFirst},
    {&HubWindow::pvwGroup, selectStep(&Nolvix::m_on_btnGrp_PVW_clicked), &onlyFun::m_on_SendCMD_PVW, FaceFirst},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE, FaceFirst},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function, FaceFirst},
    {static_cast<QButtonGroup *HubWindow::*>(&HubModelWindow::keypadGroup),
     selectStep(&HubModelWindow::m_on_btnGrp_Cal_clicked), &onlyFun::m_on_SendCMD_NUMBER_KEY, FaceFirst},
};

const SliderLink nolvixSliders[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_3", &onlyFun::m_on_SendCMD_AudioFader_CH3},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

const ButtonId pgmRow[] = {{"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4},
                           {"btn_pgm_5", 5}, {"btn_pgm_6", 6}, {"btn_pgm_bar", 9}};
const ButtonId pvwRow[] = {{"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4},
                           {"btn_pvw_5", 5}, {"btn_pvw_6", 6}, {"btn_pvw_bar", 9}};
const ButtonId keypad[] = {{"btn_0", 0}, {"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4},
                           {"btn_5", 5}, {"btn_6", 6}, {"btn_7", 7}, {"btn_8", 8}, {"btn_9", 9}};
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5}};

const int effectGroups = 10;
const int tbarTickInterval = 20;

const uint8_t noStorage = 0;
const uint8_t usbStorage = 1;
const uint8_t ssdStorage = 2;

const HubWindow::ReaderProfile nolvixReader = {true, HubWindow::TrailerRule::Never, 0};

} // namespace

Nolvix::Nolvix(QWidget *parent)
    : HubModelWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, nolvixReader), ui(new Ui::Nolvix)
{
    ui->setupUi(this);
    stillKey = QStringLiteral("btn_pgm_Still");
    // The hub's AUTO signal only lights AUTO here.
    autoLocksCutAndAuto = false;
    createPages(true, "widget");
    initTimersAndStyles(true, nolvixFaces, int(std::size(nolvixFaces)));
    initShiftFlash();
    setAudioKeys({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
                  QStringLiteral("btn_src1"), QStringLiteral("btn_src2"), QStringLiteral("btn_src3")});
    showIdleFaces();
    setupWindow({QStringLiteral("label_a_bus"), QStringLiteral("label_b_bus")},
                {QStringLiteral("groupBox_audio"), QStringLiteral("groupBox_transition_type"),
                 QStringLiteral("groupBoxMutilFunction"), QStringLiteral("groupBoxMenu"),
                 QStringLiteral("groupBoxRATE")},
                {QStringLiteral("groupBoxCAMERA"), QStringLiteral("groupBox_function")});
    initTransGroup(effectGroups);
    initRowGroups(pgmRow, int(std::size(pgmRow)), pvwRow, int(std::size(pvwRow)));
    initAudioSliders({QStringLiteral("verticalSlider_1"), QStringLiteral("verticalSlider_2"),
                      QStringLiteral("verticalSlider_3"), QStringLiteral("verticalSlider_master")});
    initTBar(tbarTickInterval);
    initRateGroup();
    initFunctionGroup(functionKeys, int(std::size(functionKeys)));
    // The camera keys stay usable until the device first reports its
    // camera menu.
    setCameraKeys({QStringLiteral("btn_0"), QStringLiteral("btn_1"), QStringLiteral("btn_2"),
                   QStringLiteral("btn_3"), QStringLiteral("btn_4"), QStringLiteral("btn_5"),
                   QStringLiteral("btn_6"), QStringLiteral("btn_7"), QStringLiteral("btn_8"),
                   QStringLiteral("btn_9"), QStringLiteral("btn_z_add"), QStringLiteral("btn_z_sub"),
                   QStringLiteral("btn_focus_add"), QStringLiteral("btn_focus_sub"),
                   QStringLiteral("btn_cam"), QStringLiteral("btn_enter"),
                   QStringLiteral("btn_set_preset"), QStringLiteral("btn_goto_preset")});
    initKeypadGroup(keypad, int(std::size(keypad)));
    connectSignals();
}

Nolvix::~Nolvix()
{
    delete ui;
}

void Nolvix::initShiftFlash()
{
    for (const auto &rule : shiftFaceRules) {
        const int input = rule.input;
        shiftFaces.insert(input, ButtonFace(formChild<QWidget>(this, QLatin1String(rule.object)),
                                            QLatin1String(rule.idleRule) + whiteStyle,
                                            QLatin1String(rule.shiftRule) + yellowStyle));
        auto *end = new QTimer(this);
        end->setSingleShot(true);
        end->setInterval(shiftFlashMs);
        connect(end, &QTimer::timeout, this, [this, input] { endShiftFlash(uint8_t(input)); });
        shiftFlashEnds.insert(input, end);
    }
}

void Nolvix::showIdleFaces()
{
    showIdle({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
              QStringLiteral("btn_master"), QStringLiteral("btn_src1"), QStringLiteral("btn_src2"),
              QStringLiteral("btn_src3")});
    setAfvMixEnable(false);
    showIdle(transitionKeys(effectGroups));
    showIdle({QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btn_key3"), QStringLiteral("btn_ftb"),
              QStringLiteral("btn_pgm_Still"), QStringLiteral("btn_pvw_Still"),
              QStringLiteral("btn_cam_meun"), QStringLiteral("btn_z_add"), QStringLiteral("btn_z_sub"),
              QStringLiteral("btn_shift"), QStringLiteral("btn_rec"), QStringLiteral("btn_pause"),
              QStringLiteral("btnPlay_Pause"), QStringLiteral("btnPrv"), QStringLiteral("btnNext"),
              QStringLiteral("btnSSD_EXIT"), QStringLiteral("btnUSB_EXIT"),
              QStringLiteral("btn_focus_add"), QStringLiteral("btn_focus_sub"), QStringLiteral("btn_cam"),
              QStringLiteral("btn_enter"), QStringLiteral("btn_set_preset"),
              QStringLiteral("btn_goto_preset")});
}

void Nolvix::connectSignals()
{
    connectSliders(nolvixSliders, int(std::size(nolvixSliders)));
    connectKeys(nolvixKeys, int(std::size(nolvixKeys)));
    connectGroups(nolvixGroups, int(std::size(nolvixGroups)));
    connectAudioModeAndCamera();
    // No STREAM key: the stream signal is left unconnected.
    connectRecordingFaces(false);
    connectTransitionsAndFunctions();
    connectRepliesAndExit();
}

// ---- SHIFT and the PVW row ------------------------------------------------------

void Nolvix::on_btn_shift_clicked()
{
    shiftOn = !shiftOn;
    showFace(QStringLiteral("btn_shift"), shiftOn);
}

bool Nolvix::flashesUnderShift(uint8_t idx)
{
    return idx >= firstShiftInput && idx <= lastShiftInput;
}

void Nolvix::startShiftFlash(uint8_t idx)
{
    shiftFaces.value(idx).show(true);
}

void Nolvix::endShiftFlash(uint8_t idx)
{
    const ButtonFace face = shiftFaces.value(idx);
    if (face.widget()->styleSheet() == face.sheet(true))
        face.show(false);
}

void Nolvix::m_on_btnGrp_PVW_clicked(uint8_t idx)
{
    if (!shiftOn) {
        setPVWStyle(idx);
        return;
    }
    if (!flashesUnderShift(idx))
        return;
    startShiftFlash(idx);
    if (holdFor(shiftFlashMs))
        endShiftFlash(idx);
}

void Nolvix::applyBuses(const StatusFrame &s)
{
    setPGMStyle(s.pgm());
    if (!shiftOn) {
        setPVWStyle(s.pvw());
        return;
    }
    if (!flashesUnderShift(s.pvw()))
        return;
    // The flash's end is left to a timer: the reader goes on at once.
    startShiftFlash(s.pvw());
    shiftFlashEnds.value(s.pvw())->start();
}

// ---- STILL keys -------------------------------------------------------------------

void Nolvix::on_btn_pvw_Still_clicked()
{
    setPvwStillState(pvwStillOn ? 0 : 1);
}

void Nolvix::setPvwStillState(uint8_t state)
{
    if (state > 1)
        return;
    pvwStillOn = state == 1;
    showFace(QStringLiteral("btn_pvw_Still"), pvwStillOn);
}

// ---- storage lamps ----------------------------------------------------------------

void Nolvix::setStorageLamps(uint8_t v)
{
    if (v != noStorage && v != usbStorage && v != ssdStorage)
        return;
    showFace(QStringLiteral("btnUSB_EXIT"), v == usbStorage);
    showFace(QStringLiteral("btnSSD_EXIT"), v == ssdStorage);
}

// ---- full-status reader -----------------------------------------------------------

void Nolvix::applyAfterRate(const StatusFrame &s)
{
    // PGM STILL took the whole of byte 51; PVW STILL is its high four bits.
    setPvwStillState(s.secondStill());
}

void Nolvix::applyTail(const StatusFrame &s)
{
    applyCh3(s);
    hub->update_GROUP_Style(s.camGroupOn());
    setStorageLamps(s.storageMedium());
}
