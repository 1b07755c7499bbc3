#include "mavrel.h"
#include "ui_mavrel.h"

#include <QAbstractButton>
#include <iterator>

#include "audio_page.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "programwide.h"

namespace {

using Style = HubModelWindow::FaceStyle;

// Every face but the AFV/MIX key's and the media block's: the idle rule
// (white frame style) and the lit one. The effect keys' images carry no
// effect number, and lit they keep the white frame style.
const HubModelWindow::FaceRule mavrelFaces[] = {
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
    {"btnWipe", "QPushButton{image:url(:/images/Mavrel/white/WIPE.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/WIPE.bmp);}", Style::White, 0},
    {"btnInv", "QPushButton{image:url(:/images/Mavrel/white/INV.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/INV.bmp);}", Style::White, 0},
    {"btn_sfx1", "QPushButton{image:url(:/images/Mavrel/white/SFX_LEFT.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/SFX_LEFT.bmp);}", Style::White, 0},
    // The idle image names of these two have a doubled underscore.
    {"btn_sfx2", "QPushButton{image:url(:/images/Mavrel/white/SFX__LEFT_DOWN.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/SFX_LEFT_DOWN.bmp);}", Style::White, 0},
    {"btn_sfx3", "QPushButton{image:url(:/images/Mavrel/white/SFX_UP.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/SFX_UP.bmp);}", Style::White, 0},
    {"btn_sfx4", "QPushButton{image:url(:/images/Mavrel/white/SFX__LEFT_UP.bmp);}", "QPushButton{image:url(:/images/Mavrel/green/SFX_LEFT_UP.bmp);}", Style::White, 0},
    {"btn_pip", "QPushButton{image: url(:/images/white/PIP.bmp)}", "QPushButton{image: url(:/images/green/PIP.bmp)}", Style::Green, 0},
    {"btn_pop", "QPushButton{image:url(:/images/white/POP.bmp);}", "QPushButton{image:url(:/images/green/pop.bmp);}", Style::Green, 0},
    {"btn_key1", "QPushButton{image: url(:/images/Estrin/white/switcher_key1_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key1_w.bmp)}", Style::Green, 0},
    {"btn_key2", "QPushButton{image: url(:/images/Estrin/white/switcher_key2_w.bmp)}", "QPushButton{image: url(:/images/Estrin/green/switcher_key2_w.bmp)}", Style::Green, 0},
    {"btnLevelAdd", "QPushButton{image: url(:/images/Mavrel/white/LEVEL+.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/LEVEL+.bmp)}", Style::White, 0},
    {"btnLevelSub", "QPushButton{image: url(:/images/Mavrel/white/LEVEL-.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/LEVEL-.bmp)}", Style::White, 0},
    // One image for both states of PGM STILL: only the frame style differs.
    {"btn_pgm_Still", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", Style::Green, 0},
    {"btn_pvw_Still", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/STILL.bmp)}", Style::White, 0},
    {"btn_ch1", "QPushButton{image:url(:/images/Mavrel/white/INPUT1.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/INPUT1.bmp)}", Style::Green, 0},
    {"btn_ch2", "QPushButton{image:url(:/images/Mavrel/white/INPUT2.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/INPUT2.bmp)}", Style::Green, 0},
    {"btn_ch3", "QPushButton{image:url(:/images/Mavrel/white/INPUT3.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/INPUT3.bmp)}", Style::Green, 0},
    {"btn_master", "QPushButton{image:url(:/images/Estrin/white/MASTER.bmp)}", "QPushButton{image:url(:/images/Estrin/green/MASTER.bmp)}", Style::Green, 0},
    {"btn_src1", "QPushButton{image:url(:/images/Estrin/white/SRC1.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC1.bmp)}", Style::Green, 0},
    {"btn_src2", "QPushButton{image:url(:/images/Estrin/white/SRC2.bmp)}", "QPushButton{image:url(:/images/Estrin/green/SRC2.bmp)}", Style::Green, 0},
    {"btn_src3", "QPushButton{image:url(:/images/Mavrel/white/SRC3.bmp)}", "QPushButton{image:url(:/images/Mavrel/green/SRC3.bmp)}", Style::Green, 0},
    {"btn_1", "QPushButton{image:url(:/images/Estrin/white/1.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_1.bmp);}", Style::Green, 0},
    {"btn_2", "QPushButton{image:url(:/images/Estrin/white/2.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_2.bmp);}", Style::Green, 0},
    {"btn_3", "QPushButton{image:url(:/images/Estrin/white/3.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_3.bmp);}", Style::Green, 0},
    {"btn_4", "QPushButton{image:url(:/images/Estrin/white/4.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_4.bmp);}", Style::Green, 0},
    {"btn_5", "QPushButton{image:url(:/images/Estrin/white/5.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_5.bmp);}", Style::Green, 0},
    {"btn_6", "QPushButton{image:url(:/images/Estrin/white/6.png);}", "QPushButton{image:url(:/images/Estrin/green/cam_6.bmp);}", Style::Green, 0},
    {"btn_cam_meun", "QPushButton{image: url(:/images/Estrin/white/CAM_MEUN.bmp)}", "QPushButton{image: url(:/images/Estrin/green/CAM_MEUN.bmp)}", Style::Green, 0},
    {"btn_mic_cfg", "QPushButton{image: url(:/images/Estrin/white/MIC_CFG.bmp)}", "QPushButton{image: url(:/images/Estrin/green/MIC_CFG.bmp)}", Style::Green, 0},
    {"btn_z_add", "QPushButton{image:url(:/images/Estrin/white/Z+.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z+.bmp);}", Style::Green, 0},
    {"btn_z_sub", "QPushButton{image:url(:/images/Estrin/white/Z-.bmp);}", "QPushButton{image:url(:/images/Estrin/green/Z-.bmp);}", Style::Green, 0},
    {"btn_null1", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", Style::White, 0},
    {"btn_null2", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", Style::White, 0},
    {"btn_null3", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", Style::White, 0},
    {"btn_null4", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", "QPushButton{image:url(:/images/Estrin/white/NULL.bmp);}", Style::White, 0},
};

// The media block of the models that have it; only REC, PAUSE and STREAM
// ever light.
const HubModelWindow::FaceRule mediaFaces[] = {
    {"btn_rec", "QPushButton{image: url(:/images/Estrin/white/REC.bmp)}", "QPushButton{image: url(:/images/Estrin/green/REC.bmp)}", Style::Green, 0},
    {"btn_pause", "QPushButton{image: url(:/images/Estrin/white/PAUSE.bmp)}", "QPushButton{image: url(:/images/Estrin/green/PAUSE.bmp)}", Style::Green, 0},
    {"btn_stream", "QPushButton{image: url(:/images/Estrin/white/STREAM.bmp)}", "QPushButton{image: url(:/images/Estrin/green/STREAM.bmp)}", Style::Green, 0},
    {"btnSSD_EXIT", "QPushButton{image: url(:/images/Mavrel/white/SSD.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/SSD.bmp)}", Style::White, 0},
    {"btnPlay_Pause", "QPushButton{image: url(:/images/Mavrel/white/PLAY_PAUSE.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/PLAY_PAUSE.bmp)}", Style::White, 0},
    {"btnPrv", "QPushButton{image: url(:/images/Mavrel/white/PRE.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/PRE.bmp)}", Style::White, 0},
    {"btnNext", "QPushButton{image: url(:/images/Mavrel/white/NEXT.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/NEXT.bmp)}", Style::White, 0},
    {"btnUSB_EXIT", "QPushButton{image: url(:/images/Mavrel/white/USB.bmp)}", "QPushButton{image: url(:/images/Mavrel/white/USB.bmp)}", Style::White, 0},
};

// The media block's blank face on the models without it.
const char *const blankMediaRule = "QPushButton{image: url(:/images/Estrin/white/NULL.bmp)}";

// The AFV/MIX key is green in both states.
const char *const mixRule = "QPushButton{image: url(:/images/green/MIX.bmp)}";
const char *const afvRule = "QPushButton{image: url(:/images/green/AFV.bmp)}";

// The models whose panel has the media block.
const int firstMediaModel = 0x64;
const int lastMediaModel = 0x67;

using namespace PressColumns;

// Every key: its face (held lit for a pulse, or the face step), then the
// hub's command. Keys without a face step show what the hub signals back.
// Both STILL keys send the STILL command without a bus; only PGM STILL
// shows a state. The placeholder keys, LEVEL+, LEVEL- and the media keys
// other than REC, PAUSE and STREAM have no row: they send nothing.
const KeyPress mavrelKeys[] = {
    {"btn_cut", Clicked, 300, nullptr, &onlyFun::m_on_SendCMD_CUT, FaceFirst},
    {"btn_src1", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC1, FaceFirst},
    {"btn_src2", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC2, FaceFirst},
    {"btn_src3", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC3, FaceFirst},
    {"btn_mic_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_mic_cfg_clicked), &onlyFun::m_on_SendCMD_MIC, FaceFirst},
    {"btn_ftb", Clicked, 0, &HubWindow::on_btn_ftb_clicked, &onlyFun::m_on_SendCMD_FTB, FaceFirst},
    {"btn_pgm_Still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL, FaceFirst},
    {"btn_pvw_Still", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_STILL, FaceFirst},
    {"btn_ch1", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch1_clicked), &onlyFun::m_on_SendCMD_CH1, FaceFirst},
    {"btn_ch2", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch2_clicked), &onlyFun::m_on_SendCMD_CH2, FaceFirst},
    {"btn_ch3", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch3_clicked), &onlyFun::m_on_SendCMD_CH3, FaceFirst},
    {"btn_master", Clicked, 0, faceStep(&HubModelWindow::on_btn_master_clicked), &onlyFun::m_on_SendCMD_MASTER, FaceFirst},
    {"btn_afv_mix", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_MIXorAFV_Toggle, FaceFirst},
    {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC, FaceFirst},
    {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause, FaceFirst},
    {"btn_stream", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP, FaceFirst},
    {"btn_cam_meun", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_MENU, FaceFirst},
    {"btn_z_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_add_pressed), &onlyFun::m_on_SendCMD_Zadd_pressed, FaceFirst},
    {"btn_z_add", Released, 0, faceStep(&HubModelWindow::on_btn_z_add_released), &onlyFun::m_on_SendCMD_Zadd_released, FaceFirst},
    {"btn_z_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_sub_pressed), &onlyFun::m_on_SendCMD_Zsub_pressed, FaceFirst},
    {"btn_z_sub", Released, 0, faceStep(&HubModelWindow::on_btn_z_sub_released), &onlyFun::m_on_SendCMD_Zsub_released, FaceFirst},
    {"btn_auto", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUTO, FaceFirst},
};

const GroupPress mavrelGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM, FaceFirst},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW, FaceFirst},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE, FaceFirst},
    {&HubWindow::transGroup, nullptr, &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function, FaceFirst},
    {&HubWindow::camGroup, selectStep(&HubModelWindow::m_on_btnGrp_Cam_clicked), &onlyFun::m_on_SendCMD_CAM, FaceFirst},
};

const SliderLink mavrelSliders[] = {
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
// MIX, FADE, then the keys of effect groups 1 to 6.
const ButtonId transitionRow[] = {{"btn_mix", 0}, {"btn_fade", 1}, {"btnWipe", 2}, {"btnInv", 3},
                                  {"btn_sfx1", 4}, {"btn_sfx2", 5}, {"btn_sfx3", 6}, {"btn_sfx4", 7}};
// The camera keys go in column by column, as the panel has them.
const ButtonId cameraRow[] = {{"btn_1", 1}, {"btn_4", 4}, {"btn_2", 2}, {"btn_5", 5}, {"btn_3", 3}, {"btn_6", 6}};
const ButtonId functionKeys[] = {{"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}};

const char *const mediaKeys[] = {"btn_rec", "btn_pause", "btn_stream", "btnSSD_EXIT",
                                 "btnPlay_Pause", "btnPrv", "btnNext", "btnUSB_EXIT"};

const uint8_t patternFunction = 5;

const HubWindow::ReaderProfile mavrelReader = {false, HubWindow::TrailerRule::Never, 0};

} // namespace

Mavrel::Mavrel(QWidget *parent)
    : HubModelWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, mavrelReader), ui(new Ui::Mavrel)
{
    ui->setupUi(this);
    createPages(true, "widget");
    initTimersAndStyles(false, mavrelFaces, int(std::size(mavrelFaces)));
    addAfvMixFaces();
    stillKey = QStringLiteral("btn_pgm_Still");
    // The AUTO signal only sets the AUTO face here.
    autoLocksCutAndAuto = false;
    setAudioKeys({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
                  QStringLiteral("btn_src1"), QStringLiteral("btn_src2"), QStringLiteral("btn_src3")});
    showIdleFaces();
    initMediaKeys();
    setupWindow({QStringLiteral("label_a_bus"), QStringLiteral("label_b_bus")},
                {QStringLiteral("groupBox_audio"), QStringLiteral("groupBox_transition_type"),
                 QStringLiteral("groupBoxMutilFunction"), QStringLiteral("groupBoxMenu"),
                 QStringLiteral("groupBoxRATE")},
                {QStringLiteral("groupBoxCAMERA"), QStringLiteral("groupBox_function")});
    transGroup = makeGroup(transitionRow, int(std::size(transitionRow)));
    initRowGroups(pgmRow, int(std::size(pgmRow)), pvwRow, int(std::size(pvwRow)));
    initAudioSliders({QStringLiteral("verticalSlider_1"), QStringLiteral("verticalSlider_2"),
                      QStringLiteral("verticalSlider_3"), QStringLiteral("verticalSlider_master")});
    initTBar(20);
    initRateGroup();
    initCamGroup(cameraRow, int(std::size(cameraRow)),
                 {QStringLiteral("btn_1"), QStringLiteral("btn_2"), QStringLiteral("btn_3"),
                  QStringLiteral("btn_4"), QStringLiteral("btn_5"), QStringLiteral("btn_6"),
                  QStringLiteral("btn_z_add"), QStringLiteral("btn_z_sub")});
    initFunctionGroup(functionKeys, int(std::size(functionKeys)));
    connectSignals();
}

Mavrel::~Mavrel()
{
    delete ui;
}

void Mavrel::addAfvMixFaces()
{
    // Idle stands for MIX, lit for AFV, as the frame shows them.
    addFace(QStringLiteral("btn_afv_mix"), QLatin1String(mixRule) + greenStyle,
            QLatin1String(afvRule) + greenStyle);
}

void Mavrel::showIdleFaces()
{
    showIdle({QStringLiteral("btn_null1"), QStringLiteral("btn_null2"), QStringLiteral("btn_null3"),
              QStringLiteral("btn_null4"), QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"),
              QStringLiteral("btn_ch3"), QStringLiteral("btn_master"), QStringLiteral("btn_src1"),
              QStringLiteral("btn_src2"), QStringLiteral("btn_src3")});
    setAfvMixEnable(false);
    showIdle({QStringLiteral("btn_mic_cfg"), QStringLiteral("btn_mix"), QStringLiteral("btn_fade"),
              QStringLiteral("btnWipe"), QStringLiteral("btnInv"), QStringLiteral("btn_sfx1"),
              QStringLiteral("btn_sfx2"), QStringLiteral("btn_sfx3"), QStringLiteral("btn_sfx4"),
              QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btnLevelAdd"), QStringLiteral("btnLevelSub"),
              QStringLiteral("btn_ftb"), QStringLiteral("btn_pgm_Still"), QStringLiteral("btn_pvw_Still"),
              QStringLiteral("btn_cam_meun"), QStringLiteral("btn_1"), QStringLiteral("btn_2"),
              QStringLiteral("btn_3"), QStringLiteral("btn_4"), QStringLiteral("btn_5"),
              QStringLiteral("btn_6"), QStringLiteral("btn_z_add"), QStringLiteral("btn_z_sub")});
}

void Mavrel::initMediaKeys()
{
    // Decided once: a window keeps its media block as built.
    if (currentModelId >= firstMediaModel && currentModelId <= lastMediaModel) {
        addFaces(mediaFaces, int(std::size(mediaFaces)));
        for (const char *key : mediaKeys)
            showFace(QLatin1String(key), false);
        connectRecordingFaces(true);
        return;
    }
    const QString blank = QLatin1String(blankMediaRule) + whiteStyle;
    for (const char *key : mediaKeys) {
        addFace(QLatin1String(key), blank, blank);
        showFace(QLatin1String(key), false);
        button(QLatin1String(key))->setEnabled(false);
    }
}

void Mavrel::connectSignals()
{
    connectSliders(mavrelSliders, int(std::size(mavrelSliders)));
    connectKeys(mavrelKeys, int(std::size(mavrelKeys)));
    connectGroups(mavrelGroups, int(std::size(mavrelGroups)));
    connectAudioModeAndCamera();
    connect(this, &HubWindow::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
    connectTransitionsAndFunctions();
    connectRepliesAndExit();
}

void Mavrel::set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e, bool key2_e,
                                 bool key3_e)
{
    if (idx != patternFunction) {
        setPageOpen(patternPage, false);
        HubWindow::set_Function_Enable(idx, pip_e, pop_e, key1_e, key2_e, key3_e);
        return;
    }
    // The four keys idle and their pages closed, then KEY2 with the
    // pattern page.
    HubWindow::set_Function_Enable(0, pip_e, pop_e, key1_e, key2_e, key3_e);
    showFace(QStringLiteral("btn_key2"), key3_e);
    setPageOpen(patternPage, key3_e);
}
