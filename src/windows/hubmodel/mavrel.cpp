#include "mavrel.h"
#include "ui_mavrel.h"

#include <QAbstractButton>

#include "onlyfun.h"
#include "pattern_page.h"
#include "programwide.h"

namespace {

using namespace FaceColumns;

// The media block of the models that have it, beyond REC, PAUSE and
// STREAM; these keys never light.
const FaceRow mediaFaces[] = {
    {"btnSSD_EXIT", "Mavrel/white/SSD.bmp", "Mavrel/white/SSD.bmp", F::ImageSpaced, White},
    {"btnPlay_Pause", "Mavrel/white/PLAY_PAUSE.bmp", "Mavrel/white/PLAY_PAUSE.bmp", F::ImageSpaced, White},
    {"btnPrv", "Mavrel/white/PRE.bmp", "Mavrel/white/PRE.bmp", F::ImageSpaced, White},
    {"btnNext", "Mavrel/white/NEXT.bmp", "Mavrel/white/NEXT.bmp", F::ImageSpaced, White},
    {"btnUSB_EXIT", "Mavrel/white/USB.bmp", "Mavrel/white/USB.bmp", F::ImageSpaced, White},
};
const char *const mediaKeys[] = {"btn_rec", "btn_pause", "btn_stream", "btnSSD_EXIT",
                                 "btnPlay_Pause", "btnPrv", "btnNext", "btnUSB_EXIT"};
// The media block's blank face on the models without it.
const char *const blankMediaImage = "Estrin/white/NULL.bmp";

// The AFV/MIX key is green in both states: idle stands for MIX, lit for AFV.
const FaceRow afvMixFace = {"btn_afv_mix", "green/MIX.bmp", "green/AFV.bmp", F::ImageSpaced, Green};

// The models whose panel has the media block.
const int firstMediaModel = 0x64;
const int lastMediaModel = 0x67;

const uint8_t patternFunction = 5;

} // namespace

HubModelWindow::Description Mavrel::describe()
{
    using namespace PressColumns;
    // The effect keys' images carry no effect number, and lit they keep the
    // white frame style.
    static const FaceRow faces[] = {
        {"btnWipe", "Mavrel/white/WIPE.bmp", "Mavrel/green/WIPE.bmp", F::Image, White},
        {"btnInv", "Mavrel/white/INV.bmp", "Mavrel/green/INV.bmp", F::Image, White},
        {"btn_sfx1", "Mavrel/white/SFX_LEFT.bmp", "Mavrel/green/SFX_LEFT.bmp", F::Image, White},
        // The idle image names of these two have a doubled underscore.
        {"btn_sfx2", "Mavrel/white/SFX__LEFT_DOWN.bmp", "Mavrel/green/SFX_LEFT_DOWN.bmp", F::Image, White},
        {"btn_sfx3", "Mavrel/white/SFX_UP.bmp", "Mavrel/green/SFX_UP.bmp", F::Image, White},
        {"btn_sfx4", "Mavrel/white/SFX__LEFT_UP.bmp", "Mavrel/green/SFX_LEFT_UP.bmp", F::Image, White},
        {"btnLevelAdd", "Mavrel/white/LEVEL+.bmp", "Mavrel/white/LEVEL+.bmp", F::ImageSpaced, White},
        {"btnLevelSub", "Mavrel/white/LEVEL-.bmp", "Mavrel/white/LEVEL-.bmp", F::ImageSpaced, White},
        // One image for both states of PGM STILL: only the frame style differs.
        {"btn_pgm_Still", "Mavrel/white/STILL.bmp", "Mavrel/white/STILL.bmp", F::ImageSpaced, Green},
        {"btn_pvw_Still", "Mavrel/white/STILL.bmp", "Mavrel/white/STILL.bmp", F::ImageSpaced, White},
        {"btn_ch1", "Mavrel/white/INPUT1.bmp", "Mavrel/green/INPUT1.bmp", F::ImageBare, Green},
        {"btn_ch2", "Mavrel/white/INPUT2.bmp", "Mavrel/green/INPUT2.bmp", F::ImageBare, Green},
        {"btn_ch3", "Mavrel/white/INPUT3.bmp", "Mavrel/green/INPUT3.bmp", F::ImageBare, Green},
    };
    // Both STILL keys send the STILL command without a bus; only PGM STILL
    // shows a state. The placeholder keys, LEVEL+, LEVEL- and the media keys
    // other than REC, PAUSE and STREAM have no row: they send nothing.
    static const KeyPress keys[] = {
        {"btn_pgm_Still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL},
        {"btn_pvw_Still", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_STILL},
    };
    // MIX, FADE, then the keys of effect groups 1 to 6.
    static const ButtonId transitions[] = {{"btn_mix", 0}, {"btn_fade", 1}, {"btnWipe", 2}, {"btnInv", 3},
                                           {"btn_sfx1", 4}, {"btn_sfx2", 5}, {"btn_sfx3", 6}, {"btn_sfx4", 7}};
    // The camera keys go in column by column, as the panel has them.
    static const ButtonId cameras[] = {{"btn_1", 1}, {"btn_4", 4}, {"btn_2", 2}, {"btn_5", 5}, {"btn_3", 3}, {"btn_6", 6}};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type",
                                              "groupBoxMutilFunction", "groupBoxMenu", "groupBoxRATE"};
    static const char *const bareBoxes[] = {"groupBoxCAMERA", "groupBox_function"};

    Description d;
    d.options = AudioPage | AutoFaceOnly | AfvMixToggle | ColourBar;
    d.panel.inputs = 6;
    d.panel.leverTicks = 20;
    d.panel.joystick = "widget";
    d.panel.stillKey = "btn_pgm_Still";
    d.tables = {faces, keys, {}, transitions};
    d.cameras = {cameras};
    d.look = {framedBoxes, bareBoxes};
    return d;
}

Mavrel::Mavrel(QWidget *parent) : HubModelWindow(parent, describe()), ui(new Ui::Mavrel)
{
    ui->setupUi(this);
    build();
}

Mavrel::~Mavrel()
{
    delete ui;
}

void Mavrel::addOwnFaces()
{
    FaceScheme greenIdle = faceScheme;
    greenIdle.idleFrame = FaceFrame::Green;
    addFace(afvMixFace, greenIdle);
}

void Mavrel::adaptToModel()
{
    // Decided once: a window keeps its media block as built.
    if (currentModelId >= firstMediaModel && currentModelId <= lastMediaModel) {
        addFaces(mediaFaces);
        for (const FaceRow &row : mediaFaces)
            showFace(QLatin1String(row.object), false);
        connectRecordingFaces(recordingKeyNames);
        return;
    }
    for (const char *key : mediaKeys) {
        addFace(FaceRow{key, blankMediaImage, blankMediaImage, F::ImageSpaced, White}, faceScheme);
        showFace(QLatin1String(key), false);
        button(QLatin1String(key))->setEnabled(false);
    }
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
