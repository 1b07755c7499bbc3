#include "garvik.h"
#include "ui_garvik.h"

#include <iterator>

#include "onlyfun.h"
#include "programwide.h"

namespace {

using Style = HubModelWindow::FaceStyle;

// Every face: the idle rule (white frame style) and the lit one.
const HubModelWindow::FaceRule garvikFaces[] = {
    {"btn_pgm_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/red/png/1.png);}", Style::Red, 0},
    {"btn_pgm_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/red/png/2.png);}", Style::Red, 0},
    {"btn_pgm_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/red/png/3.png);}", Style::Red, 0},
    {"btn_pgm_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/red/png/4.png);}", Style::Red, 0},
    {"btn_pgm_bar", "QPushButton{image:url(:/images/white/BAR.bmp);}", "QPushButton{image:url(:/images/red/BAR.bmp);}", Style::Red, 0},
    {"btn_pvw_1", "QPushButton{image:url(:/images/white/png/1.png);}", "QPushButton{image:url(:/images/green//png/1.png);}", Style::Green, 0},
    {"btn_pvw_2", "QPushButton{image:url(:/images/white/png/2.png);}", "QPushButton{image:url(:/images/green//png/2.png);}", Style::Green, 0},
    {"btn_pvw_3", "QPushButton{image:url(:/images/white/png/3.png);}", "QPushButton{image:url(:/images/green/png/3.png);}", Style::Green, 0},
    {"btn_pvw_4", "QPushButton{image:url(:/images/white/png/4.png);}", "QPushButton{image:url(:/images/green/png/4.png);}", Style::Green, 0},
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
    {"btn_pip", "QPushButton{image: url(:/images/white/PIP.bmp)}", "QPushButton{image: url(:/images/green/PIP.bmp)}", Style::Green, 0},
    {"btn_pop", "QPushButton{image:url(:/images/white/POP.bmp);}", "QPushButton{image:url(:/images/green/pop.bmp);}", Style::Green, 0},
    {"btn_key1", "QPushButton{image: url(:/images/Estrin/white/switcher_key1_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key1_w.bmp)}", Style::Green, 0},
    {"btn_key2", "QPushButton{image: url(:/images/Estrin/white/switcher_key2_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key2_w.bmp)}", Style::Green, 0},
    {"btn_key3", "QPushButton{image: url(:/images/Estrin/white/switcher_key3_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key3_w.bmp)}", Style::Green, 0},
    {"btn_still", "QPushButton{image: url(:/images/white/STILL.bmp)}", "QPushButton{image: url(:/images/green/STILL.bmp)}", Style::Green, 0},
    {"btn_rec", "QPushButton{image: url(:/images/Estrin/white/REC.bmp)}", "QPushButton{image: url(:/images/Estrin/green/REC.bmp)}", Style::Green, 0},
    {"btn_pause", "QPushButton{image: url(:/images/Estrin/white/PAUSE.bmp)}", "QPushButton{image: url(:/images/Estrin/green/PAUSE.bmp)}", Style::Green, 0},
    {"btn_stream", "QPushButton{image: url(:/images/Estrin/white/STREAM.bmp)}", "QPushButton{image: url(:/images/Estrin/green/STREAM.bmp)}", Style::Green, 0},
    {"btn_mic_cfg", "QPushButton{image: url(:/images/Estrin/white/MIC_CFG.bmp)}", "QPushButton{image: url(:/images/Estrin/green/MIC_CFG.bmp)}", Style::Green, 0},
    {"btn_lnge_cfg", "QPushButton{image: url(:/images/Estrin/white/LNGE_CFG.bmp)}", "QPushButton{image: url(:/images/Estrin/green/LNGE_CFG.bmp)}", Style::Green, 0},
    {"btn_F4", "QPushButton{image:url(:/images/white/RESO.bmp);}", "QPushButton{image:url(:/images/green/RESO.bmp);}", Style::Green, 0},
    {"btn_audio_afv", "QPushButton{image: url(:/images/white/AFV.bmp)}", "QPushButton{image: url(:/images/green/AFV.bmp)}", Style::Green, 0},
    {"btn_audio_mix", "QPushButton{image: url(:/images/white/MIX.bmp)}", "QPushButton{image: url(:/images/green/MIX.bmp)}", Style::Green, 0},
    {"btn_mute", "QPushButton{image:url(:/images/white/MUTE.bmp)}", "QPushButton{image:url(:/images/green/MUTE.bmp)}", Style::Green, 0},
    {"btn_src1", "QPushButton{image:url(:/images/white/CH1.bmp)}", "QPushButton{image:url(:/images/green/CH1.bmp)}", Style::Green, 0},
    {"btn_src2", "QPushButton{image:url(:/images/white/CH2.bmp)}", "QPushButton{image:url(:/images/green/CH2.bmp)}", Style::Green, 0},
    {"btn_ch1_vol_add", "QPushButton{image:url(:/images/white/VOL+.bmp)}", "QPushButton{image:url(:/images/green/VOL+.bmp)}", Style::Green, 0},
    {"btn_ch2_vol_add", "QPushButton{image:url(:/images/white/VOL+.bmp)}", "QPushButton{image:url(:/images/green/VOL+.bmp)}", Style::Green, 0},
    {"btn_ch1_vol_sub", "QPushButton{image:url(:/images/white/VOL-.bmp)}", "QPushButton{image:url(:/images/green/VOL-.bmp)}", Style::Green, 0},
    {"btn_ch2_vol_sub", "QPushButton{image:url(:/images/white/VOL-.bmp)}", "QPushButton{image:url(:/images/green/VOL-.bmp)}", Style::Green, 0},
};

// The two keys without a function: one blank face, never changed.
const char *const blankKeys[] = {"btn_F7", "btn_F8"};
const char *const blankRule = "QPushButton{border-image: url(:/images/Estrin/white/NULL.bmp)}";

const char *const sourceKeys[] = {"btn_src1", "btn_src2"};
const char *const recordingKeys[] = {"btn_rec", "btn_pause", "btn_stream"};

const char *const windowSheet = "QWidget#Garvik{background-color:rgb(58,58,58);}";
const char *const masterLabelSheet = "color:#FFFFFF";

using namespace PressColumns;

// Every key: its face (held lit for a pulse, or the face step), then the
// hub's command. Keys without a face step show what the hub signals back.
const KeyPress garvikKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT, FaceFirst},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO, FaceFirst},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB, FaceFirst},
    {"btn_still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL, FaceFirst},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1, FaceFirst},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2, FaceFirst},
    // The hub steps the level, sends it and moves the fader, which then
    // sends nothing of its own.
    {"btn_ch1_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolAdd, FaceFirst},
    {"btn_ch1_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolSub, FaceFirst},
    {"btn_ch2_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolAdd, FaceFirst},
    {"btn_ch2_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolSub, FaceFirst},
    // RESO: the next output format of the model.
    {"btn_F4", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_F1, FaceFirst},
    {"btn_lnge_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_lnge_cfg_clicked), &onlyFun::m_on_SendCMD_LINE, FaceFirst},
    {"btn_mic_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_mic_cfg_clicked), &onlyFun::m_on_SendCMD_MIC, FaceFirst},
    {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC, FaceFirst},
    {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause, FaceFirst},
    {"btn_stream", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP, FaceFirst},
    // MUTE selects the MASTER channel.
    {"btn_mute", Clicked, 0, faceStep(&Garvik::on_btn_mute_clicked), &onlyFun::m_on_SendCMD_MASTER, FaceFirst},
};

const GroupPress garvikGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM, FaceFirst},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW, FaceFirst},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE, FaceFirst},
    {&HubWindow::afvMixGroup, selectStep(&Garvik::m_on_btnGrp_AFVorMix_clicked), &onlyFun::m_on_SendCMD_MIXorAFV, FaceFirst},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function, FaceFirst},
};

const SliderLink garvikSliders[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

const ButtonId pgmRow[] = {{"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4}, {"btn_pgm_bar", 9}};
const ButtonId pvwRow[] = {{"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4}, {"btn_pvw_bar", 9}};
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5}};
const ButtonId afvMixPair[] = {{"btn_audio_afv", 0}, {"btn_audio_mix", 1}};

const int effectGroups = 10;
const int leverTickInterval = 20;
// Only this model's status carries the recording and streaming trailer.
const int trailerModel = 0x53;

const HubWindow::ReaderProfile garvikReader = {true, HubWindow::TrailerRule::ForModel, trailerModel};

} // namespace

Garvik::Garvik(QWidget *parent)
    : HubModelWindow(parent, Qt::Window | Qt::FramelessWindowHint, garvikReader), ui(new Ui::Garvik)
{
    ui->setupUi(this);
    createPages(true, nullptr);
    initTimersAndStyles(false, garvikFaces, int(std::size(garvikFaces)));
    showFixedFaces();
    showIdleFaces();
    enableRecordingKeysByModel();
    setupGarvikWindow();
    initTransGroup(effectGroups);
    initRowGroups(pgmRow, int(std::size(pgmRow)), pvwRow, int(std::size(pvwRow)));
    initAudioSliders({QStringLiteral("verticalSlider_1"), QStringLiteral("verticalSlider_2"),
                      QStringLiteral("verticalSlider_master")});
    initTBar(leverTickInterval);
    initRateGroup();
    initFunctionGroup(functionKeys, int(std::size(functionKeys)));
    afvMixGroup = makeGroup(afvMixPair, int(std::size(afvMixPair)));
    showGroupChoice(afvMixGroup, -1);
    connectSignals();
}

Garvik::~Garvik()
{
    delete ui;
}

void Garvik::showFixedFaces()
{
    for (const char *key : blankKeys)
        setFixedFace(key, blankRule);
}

void Garvik::showIdleFaces()
{
    showIdle({QStringLiteral("btn_mute"), QStringLiteral("btn_src1"), QStringLiteral("btn_src2"),
              QStringLiteral("btn_ch1_vol_add"), QStringLiteral("btn_ch1_vol_sub"),
              QStringLiteral("btn_ch2_vol_add"), QStringLiteral("btn_ch2_vol_sub"),
              QStringLiteral("btn_rec"), QStringLiteral("btn_pause"), QStringLiteral("btn_stream"),
              QStringLiteral("btn_F4")});
    showIdle(transitionKeys(effectGroups));
    showIdle({QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btn_key3"), QStringLiteral("btn_ftb"),
              QStringLiteral("btn_still"), QStringLiteral("btn_lnge_cfg"), QStringLiteral("btn_mic_cfg")});
}

void Garvik::enableRecordingKeysByModel()
{
    // Every row of the model counts; a model without a row keeps the keys
    // usable.
    for (int i = 0; i < modelCapabilityCount(); ++i) {
        const ModelCapability &row = modelCapabilityTable[i];
        if (row.modelId != currentModelId)
            continue;
        for (const char *key : recordingKeys)
            button(QLatin1String(key))->setEnabled(row.hasStreamBoard != 0);
    }
}

void Garvik::setupGarvikWindow()
{
    setupWindow({QStringLiteral("label_CH1"), QStringLiteral("label_CH2"), QStringLiteral("label_a_bus"),
                 QStringLiteral("label_b_bus")},
                {QStringLiteral("groupBox_audio"), QStringLiteral("groupBox_transition_type"),
                 QStringLiteral("groupBox_function")},
                {});
    // The form leaves the background to the window.
    setStyleSheet(QLatin1String(windowSheet));
    setAutoFillBackground(true);
    ui->label_MASTER->setStyleSheet(QLatin1String(masterLabelSheet));
}

void Garvik::connectSignals()
{
    connectSliders(garvikSliders, int(std::size(garvikSliders)));
    connectKeys(garvikKeys, int(std::size(garvikKeys)));
    connectGroups(garvikGroups, int(std::size(garvikGroups)));
    connect(hub, &onlyFun::setSlider1Vol, ui->verticalSlider_1, &QSlider::setValue);
    connect(hub, &onlyFun::setSlider2Vol, ui->verticalSlider_2, &QSlider::setValue);
    connectAudioConfigPage();
    connectRecordingFaces(true);
    connectTransitionsAndFunctions();
    connectRepliesAndExit();
}

// ---- AFV/MIX and MUTE ---------------------------------------------------------

void Garvik::m_on_btnGrp_AFVorMix_clicked(uint8_t idx)
{
    setBtnAFVorMIXStyle(idx);
}

void Garvik::setBtnAFVorMIXStyle(uint8_t idx)
{
    showGroupChoice(afvMixGroup, idx);
    if (idx > 1)
        return;
    // Only MIX lets the channels take their own sources.
    for (const char *key : sourceKeys)
        button(QLatin1String(key))->setEnabled(idx == 1);
}

void Garvik::applyAudioMode(uint8_t mode)
{
    setBtnAFVorMIXStyle(mode);
}

void Garvik::on_btn_mute_clicked()
{
    muteOn = !muteOn;
    showFace(QStringLiteral("btn_mute"), muteOn);
}

void Garvik::set_MUTE_style(uint8_t Enable)
{
    if (Enable > 1)
        return;
    muteOn = Enable == 0;
    showFace(QStringLiteral("btn_mute"), muteOn);
}

void Garvik::applyChannelOn(Channel channel, uint8_t state)
{
    // The channels have no on keys; MASTER's state is the MUTE key's.
    if (channel == Channel::Master)
        set_MUTE_style(state);
}
