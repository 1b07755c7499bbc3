#include "estrin.h"
#include "ui_estrin.h"

#include <iterator>

#include "onlyfun.h"

namespace {

using Style = HubModelWindow::FaceStyle;

// Every face: the idle rule (white frame style) and the lit one.
const HubModelWindow::FaceRule estrinFaces[] = {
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
    {"btn_1", "QPushButton{image:url(:/images/Estrin/white/1.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_1.bmp);}", Style::Green, 0},
    {"btn_2", "QPushButton{image:url(:/images/Estrin/white/2.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_2.bmp);}", Style::Green, 0},
    {"btn_3", "QPushButton{image:url(:/images/Estrin/white/3.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_3.bmp);}", Style::Green, 0},
    {"btn_4", "QPushButton{image:url(:/images/Estrin/white/4.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_4.bmp);}", Style::Green, 0},
    {"btn_5", "QPushButton{image:url(:/images/Estrin/white/5.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_5.bmp);}", Style::Green, 0},
    {"btn_6", "QPushButton{image:url(:/images/Estrin/white/6.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_6.bmp);}", Style::Green, 0},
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
    {"btn_master", "QPushButton{image:url(:/images/Estrin/white/MASTER.bmp)}", "QPushButton{image:url(:/images/Estrin/green/MASTER.bmp)}", Style::Green, 0},
    {"btn_src1", "QPushButton{image:url(:/images/Estrin/white/SRC1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC1.bmp)}", Style::Green, 0},
    {"btn_src2", "QPushButton{image:url(:/images/Estrin/white/SRC2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC2.bmp)}", Style::Green, 0},
    // Idle shows MIX, lit AFV.
    {"btn_afv_mix", "QPushButton{image: url(:/images/white/MIX.bmp)}", "QPushButton{image: url(:/images/green/AFV.bmp)}", Style::Green, 0},
    {"btn_rec", "QPushButton{image: url(:/images/Estrin/white/REC.bmp)}", "QPushButton{image: url(:/images/Estrin/green/REC.bmp)}", Style::Green, 0},
    {"btn_pause", "QPushButton{image: url(:/images/Estrin/white/PAUSE.bmp)}", "QPushButton{image: url(:/images/Estrin/green/PAUSE.bmp)}", Style::Green, 0},
    {"btn_stream", "QPushButton{image: url(:/images/Estrin/white/STREAM.bmp)}", "QPushButton{image: url(:/images/Estrin/green/STREAM.bmp)}", Style::Green, 0},
    {"btn_lnge_cfg", "QPushButton{image: url(:/images/Estrin/white/LNGE_CFG.bmp)}", "QPushButton{image: url(:/images/Estrin/green/LNGE_CFG.bmp)}", Style::Green, 0},
    {"btn_mic_cfg", "QPushButton{image: url(:/images/Estrin/white/MIC_CFG.bmp)}", "QPushButton{image: url(:/images/Estrin/green/MIC_CFG.bmp)}", Style::Green, 0},
    {"btn_aux", "QPushButton{image: url(:/images/Estrin/white/M_AUX.bmp)}", "QPushButton{image: url(:/images/Estrin/green/M_AUX.bmp)}", Style::Green, 0},
    {"btn_cam_meun", "QPushButton{image: url(:/images/Estrin/white/CAM_MEUN.bmp)}", "QPushButton{image: url(:/images/Estrin/green/CAM_MEUN.bmp)}", Style::Green, 0},
    {"btn_z_add", "QPushButton{image:url(:/images/Estrin/white/Z+.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z+.bmp);}", Style::Green, 0},
    {"btn_z_sub", "QPushButton{image:url(:/images/Estrin/white/Z-.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z-.bmp);}", Style::Green, 0},
};

// The four keys without a function: three blank, one with the EXIT image.
const char *const nullFace = "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}";
const char *const exitImageFace = "QPushButton{image:url(:/images/Estrin/white/EXIT.bmp);}";

using namespace PressColumns;

// Every key: its face (held lit for a flash, or the face step), then the
// hub's command. Keys without a face step show what the hub signals back.
const KeyPress estrinKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT, FaceFirst},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1, FaceFirst},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2, FaceFirst},
    {"btn_aux", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_AUX, FaceFirst},
    {"btn_lnge_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_lnge_cfg_clicked), &onlyFun::m_on_SendCMD_LINE, FaceFirst},
    {"btn_mic_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_mic_cfg_clicked), &onlyFun::m_on_SendCMD_MIC, FaceFirst},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB, FaceFirst},
    {"btn_still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL, FaceFirst},
    {"btn_ch1", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch1_clicked), &onlyFun::m_on_SendCMD_CH1, FaceFirst},
    {"btn_ch2", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch2_clicked), &onlyFun::m_on_SendCMD_CH2, FaceFirst},
    {"btn_master", Clicked, 0, faceStep(&HubModelWindow::on_btn_master_clicked), &onlyFun::m_on_SendCMD_MASTER, FaceFirst},
    {"btn_z_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_add_pressed), &onlyFun::m_on_SendCMD_Zadd_pressed, FaceFirst},
    {"btn_z_add", Released, 0, faceStep(&HubModelWindow::on_btn_z_add_released), &onlyFun::m_on_SendCMD_Zadd_released, FaceFirst},
    {"btn_z_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_sub_pressed), &onlyFun::m_on_SendCMD_Zsub_pressed, FaceFirst},
    {"btn_z_sub", Released, 0, faceStep(&HubModelWindow::on_btn_z_sub_released), &onlyFun::m_on_SendCMD_Zsub_released, FaceFirst},
    {"btn_afv_mix", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_MIXorAFV_Toggle, FaceFirst},
    {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC, FaceFirst},
    {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause, FaceFirst},
    {"btn_stream", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP, FaceFirst},
    {"btn_cam_meun", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_MENU, FaceFirst},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO, FaceFirst},
};

const GroupPress estrinGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM, FaceFirst},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW, FaceFirst},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE, FaceFirst},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function, FaceFirst},
    {&HubWindow::camGroup, selectStep(&HubModelWindow::m_on_btnGrp_Cam_clicked), &onlyFun::m_on_SendCMD_CAM, FaceFirst},
};

const SliderLink estrinSliders[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

const ButtonId pgmRow[] = {{"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4},
                           {"btn_pgm_5", 5}, {"btn_pgm_6", 6}, {"btn_pgm_bar", 9}};
const ButtonId pvwRow[] = {{"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4},
                           {"btn_pvw_5", 5}, {"btn_pvw_6", 6}, {"btn_pvw_bar", 9}};
const ButtonId cameraRow[] = {{"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4}, {"btn_5", 5}, {"btn_6", 6}};
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5}};

const int effectGroups = 10;
const int leverTickInterval = 20;

// The recording state comes with every full status, whatever the model.
const HubWindow::ReaderProfile estrinReader = {false, HubWindow::TrailerRule::Always, 0};

} // namespace

Estrin::Estrin(QWidget *parent)
    : HubModelWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, estrinReader), ui(new Ui::Estrin)
{
    ui->setupUi(this);
    createPages(true, "widget_2");
    initTimersAndStyles(false, estrinFaces, int(std::size(estrinFaces)));
    setFixedFace("btn_null1", nullFace);
    setFixedFace("btn_null2", nullFace);
    setFixedFace("btn_null3", nullFace);
    setFixedFace("btn_null4", exitImageFace);
    setAudioKeys({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_src1"),
                  QStringLiteral("btn_src2")});
    showIdleFaces();
    setupWindow({QStringLiteral("label_a_bus"), QStringLiteral("label_b_bus")},
                {QStringLiteral("groupBox_audio"), QStringLiteral("groupBox_transition_type"),
                 QStringLiteral("groupBox_function")},
                {QStringLiteral("groupBox_1"), QStringLiteral("groupBox_2"), QStringLiteral("groupBox_3")});
    initTransGroup(effectGroups);
    initRowGroups(pgmRow, int(std::size(pgmRow)), pvwRow, int(std::size(pvwRow)));
    initAudioSliders({QStringLiteral("verticalSlider_1"), QStringLiteral("verticalSlider_2"),
                      QStringLiteral("verticalSlider_master")});
    initTBar(leverTickInterval);
    initRateGroup();
    initCamGroup(cameraRow, int(std::size(cameraRow)),
                 {QStringLiteral("btn_1"), QStringLiteral("btn_2"), QStringLiteral("btn_3"),
                  QStringLiteral("btn_4"), QStringLiteral("btn_5"), QStringLiteral("btn_6"),
                  QStringLiteral("btn_z_add"), QStringLiteral("btn_z_sub")});
    initFunctionGroup(functionKeys, int(std::size(functionKeys)));
    connectSignals();
}

Estrin::~Estrin()
{
    delete ui;
}

void Estrin::showIdleFaces()
{
    showIdle({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_master"),
              QStringLiteral("btn_src1"), QStringLiteral("btn_src2")});
    setAfvMixEnable(false);
    showIdle({QStringLiteral("btn_rec"), QStringLiteral("btn_pause"), QStringLiteral("btn_stream"),
              QStringLiteral("btn_lnge_cfg"), QStringLiteral("btn_mic_cfg"), QStringLiteral("btn_aux")});
    showIdle(transitionKeys(effectGroups));
    showIdle({QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btn_key3"), QStringLiteral("btn_ftb"),
              QStringLiteral("btn_still"), QStringLiteral("btn_cam_meun"), QStringLiteral("btn_1"),
              QStringLiteral("btn_2"), QStringLiteral("btn_3"), QStringLiteral("btn_4"),
              QStringLiteral("btn_5"), QStringLiteral("btn_6"), QStringLiteral("btn_z_add"),
              QStringLiteral("btn_z_sub")});
}

void Estrin::connectSignals()
{
    connectSliders(estrinSliders, int(std::size(estrinSliders)));
    connectKeys(estrinKeys, int(std::size(estrinKeys)));
    connectGroups(estrinGroups, int(std::size(estrinGroups)));
    connectAudioModeAndCamera();
    connectRecordingFaces(true);
    connectTransitionsAndFunctions();
    connectAudioConfigPage();
    connectRepliesAndExit();
}
