#include "garvik.h"
#include "ui_garvik.h"

#include "onlyfun.h"
#include "programwide.h"

namespace {

const char *const sourceKeys[] = {"btn_src1", "btn_src2"};
const char *const recordingKeys[] = {"btn_rec", "btn_pause", "btn_stream"};
const ButtonId afvMixPair[] = {{"btn_audio_afv", 0}, {"btn_audio_mix", 1}};

const char *const windowSheet = "QWidget#Garvik{background-color:rgb(58,58,58);}";
const char *const masterLabelSheet = "color:#FFFFFF";

// Only this model's status carries the recording and streaming trailer.
const int trailerModel = 0x53;

} // namespace

HubModelWindow::Description Garvik::describe()
{
    using namespace FaceColumns;
    using namespace PressColumns;
    static const FaceRow faces[] = {
        {"btn_src1", "white/CH1.bmp", "green/CH1.bmp", F::ImageBare, Green},
        {"btn_src2", "white/CH2.bmp", "green/CH2.bmp", F::ImageBare, Green},
        {"btn_F4", "white/RESO.bmp", "green/RESO.bmp", F::Image, Green},
        {"btn_audio_afv", "white/AFV.bmp", "green/AFV.bmp", F::ImageSpaced, Green},
        {"btn_audio_mix", "white/MIX.bmp", "green/MIX.bmp", F::ImageSpaced, Green},
        {"btn_mute", "white/MUTE.bmp", "green/MUTE.bmp", F::ImageBare, Green},
        {"btn_ch1_vol_add", "white/VOL+.bmp", "green/VOL+.bmp", F::ImageBare, Green},
        {"btn_ch2_vol_add", "white/VOL+.bmp", "green/VOL+.bmp", F::ImageBare, Green},
        {"btn_ch1_vol_sub", "white/VOL-.bmp", "green/VOL-.bmp", F::ImageBare, Green},
        {"btn_ch2_vol_sub", "white/VOL-.bmp", "green/VOL-.bmp", F::ImageBare, Green},
        // The two keys without a function: one blank face, never changed.
        {"btn_F7", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Spaced, White},
        {"btn_F8", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Spaced, White},
    };
    static const KeyPress keys[] = {
        // The hub steps the level, sends it and moves the fader, which then
        // sends nothing of its own.
        {"btn_ch1_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolAdd},
        {"btn_ch1_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolSub},
        {"btn_ch2_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolAdd},
        {"btn_ch2_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolSub},
        // RESO: the next output format of the model.
        {"btn_F4", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_F1},
        // MUTE selects the MASTER channel.
        {"btn_mute", Clicked, 0, faceStep(&Garvik::on_btn_mute_clicked), &onlyFun::m_on_SendCMD_MASTER},
    };
    static const GroupPress groups[] = {
        {&HubWindow::afvMixGroup, selectStep(&Garvik::m_on_btnGrp_AFVorMix_clicked), &onlyFun::m_on_SendCMD_MIXorAFV},
    };
    static const char *const whiteLabels[] = {"label_CH1", "label_CH2", "label_a_bus", "label_b_bus"};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type", "groupBox_function"};

    Description d;
    d.flags = Qt::Window | Qt::FramelessWindowHint;
    d.reader = {HdrAndMic::Read, TrailerRule::ForModel, trailerModel};
    d.options = AudioPage | RecordingFaces | ColourBar;
    d.panel = {4, 20};
    d.tables = {faces, keys, groups};
    d.look = {framedBoxes, {}, whiteLabels};
    return d;
}

Garvik::Garvik(QWidget *parent) : HubModelWindow(parent, describe()), ui(new Ui::Garvik)
{
    ui->setupUi(this);
    build();
}

Garvik::~Garvik()
{
    delete ui;
}

void Garvik::facesShown()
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

void Garvik::groupsBuilt()
{
    // The form leaves the background to the window.
    setStyleSheet(QLatin1String(windowSheet));
    setAutoFillBackground(true);
    ui->label_MASTER->setStyleSheet(QLatin1String(masterLabelSheet));
    afvMixGroup = makeGroup(afvMixPair);
}

void Garvik::connectOwnSignals()
{
    connect(hub, &onlyFun::setSlider1Vol, ui->verticalSlider_1, &QSlider::setValue);
    connect(hub, &onlyFun::setSlider2Vol, ui->verticalSlider_2, &QSlider::setValue);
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
