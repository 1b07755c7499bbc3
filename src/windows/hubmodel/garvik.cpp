#include "garvik.h"
#include "ui_garvik.h"

#include "onlyfun.h"
#include "programwide.h"

namespace {

// The form leaves the background to the window.
const char *const windowSheet = "QWidget#Garvik{background-color:rgb(58,58,58);}";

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
        // RESO: the next output format of the model.
        {"btn_F4", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_F1},
        // MUTE selects the MASTER channel.
        {"btn_mute", Clicked, 0, faceStep(&Garvik::on_btn_mute_clicked), &onlyFun::m_on_SendCMD_MASTER},
    };
    static const char *const whiteLabels[] = {"label_CH1", "label_CH2", "label_a_bus", "label_b_bus"};
    static const WidgetSheet sheets[] = {{"label_MASTER", "color:#FFFFFF"}};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type", "groupBox_function"};

    Description d;
    d.flags = Qt::Window | Qt::FramelessWindowHint;
    d.reader = {HdrAndMic::Read, TrailerRule::ForModel, trailerModel};
    d.options = AudioPage | RecordingFaces | ColourBar;
    d.panel.inputs = 4;
    d.panel.leverTicks = 20;
    d.tables = {faces, keys};
    d.look = {framedBoxes, {}, whiteLabels, sheets, windowSheet};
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

void Garvik::adaptToModel()
{
    // Every row of the model counts; a model without a row keeps the keys
    // usable.
    for (int i = 0; i < modelCapabilityCount(); ++i) {
        const ModelCapability &row = modelCapabilityTable[i];
        if (row.modelId != currentModelId)
            continue;
        for (const char *key : {recordingKeyNames.rec, recordingKeyNames.pause, recordingKeyNames.stream})
            button(QLatin1String(key))->setEnabled(row.hasStreamBoard != 0);
    }
}

// ---- MUTE ----------------------------------------------------------------------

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
