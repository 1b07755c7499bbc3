/*
 * Builds a window from static tables and adds an AUX mode for the PVW row, a camera group lamp and
 * three blinking preset keys. auxMode decides what the PVW row shows: the preview bus in the usual
 * face, or the auxiliary source in yellow. Hub signals set that mode and the group lamp, so the
 * status reader passes these states to the hub. Preset blinks are driven by clicks, by status
 * frames and by the disabling of the camera keys, all through the same three setters.
 */
#include "orvane.h"
#include "ui_orvane.h"

#include <QAbstractButton>

#include "onlyfun.h"

namespace {

// The camera menu numbers cameras 1 to 12; the second six share the keys.
const int menuCameras = 12;
// Sizes the panel and the loop that fills auxFaces, so each numbered input has a yellow face.
const int inputs = 12;

} // namespace

HubModelWindow::Description Orvane::describe()
{
    using namespace FaceColumns;
    using namespace PressColumns;
    static const FaceRow faces[] = {
        // The camera keys' idle sheets end ")}", their lit ones ");}".
        {"btn_cam_p1", "Orvane/white/cam_p1.bmp", "Orvane/green/cam_p1.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_cam_p2", "Orvane/white/cam_p2.bmp", "Orvane/green/cam_p2.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_cam_p3", "Orvane/white/cam_p3.bmp", "Orvane/green/cam_p3.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_cam_p4", "Orvane/white/cam_p4.bmp", "Orvane/green/cam_p4.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_cam_p5", "Orvane/white/cam_p5.bmp", "Orvane/green/cam_p5.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_cam_p6", "Orvane/white/cam_p6.bmp", "Orvane/green/cam_p6.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
        {"btn_grpsw", "Orvane/white/GRPSW.bmp", "Orvane/green/GRPSW.bmp", F::Image, Green},
        {"btn_clear_preset", "Orvane/white/CLEAR_PRESET.bmp", "Orvane/green/CLEAR_PRESET.bmp", F::Image, Green},
        // Faces only: these three keys do nothing, so they are never lit.
        {"btn_speed", "Orvane/white/SPEED.bmp", "Orvane/green/SPEED.bmp", F::Image, Green},
        {"btn_menu", "Orvane/white/MENU.bmp", "Orvane/green/MENU.bmp", F::Image, Green},
        {"btn_shift", "Orvane/white/SHIFT.bmp", "Orvane/green/SHIFT.bmp", F::Image, Green},
    };
    // SPEED, MENU and SHIFT do nothing.
    static const KeyPress keys[] = {
        {"btn_aux", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_AUX},
        {"btn_grpsw", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_GROUP},
        {"btn_set_preset", Clicked, 0, faceStep(&Orvane::on_btn_set_preset_clicked), &onlyFun::m_on_SendCMD_Set_preset},
        {"btn_clear_preset", Clicked, 0, faceStep(&Orvane::on_btn_clear_preset_clicked), &onlyFun::m_on_SendCMD_Clear_preset},
        {"btn_goto_preset", Clicked, 0, faceStep(&Orvane::on_btn_goto_preset_clicked), &onlyFun::m_on_SendCMD_Goto_preset},
    };
    static const ButtonId cameras[] = {{"btn_cam_p1", 1}, {"btn_cam_p2", 2}, {"btn_cam_p3", 3},
                                       {"btn_cam_p4", 4}, {"btn_cam_p5", 5}, {"btn_cam_p6", 6}};
    static const char *const cameraKeys[] = {"btn_grpsw", "btn_set_preset", "btn_clear_preset", "btn_goto_preset"};
    static const char *const framedBoxes[] = {"groupBox_audio"};

    Description d;
    d.reader = {HdrAndMic::Skipped, TrailerRule::Always};
    d.options = AudioPage | YellowFrames | AfvMixToggle | RecordingFaces | Keypad | CamPageWithoutZoom;
    d.panel.inputs = inputs;
    d.panel.leverTicks = 20;
    d.panel.joystick = "widget_2";
    d.tables = {faces, keys};
    d.cameras = {cameras, cameraKeys, menuCameras};
    d.look = {framedBoxes};
    return d;
}

// Each Blink is given a callback that passes that same Blink and its key's name to blinkTick(), so
// one function serves all three keys.
Orvane::Orvane(QWidget *parent)
    : HubModelWindow(parent, describe()),
      setPresetBlink(this, [this] { blinkTick(setPresetBlink, "btn_set_preset"); }),
      clearPresetBlink(this, [this] { blinkTick(clearPresetBlink, "btn_clear_preset"); }),
      gotoPresetBlink(this, [this] { blinkTick(gotoPresetBlink, "btn_goto_preset"); }),
      ui(new Ui::Orvane)
{
    // The keys must exist before build(), which leads to the hooks that look them up by name.
    ui->setupUi(this);
    build();
}

Orvane::~Orvane()
{
    delete ui;
}

void Orvane::setBlinkPeriod(int ms)
{
    HubModelWindow::setBlinkPeriod(ms);
    // These three blinks belong to this class, so the base call does not reach them; without the
    // loop they would keep their old period.
    for (Blink *blink : {&setPresetBlink, &clearPresetBlink, &gotoPresetBlink})
        blink->setPeriod(ms);
}

void Orvane::addOwnFaces()
{
    for (int input = 1; input <= inputs; ++input) {
        const ButtonFace face = yellowPreviewFace(input);
        // Keyed by object name because setPVWStyle() starts from the row's buttons and looks each
        // one up by that name.
        auxFaces.insert(face.widget()->objectName(), face);
    }
}

void Orvane::connectOwnSignals()
{
    connect(hub, &onlyFun::set_aux_state_signals, this, &Orvane::set_aux_state);
    connect(hub, &onlyFun::setGROUPStyleSignals, this, &Orvane::setGroupSwitchStyle);
}

// ---- auxiliary output -------------------------------------------------------------

void Orvane::set_aux_state(uint8_t Enable)
{
    // The lit PVW key keeps its colour until the row is drawn again.
    auxMode = Enable != 0;
    // Any nonzero value counts as on here, while applyBuses() draws the row only for exactly 0 or
    // 1.
    showFace(QStringLiteral("btn_aux"), auxMode);
}

void Orvane::setPVWStyle(uint8_t idx)
{
    // With AUX off the base window draws the row in its normal preview face.
    if (!auxMode) {
        HubModelWindow::setPVWStyle(idx);
        return;
    }
    // The whole row is redrawn, so the key lit before goes idle without being remembered. With idx
    // 5, key 5 turns yellow and the others idle; an idx that no button has leaves the entire row
    // idle.
    for (QAbstractButton *member : pvwGroup->buttons()) {
        if (pvwGroup->id(member) == idx)
            auxFaces.value(member->objectName()).show(true);
        else
            showFace(member->objectName(), false);
    }
}

// ---- camera block -----------------------------------------------------------------

void Orvane::setCameraKeysEnabled(bool b)
{
    HubModelWindow::setCameraKeysEnabled(b);
    // Enabling starts nothing: a blink begins again only with a click or a status frame.
    if (b)
        return;
    setSetPresetBlink(0);
    setClearPresetBlink(0);
    setGotoPresetBlink(0);
    // The group state is cleared through the hub, whose signal also drives the GRPSW face.
    hub->update_GROUP_Style(0);
}

void Orvane::setGroupSwitchStyle(bool bl)
{
    showFace(QStringLiteral("btn_grpsw"), bl);
}

// ---- preset keys ------------------------------------------------------------------

void Orvane::blinkTick(Blink &blink, const char *key)
{
    // Each tick takes the next phase from the Blink and shows it as the key's lit or idle face.
    showFace(QLatin1String(key), blink.nextFace());
}

void Orvane::setSetPresetBlink(uint8_t state) { setBlinkState(setPresetBlink, QStringLiteral("btn_set_preset"), state); }
void Orvane::setClearPresetBlink(uint8_t state) { setBlinkState(clearPresetBlink, QStringLiteral("btn_clear_preset"), state); }
void Orvane::setGotoPresetBlink(uint8_t state) { setBlinkState(gotoPresetBlink, QStringLiteral("btn_goto_preset"), state); }

void Orvane::on_btn_set_preset_clicked()
{
    // The other two keys are stopped first, so after a click at most one preset key blinks. With
    // CLEAR blinking, a click on SET stops CLEAR and starts SET; a second click on SET finds it
    // running and stops it.
    setClearPresetBlink(0);
    setGotoPresetBlink(0);
    setSetPresetBlink(setPresetBlink.isRunning() ? 0 : 1);
}

void Orvane::on_btn_clear_preset_clicked()
{
    // The key's own blink is left out here, as the toggle below must still see whether it was
    // running.
    setSetPresetBlink(0);
    setGotoPresetBlink(0);
    setClearPresetBlink(clearPresetBlink.isRunning() ? 0 : 1);
}

void Orvane::on_btn_goto_preset_clicked()
{
    setSetPresetBlink(0);
    setClearPresetBlink(0);
    setGotoPresetBlink(gotoPresetBlink.isRunning() ? 0 : 1);
}

// ---- status reader hooks ------------------------------------------------------------

void Orvane::applyBuses(const StatusFrame &s)
{
    // Any other value of 118 leaves the PVW row, AUX and the mode as they were.
    hub->update_aux_state(s.auxOn());
    // setPVWStyle() reads auxMode, so the hub is told of the AUX state before the row is drawn.
    // With AUX on and source 5, key 5 turns yellow and the preview input in the same frame is not
    // shown.
    if (s.auxOn() == 1)
        setPVWStyle(s.auxSource());
    setPGMStyle(s.pgm());
    if (s.auxOn() == 0)
        setPVWStyle(s.pvw());
}

void Orvane::applyOwnBytes(const StatusFrame &s)
{
    applyCh3(s);
    // The three states are applied independently, without the one-at-a-time rule of the clicks,
    // and they override what a click has just started.
    setSetPresetBlink(s.setPresetState());
    setClearPresetBlink(s.clearPresetState());
    setGotoPresetBlink(s.gotoPresetState());
    // The lamp is not set here directly: setGroupSwitchStyle() does it on the hub's signal.
    hub->update_GROUP_Style(s.camGroupOn());
}
