#include "orvane.h"
#include "ui_orvane.h"

#include <QAbstractButton>
#include <QTimer>
#include <iterator>

#include "cam_page.h"
#include "formchild.h"
#include "onlyfun.h"

namespace {

using Style = HubModelWindow::FaceStyle;

// Every face: the idle rule (white frame style) and the lit one.
const HubModelWindow::FaceRule orvaneFaces[] = {
    {"btn_pgm_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/red/png/1.png);}", Style::Red, 0},
    {"btn_pgm_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/red/png/2.png);}", Style::Red, 0},
    {"btn_pgm_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/red/png/3.png);}", Style::Red, 0},
    {"btn_pgm_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/red/png/4.png);}", Style::Red, 0},
    {"btn_pgm_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/red/png/5.png);}", Style::Red, 0},
    {"btn_pgm_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/red/png/6.png);}", Style::Red, 0},
    {"btn_pgm_7", "QPushButton{image:url(:/images/white/png/7.png);}", "QPushButton{image:url(:/images/red/png/7.png);}", Style::Red, 0},
    {"btn_pgm_8", "QPushButton{image:url(:/images/white/png/8.png);}", "QPushButton{image:url(:/images/red/png/8.png);}", Style::Red, 0},
    {"btn_pgm_9", "QPushButton{image:url(:/images/white/png/9.png);}", "QPushButton{image:url(:/images/red/png/9.png);}", Style::Red, 0},
    {"btn_pgm_10", "QPushButton{image:url(:/images/white/png/10.png);}", "QPushButton{image:url(:/images/red/png/10.png);}", Style::Red, 0},
    {"btn_pgm_11", "QPushButton{image:url(:/images/white/png/11.png);}", "QPushButton{image:url(:/images/red/png/11.png);}", Style::Red, 0},
    {"btn_pgm_12", "QPushButton{image:url(:/images/white/png/12.png);}", "QPushButton{image:url(:/images/red/png/12.png);}", Style::Red, 0},
    {"btn_pvw_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/green//png/1.png);}", Style::Green, 0},
    {"btn_pvw_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/green//png/2.png);}", Style::Green, 0},
    {"btn_pvw_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/green/png/3.png);}", Style::Green, 0},
    {"btn_pvw_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/green/png/4.png);}", Style::Green, 0},
    {"btn_pvw_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/green/png/5.png);}", Style::Green, 0},
    {"btn_pvw_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/green/png/6.png);}", Style::Green, 0},
    {"btn_pvw_7", "QPushButton{image:url(:/images/white/png/7.png);}", "QPushButton{image:url(:/images/green/png/7.png);}", Style::Green, 0},
    {"btn_pvw_8", "QPushButton{image:url(:/images/white/png/8.png);}", "QPushButton{image:url(:/images/green/png/8.png);}", Style::Green, 0},
    {"btn_pvw_9", "QPushButton{image:url(:/images/white/png/9.png);}", "QPushButton{image:url(:/images/green/png/9.png);}", Style::Green, 0},
    {"btn_pvw_10", "QPushButton{image:url(:/images/white/png/10.png);}", "QPushButton{image:url(:/images/green/png/10.png);}", Style::Green, 0},
    {"btn_pvw_11", "QPushButton{image:url(:/images/white/png/11.png);}", "QPushButton{image:url(:/images/green/png/11.png);}", Style::Green, 0},
    {"btn_pvw_12", "QPushButton{image:url(:/images/white/png/12.png);}", "QPushButton{image:url(:/images/green/png/12.png);}", Style::Green, 0},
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
    {"btn_pip", "QPushButton{image: url(:/images/white/PIP.bmp)}", "QPushButton{image: url(:/images/green/PIP.bmp)}", Style::Green, 0},
    {"btn_pop", "QPushButton{image:url(:/images/white/POP.bmp);}", "QPushButton{image:url(:/images/green/pop.bmp);}", Style::Green, 0},
    {"btn_key1", "QPushButton{image: url(:/images/Estrin/white/switcher_key1_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key1_w.bmp)}", Style::Green, 0},
    {"btn_key2", "QPushButton{image: url(:/images/Estrin/white/switcher_key2_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key2_w.bmp)}", Style::Green, 0},
    {"btn_key3", "QPushButton{image: url(:/images/Estrin/white/switcher_key3_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key3_w.bmp)}", Style::Green, 0},
    {"btn_still", "QPushButton{image: url(:/images/white/STILL.bmp)}", "QPushButton{image: url(:/images/green/STILL.bmp)}", Style::Green, 0},
    {"btn_ch1", "QPushButton{image:url(:/images/Estrin/white/CH1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/CH1.bmp)}", Style::Green, 0},
    {"btn_ch2", "QPushButton{image:url(:/images/Estrin/white/CH2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/CH2.bmp)}", Style::Green, 0},
    {"btn_ch3", "QPushButton{image:url(:/images/Orvane/white/CH3.bmp)}", "QPushButton{image:url(:/images/Orvane/green/CH3.bmp)}", Style::Green, 0},
    {"btn_master", "QPushButton{image:url(:/images/Estrin/white/MASTER.bmp)}", "QPushButton{image:url(:/images/Estrin/green/MASTER.bmp)}", Style::Green, 0},
    {"btn_src1", "QPushButton{image:url(:/images/Estrin/white/SRC1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC1.bmp)}", Style::Green, 0},
    {"btn_src2", "QPushButton{image:url(:/images/Estrin/white/SRC2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC2.bmp)}", Style::Green, 0},
    {"btn_src3", "QPushButton{image:url(:/images/Mavrel/white/SRC3.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/SRC3.bmp)}", Style::Green, 0},
    // Idle shows MIX, lit AFV.
    {"btn_afv_mix", "QPushButton{image: url(:/images/white/MIX.bmp)}", "QPushButton{image: url(:/images/green/AFV.bmp)}", Style::Green, 0},
    {"btn_rec", "QPushButton{image: url(:/images/Estrin/white/REC.bmp)}", "QPushButton{image: url(:/images/Estrin/green/REC.bmp)}", Style::Green, 0},
    {"btn_pause", "QPushButton{image: url(:/images/Estrin/white/PAUSE.bmp)}", "QPushButton{image: url(:/images/Estrin/green/PAUSE.bmp)}", Style::Green, 0},
    {"btn_stream", "QPushButton{image: url(:/images/Estrin/white/STREAM.bmp)}", "QPushButton{image: url(:/images/Estrin/green/STREAM.bmp)}", Style::Green, 0},
    {"btn_aux", "QPushButton{image: url(:/images/Estrin/white/M_AUX.bmp)}", "QPushButton{image: url(:/images/Estrin/green/M_AUX.bmp)}", Style::Green, 0},
    {"btn_cam_meun", "QPushButton{image: url(:/images/Estrin/white/CAM_MEUN.bmp)}", "QPushButton{image: url(:/images/Estrin/green/CAM_MEUN.bmp)}", Style::Green, 0},
    {"btn_z_add", "QPushButton{image:url(:/images/Estrin/white/Z+.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z+.bmp);}", Style::Green, 0},
    {"btn_z_sub", "QPushButton{image:url(:/images/Estrin/white/Z-.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z-.bmp);}", Style::Green, 0},
    {"btn_focus_add", "QPushButton{image:url(:/images/Orvane/white/F+.bmp);}", "QPushButton{image:url(:/images/Orvane/green/F+.bmp);}", Style::Green, 0},
    {"btn_focus_sub", "QPushButton{image:url(:/images/Orvane/white/F-.bmp);}", "QPushButton{image:url(:/images/Orvane/green/F-.bmp);}", Style::Green, 0},
    {"btn_grpsw", "QPushButton{image:url(:/images/Orvane/white/GRPSW.bmp);}", "QPushButton{image:url(:/images/Orvane/green/GRPSW.bmp);}", Style::Green, 0},
    {"btn_set_preset", "QPushButton{image:url(:/images/Orvane/white/SET_PRESET.bmp);}", "QPushButton{image:url(:/images/Orvane/green/SET_PRESET.bmp);}", Style::Green, 0},
    {"btn_clear_preset", "QPushButton{image:url(:/images/Orvane/white/CLEAR_PRESET.bmp);}", "QPushButton{image:url(:/images/Orvane/green/CLEAR_PRESET.bmp);}", Style::Green, 0},
    {"btn_goto_preset", "QPushButton{image:url(:/images/Orvane/white/GOTO_PRESET.bmp);}", "QPushButton{image:url(:/images/Orvane/green/GOTO_PRESET.bmp);}", Style::Green, 0},
    // The camera and keypad keys: idle rules end ")}", lit rules ");}".
    {"btn_cam_p1", "QPushButton{image:url(:/images/Orvane/white/cam_p1.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p1.bmp);}", Style::Green, 0},
    {"btn_cam_p2", "QPushButton{image:url(:/images/Orvane/white/cam_p2.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p2.bmp);}", Style::Green, 0},
    {"btn_cam_p3", "QPushButton{image:url(:/images/Orvane/white/cam_p3.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p3.bmp);}", Style::Green, 0},
    {"btn_cam_p4", "QPushButton{image:url(:/images/Orvane/white/cam_p4.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p4.bmp);}", Style::Green, 0},
    {"btn_cam_p5", "QPushButton{image:url(:/images/Orvane/white/cam_p5.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p5.bmp);}", Style::Green, 0},
    {"btn_cam_p6", "QPushButton{image:url(:/images/Orvane/white/cam_p6.bmp)}", "QPushButton{image:url(:/images/Orvane/green/cam_p6.bmp);}", Style::Green, 0},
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
    // Faces only: these three keys do nothing, so they are never lit.
    {"btn_speed", "QPushButton{image:url(:/images/Orvane/white/SPEED.bmp);}", "QPushButton{image:url(:/images/Orvane/green/SPEED.bmp);}", Style::Green, 0},
    {"btn_menu", "QPushButton{image:url(:/images/Orvane/white/MENU.bmp);}", "QPushButton{image:url(:/images/Orvane/green/MENU.bmp);}", Style::Green, 0},
    {"btn_shift", "QPushButton{image:url(:/images/Orvane/white/SHIFT.bmp);}", "QPushButton{image:url(:/images/Orvane/green/SHIFT.bmp);}", Style::Green, 0},
};

// The PVW keys' faces while the auxiliary output is on: idle as ever, lit
// in yellow.
const struct {
    const char *object;
    const char *idleRule;
    const char *auxRule;
} auxPvwFaces[] = {
    {"btn_pvw_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/Orvane/yellow/1.bmp);}"},
    {"btn_pvw_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/Orvane/yellow/2.bmp);}"},
    {"btn_pvw_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/Orvane/yellow/3.bmp);}"},
    {"btn_pvw_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/Orvane/yellow/4.bmp);}"},
    {"btn_pvw_5", "QPushButton{image:url(:/images/white/png/5.png);}", "QPushButton{image:url(:/images/Orvane/yellow/5.bmp);}"},
    {"btn_pvw_6", "QPushButton{image:url(:/images/white/png/6.png);}", "QPushButton{image:url(:/images/Orvane/yellow/6.bmp);}"},
    {"btn_pvw_7", "QPushButton{image:url(:/images/white/png/7.png);}", "QPushButton{image:url(:/images/Orvane/yellow/7.bmp);}"},
    {"btn_pvw_8", "QPushButton{image:url(:/images/white/png/8.png);}", "QPushButton{image:url(:/images/Orvane/yellow/8.bmp);}"},
    {"btn_pvw_9", "QPushButton{image:url(:/images/white/png/9.png);}", "QPushButton{image:url(:/images/Orvane/yellow/9.bmp);}"},
    {"btn_pvw_10", "QPushButton{image:url(:/images/white/png/10.png);}", "QPushButton{image:url(:/images/Orvane/yellow/10.bmp);}"},
    {"btn_pvw_11", "QPushButton{image:url(:/images/white/png/11.png);}", "QPushButton{image:url(:/images/Orvane/yellow/11.bmp);}"},
    {"btn_pvw_12", "QPushButton{image:url(:/images/white/png/12.png);}", "QPushButton{image:url(:/images/Orvane/yellow/12.bmp);}"},
};

using namespace PressColumns;

// Every key: its face (held lit for a pulse, or the face step), then the
// hub's command. Keys without a face step show what the hub signals back.
// SPEED, MENU and SHIFT do nothing.
const KeyPress orvaneKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT, FaceFirst},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1, FaceFirst},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2, FaceFirst},
    {"btn_src3", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC3, FaceFirst},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB, FaceFirst},
    {"btn_still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL, FaceFirst},
    {"btn_ch1", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch1_clicked), &onlyFun::m_on_SendCMD_CH1, FaceFirst},
    {"btn_ch2", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch2_clicked), &onlyFun::m_on_SendCMD_CH2, FaceFirst},
    {"btn_ch3", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch3_clicked), &onlyFun::m_on_SendCMD_CH3, FaceFirst},
    {"btn_master", Clicked, 0, faceStep(&HubModelWindow::on_btn_master_clicked), &onlyFun::m_on_SendCMD_MASTER, FaceFirst},
    {"btn_afv_mix", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_MIXorAFV_Toggle, FaceFirst},
    {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC, FaceFirst},
    {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause, FaceFirst},
    {"btn_stream", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP, FaceFirst},
    {"btn_aux", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUX, FaceFirst},
    {"btn_cam_meun", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_MENU, FaceFirst},
    {"btn_z_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_add_pressed), &onlyFun::m_on_SendCMD_Zadd_pressed, FaceFirst},
    {"btn_z_add", Released, 0, faceStep(&HubModelWindow::on_btn_z_add_released), &onlyFun::m_on_SendCMD_Zadd_released, FaceFirst},
    {"btn_z_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_sub_pressed), &onlyFun::m_on_SendCMD_Zsub_pressed, FaceFirst},
    {"btn_z_sub", Released, 0, faceStep(&HubModelWindow::on_btn_z_sub_released), &onlyFun::m_on_SendCMD_Zsub_released, FaceFirst},
    {"btn_focus_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_add_pressed), &onlyFun::m_on_SendCMD_FOCUS_INC_pressed, FaceFirst},
    {"btn_focus_add", Released, 0, faceStep(&HubModelWindow::on_btn_focus_add_released), &onlyFun::m_on_SendCMD_FOCUS_INC_released, FaceFirst},
    {"btn_focus_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_sub_pressed), &onlyFun::m_on_SendCMD_FOCUS_DEC_pressed, FaceFirst},
    {"btn_focus_sub", Released, 0, faceStep(&HubModelWindow::on_btn_focus_sub_released), &onlyFun::m_on_SendCMD_FOCUS_DEC_released, FaceFirst},
    {"btn_grpsw", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_GROUP, FaceFirst},
    {"btn_set_preset", Clicked, 0, faceStep(&Orvane::on_btn_set_preset_clicked), &onlyFun::m_on_SendCMD_Set_preset, FaceFirst},
    {"btn_clear_preset", Clicked, 0, faceStep(&Orvane::on_btn_clear_preset_clicked), &onlyFun::m_on_SendCMD_Clear_preset, FaceFirst},
    {"btn_goto_preset", Clicked, 0, faceStep(&Orvane::on_btn_goto_preset_clicked), &onlyFun::m_on_SendCMD_Goto_preset, FaceFirst},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO, FaceFirst},
};

const GroupPress orvaneGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM, FaceFirst},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW, FaceFirst},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE, FaceFirst},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function, FaceFirst},
    {&HubWindow::camGroup, selectStep(&HubModelWindow::m_on_btnGrp_Cam_clicked), &onlyFun::m_on_SendCMD_CAM, FaceFirst},
    {static_cast<QButtonGroup *HubWindow::*>(&HubModelWindow::keypadGroup),
     selectStep(&HubModelWindow::m_on_btnGrp_Cal_clicked), &onlyFun::m_on_SendCMD_NUMBER_KEY, FaceFirst},
};

const SliderLink orvaneSliders[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_3", &onlyFun::m_on_SendCMD_AudioFader_CH3},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

const ButtonId pgmRow[] = {{"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4},
                           {"btn_pgm_5", 5}, {"btn_pgm_6", 6}, {"btn_pgm_7", 7}, {"btn_pgm_8", 8},
                           {"btn_pgm_9", 9}, {"btn_pgm_10", 10}, {"btn_pgm_11", 11}, {"btn_pgm_12", 12}};
const ButtonId pvwRow[] = {{"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4},
                           {"btn_pvw_5", 5}, {"btn_pvw_6", 6}, {"btn_pvw_7", 7}, {"btn_pvw_8", 8},
                           {"btn_pvw_9", 9}, {"btn_pvw_10", 10}, {"btn_pvw_11", 11}, {"btn_pvw_12", 12}};
const ButtonId cameraRow[] = {{"btn_cam_p1", 1}, {"btn_cam_p2", 2}, {"btn_cam_p3", 3},
                              {"btn_cam_p4", 4}, {"btn_cam_p5", 5}, {"btn_cam_p6", 6}};
const ButtonId keypad[] = {{"btn_0", 0}, {"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4},
                           {"btn_5", 5}, {"btn_6", 6}, {"btn_7", 7}, {"btn_8", 8}, {"btn_9", 9}};
// The keys the camera menu makes usable, and unusable, together.
const char *const cameraMenuKeys[] = {
    "btn_cam_p1", "btn_cam_p2", "btn_cam_p3", "btn_cam_p4", "btn_cam_p5", "btn_cam_p6",
    "btn_z_add", "btn_z_sub", "btn_focus_add", "btn_focus_sub", "btn_grpsw",
    "btn_0", "btn_1", "btn_2", "btn_3", "btn_4", "btn_5", "btn_6", "btn_7", "btn_8", "btn_9",
    "btn_set_preset", "btn_clear_preset", "btn_goto_preset",
};
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5}};

const int effectGroups = 10;
const int leverTickInterval = 20;
const int presetBlinkMs = 400;
// The camera menu numbers cameras 1 to 12; the second six share the keys.
const uint8_t menuCameraKeys = 6;
const uint8_t menuCameraCount = 12;

const HubWindow::ReaderProfile orvaneReader = {false, HubWindow::TrailerRule::Always, 0};

} // namespace

Orvane::Orvane(QWidget *parent)
    : HubModelWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, orvaneReader), ui(new Ui::Orvane)
{
    ui->setupUi(this);
    createPages(true, "widget_2");
    camPage->hideZoomRow();
    initTimersAndStyles(true, orvaneFaces, int(std::size(orvaneFaces)));
    createPresetTimers();
    addAuxFaces();
    setAudioKeys({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
                  QStringLiteral("btn_src1"), QStringLiteral("btn_src2"), QStringLiteral("btn_src3")});
    showIdleFaces();
    setupWindow({QStringLiteral("label_a_bus"), QStringLiteral("label_b_bus")},
                {QStringLiteral("groupBox_audio")}, {});
    initTransGroup(effectGroups);
    initRowGroups(pgmRow, int(std::size(pgmRow)), pvwRow, int(std::size(pvwRow)));
    initAudioSliders({QStringLiteral("verticalSlider_1"), QStringLiteral("verticalSlider_2"),
                      QStringLiteral("verticalSlider_3"), QStringLiteral("verticalSlider_master")});
    initTBar(leverTickInterval);
    initRateGroup();
    initKeypadGroup(keypad, int(std::size(keypad)));
    QStringList cameraKeys;
    for (const char *key : cameraMenuKeys)
        cameraKeys << QLatin1String(key);
    initCamGroup(cameraRow, int(std::size(cameraRow)), cameraKeys);
    setCamStyle(0);
    initFunctionGroup(functionKeys, int(std::size(functionKeys)));
    connectSignals();
}

Orvane::~Orvane()
{
    delete ui;
}

void Orvane::createPresetTimers()
{
    setPresetTimer = new QTimer(this);
    clearPresetTimer = new QTimer(this);
    gotoPresetTimer = new QTimer(this);
    connect(setPresetTimer, &QTimer::timeout, this, &Orvane::onSetPresetTick);
    connect(clearPresetTimer, &QTimer::timeout, this, &Orvane::onClearPresetTick);
    connect(gotoPresetTimer, &QTimer::timeout, this, &Orvane::onGotoPresetTick);
}

void Orvane::addAuxFaces()
{
    for (const auto &face : auxPvwFaces) {
        const QString key = QLatin1String(face.object);
        auxFaces.insert(key, ButtonFace(formChild<QWidget>(this, key), QLatin1String(face.idleRule) + whiteStyle,
                                        QLatin1String(face.auxRule) + yellowStyle));
    }
}

void Orvane::showIdleFaces()
{
    showIdle({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
              QStringLiteral("btn_master"), QStringLiteral("btn_src1"), QStringLiteral("btn_src2"),
              QStringLiteral("btn_src3")});
    setAfvMixEnable(false);
    showIdle({QStringLiteral("btn_set_preset"), QStringLiteral("btn_clear_preset"),
              QStringLiteral("btn_goto_preset"), QStringLiteral("btn_rec"), QStringLiteral("btn_pause"),
              QStringLiteral("btn_stream"), QStringLiteral("btn_aux")});
    showIdle(transitionKeys(effectGroups));
    showIdle({QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btn_key3"), QStringLiteral("btn_ftb"),
              QStringLiteral("btn_still"), QStringLiteral("btn_cam_meun"), QStringLiteral("btn_z_add"),
              QStringLiteral("btn_z_sub"), QStringLiteral("btn_speed"), QStringLiteral("btn_focus_add"),
              QStringLiteral("btn_focus_sub"), QStringLiteral("btn_grpsw"), QStringLiteral("btn_menu"),
              QStringLiteral("btn_shift")});
}

void Orvane::connectSignals()
{
    connectSliders(orvaneSliders, int(std::size(orvaneSliders)));
    connectKeys(orvaneKeys, int(std::size(orvaneKeys)));
    connectGroups(orvaneGroups, int(std::size(orvaneGroups)));
    connectAudioModeAndCamera();
    connectRecordingFaces(true);
    connect(hub, &onlyFun::set_aux_state_signals, this, &Orvane::set_aux_state);
    connect(hub, &onlyFun::setGROUPStyleSignals, this, &Orvane::setGroupSwitchStyle);
    connectTransitionsAndFunctions();
    connectRepliesAndExit();
}

// ---- auxiliary output -------------------------------------------------------------

void Orvane::set_aux_state(uint8_t Enable)
{
    // The lit PVW key keeps its colour until the row is drawn again.
    auxMode = Enable != 0;
    showFace(QStringLiteral("btn_aux"), auxMode);
}

void Orvane::setPVWStyle(uint8_t idx)
{
    if (!auxMode) {
        HubModelWindow::setPVWStyle(idx);
        return;
    }
    for (QAbstractButton *member : pvwGroup->buttons()) {
        if (pvwGroup->id(member) == idx)
            auxFaces.value(member->objectName()).show(true);
        else
            showFace(member->objectName(), false);
    }
}

// ---- camera block -----------------------------------------------------------------

uint8_t Orvane::menuCamera(uint8_t idx) const
{
    return idx > menuCameraKeys && idx <= menuCameraCount ? uint8_t(idx - menuCameraKeys) : idx;
}

void Orvane::setCameraKeysEnabled(bool b)
{
    HubModelWindow::setCameraKeysEnabled(b);
    if (b)
        return;
    setSetPresetBlink(0);
    setClearPresetBlink(0);
    setGotoPresetBlink(0);
    hub->update_GROUP_Style(0);
}

void Orvane::setGroupSwitchStyle(bool bl)
{
    showFace(QStringLiteral("btn_grpsw"), bl);
}

// ---- preset keys ------------------------------------------------------------------

void Orvane::setBlink(QTimer *timer, bool &blinking, const char *key, uint8_t state)
{
    if (state == 1) {
        blinking = true;
        timer->start(presetBlinkMs);
    } else if (state == 0) {
        blinking = false;
        showFace(QLatin1String(key), false);
        timer->stop();
    }
}

void Orvane::blinkTick(bool &phase, const char *key)
{
    // The phase is never reset: a new blink goes on from the last one.
    phase = !phase;
    showFace(QLatin1String(key), !phase);
}

void Orvane::setSetPresetBlink(uint8_t state) { setBlink(setPresetTimer, setPresetBlinking, "btn_set_preset", state); }
void Orvane::setClearPresetBlink(uint8_t state) { setBlink(clearPresetTimer, clearPresetBlinking, "btn_clear_preset", state); }
void Orvane::setGotoPresetBlink(uint8_t state) { setBlink(gotoPresetTimer, gotoPresetBlinking, "btn_goto_preset", state); }
void Orvane::onSetPresetTick() { blinkTick(setPresetPhase, "btn_set_preset"); }
void Orvane::onClearPresetTick() { blinkTick(clearPresetPhase, "btn_clear_preset"); }
void Orvane::onGotoPresetTick() { blinkTick(gotoPresetPhase, "btn_goto_preset"); }

void Orvane::on_btn_set_preset_clicked()
{
    setClearPresetBlink(0);
    setGotoPresetBlink(0);
    setSetPresetBlink(setPresetBlinking ? 0 : 1);
}

void Orvane::on_btn_clear_preset_clicked()
{
    setSetPresetBlink(0);
    setGotoPresetBlink(0);
    setClearPresetBlink(clearPresetBlinking ? 0 : 1);
}

void Orvane::on_btn_goto_preset_clicked()
{
    setSetPresetBlink(0);
    setClearPresetBlink(0);
    setGotoPresetBlink(gotoPresetBlinking ? 0 : 1);
}

// ---- status reader hooks ------------------------------------------------------------

void Orvane::applyBuses(const StatusFrame &s)
{
    // Any other value of 118 leaves the PVW row, AUX and the mode as they were.
    hub->update_aux_state(s.auxOn());
    if (s.auxOn() == 1)
        setPVWStyle(s.auxSource());
    setPGMStyle(s.pgm());
    if (s.auxOn() == 0)
        setPVWStyle(s.pvw());
}

void Orvane::applyTail(const StatusFrame &s)
{
    applyCh3(s);
    setSetPresetBlink(s.setPresetState());
    setClearPresetBlink(s.clearPresetState());
    setGotoPresetBlink(s.gotoPresetState());
    hub->update_GROUP_Style(s.camGroupOn());
}
