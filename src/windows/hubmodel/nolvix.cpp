/*
 * Builds a window from static tables and adds a SHIFT mode for the PVW row, a PVW STILL state and
 * two storage lamps. While shiftOn is false the PVW row is drawn by setPVWStyle(); while it is
 * true, keys 3 to 6 flash a yellow face and the rest are left alone. Clicks and status frames
 * share the same setters, but a click waits out its flash while a frame leaves the end to a timer.
 * addOwnFaces() has to fill the face and timer hashes before either path can flash a key.
 */
#include "nolvix.h"
#include "ui_nolvix.h"

#include <QTimer>

#include "onlyfun.h"

namespace {

// PVW 3..6 flash their yellow face under SHIFT.
const int firstShiftInput = 3;
// Both ends are included. The same range decides which keys get a face and a timer in
// addOwnFaces() and which may flash, so every hash lookup finds its entry.
const int lastShiftInput = 6;
const int shiftFlashMs = 200;

const uint8_t noStorage = 0;
const uint8_t usbStorage = 1;
const uint8_t ssdStorage = 2;

} // namespace

HubModelWindow::Description Nolvix::describe()
{
    using namespace FaceColumns;
    using namespace PressColumns;
    static const FaceRow faces[] = {
        {"btn_pip", "white/PIP.bmp", "Nolvix/yellow/PIP.bmp", F::ImageSpaced, Yellow},
        {"btn_pop", "white/POP.bmp", "Nolvix/yellow/POP.bmp", F::Image, Yellow},
        {"btn_key1", "Estrin/white/switcher_key1_w.bmp", "Nolvix/yellow/LUMA.bmp", F::ImageSpaced, Yellow},
        {"btn_key2", "Estrin/white/switcher_key2_w.bmp", "Nolvix/yellow/CHROMA.bmp", F::ImageSpaced, Yellow},
        {"btn_key3", "Estrin/white/switcher_key3_w.bmp", "Nolvix/yellow/PATTERN.bmp", F::ImageSpaced, Yellow},
        {"btn_shift", "Orvane/white/SHIFT.bmp", "Nolvix/yellow/SHIFT.bmp", F::Image, Yellow},
        {"btn_pgm_Still", "Mavrel/white/STILL.bmp", "Mavrel/red/STILL.bmp", F::ImageSpaced, Red},
        {"btn_pvw_Still", "Mavrel/white/STILL.bmp", "Nolvix/green/STILL.bmp", F::ImageSpaced, Green},
        {"btn_cam", "Nolvix/white/CAM.bmp", "Nolvix/green/CAM.bmp", F::ImageSpaced, Green},
        {"btn_enter", "Nolvix/white/ENTER.bmp", "Nolvix/green/ENTER.bmp", F::ImageSpaced, Green},
        {"btnPrv", "Mavrel/white/PRE.bmp", "Mavrel/green/PRE.bmp", F::ImageSpaced, Green},
        {"btnNext", "Mavrel/white/NEXT.bmp", "Mavrel/green/NEXT.bmp", F::ImageSpaced, Green},
        {"btnPlay_Pause", "Mavrel/white/PLAY_PAUSE.bmp", "Mavrel/green/PLAY_PAUSE.bmp", F::ImageSpaced, Green},
        {"btnSSD_EXIT", "Mavrel/white/SSD.bmp", "Mavrel/green/SSD.bmp", F::ImageSpaced, Green},
        {"btnUSB_EXIT", "Mavrel/white/USB.bmp", "Mavrel/green/USB.bmp", F::ImageSpaced, Green},
    };
    // A preset key sends on its press and its release; its flash follows the
    // release (the click comes after it).
    static const KeyPress keys[] = {
        {"btn_pgm_Still", Clicked, 0, &HubWindow::on_btn_still_clicked, &onlyFun::m_on_SendCMD_STILL_PGM},
        {"btn_pvw_Still", Clicked, 0, faceStep(&Nolvix::on_btn_pvw_Still_clicked), &onlyFun::m_on_SendCMD_STILL_PVW},
        {"btnPlay_Pause", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_PLAY_PAUSE},
        {"btnPrv", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_PRE},
        {"btnNext", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_REC_SET_NEXT},
        {"btnUSB_EXIT", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC_SET_USB},
        {"btnSSD_EXIT", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC_SET_SSD},
        {"btn_cam", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_NUMBER_CAM},
        {"btn_enter", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_NUMBER_MON},
        {"btn_set_preset", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Set_preset_pressed},
        {"btn_set_preset", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Set_preset_released},
        {"btn_set_preset", Clicked, 200, nullptr, nullptr},
        {"btn_goto_preset", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Goto_preset_pressed},
        {"btn_goto_preset", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Goto_preset_released},
        {"btn_goto_preset", Clicked, 200, nullptr, nullptr},
        // SHIFT only changes what the PVW row shows.
        {"btn_shift", Clicked, 0, faceStep(&Nolvix::on_btn_shift_clicked), nullptr},
    };
    // The PVW row gets its own selector so that a click passes the SHIFT check before any face
    // changes. The command is named beside it, outside that check.
    static const GroupPress groups[] = {
        {&HubWindow::pvwGroup, selectStep(&Nolvix::m_on_btnGrp_PVW_clicked), &onlyFun::m_on_SendCMD_PVW},
    };
    // The camera keys stay usable until the device first reports its
    // camera menu.
    static const char *const cameraKeys[] = {"btn_cam", "btn_enter", "btn_set_preset", "btn_goto_preset"};
    static const char *const framedBoxes[] = {"groupBox_audio", "groupBox_transition_type",
                                              "groupBoxMutilFunction", "groupBoxMenu", "groupBoxRATE"};
    static const char *const bareBoxes[] = {"groupBoxCAMERA", "groupBox_function"};

    Description d;
    d.reader = {HdrAndMic::Read, TrailerRule::Never};
    // No STREAM key: the stream signal is left unconnected.
    d.options = AudioPage | YellowFrames | AutoFaceOnly | AfvMixToggle | RecordingFaces | Keypad | ColourBar;
    d.panel.inputs = 6;
    d.panel.leverTicks = 20;
    d.panel.joystick = "widget";
    d.panel.stillKey = "btn_pgm_Still";
    d.tables = {faces, keys, groups};
    // The first list is empty because this table names no camera number keys, only the four in
    // cameraKeys.
    d.cameras = {{}, cameraKeys};
    d.look = {framedBoxes, bareBoxes};
    return d;
}

Nolvix::Nolvix(QWidget *parent) : HubModelWindow(parent, describe()), ui(new Ui::Nolvix)
{
    ui->setupUi(this);
    build();
}

Nolvix::~Nolvix()
{
    delete ui;
}

void Nolvix::addOwnFaces()
{
    // Each key has its own timer, so flashes on two keys can overlap: restarting the timer of key
    // 4 does not prolong the flash of key 3.
    for (int input = firstShiftInput; input <= lastShiftInput; ++input) {
        shiftFaces.insert(input, yellowPreviewFace(input));
        auto *end = new QTimer(this);
        end->setSingleShot(true);
        end->setInterval(shiftFlashMs);
        // input is captured by value, since the loop variable is gone when the timer fires.
        connect(end, &QTimer::timeout, this, [this, input] { endShiftFlash(uint8_t(input)); });
        shiftFlashEnds.insert(input, end);
    }
}

// ---- SHIFT and the PVW row ------------------------------------------------------

void Nolvix::on_btn_shift_clicked()
{
    // SHIFT is held only in this window and toggles per click. A PVW key that is already lit keeps
    // its face until the row is next drawn.
    shiftOn = !shiftOn;
    showFace(QStringLiteral("btn_shift"), shiftOn);
}

bool Nolvix::flashesUnderShift(uint8_t idx)
{
    return idx >= firstShiftInput && idx <= lastShiftInput;
}

void Nolvix::startShiftFlash(uint8_t idx)
{
    // value() returns a default-built face for a number outside 3 to 6, so callers check
    // flashesUnderShift() first.
    shiftFaces.value(idx).show(true);
}

void Nolvix::endShiftFlash(uint8_t idx)
{
    const ButtonFace face = shiftFaces.value(idx);
    // The lit sheet serves as the mark that the flash still owns the key. If setPVWStyle() has
    // given the key another sheet meanwhile, the comparison fails and that newer face stays. It
    // also makes a second end harmless when a click and a status frame flashed the same key.
    if (face.widget()->styleSheet() == face.sheet(true))
        face.show(false);
}

void Nolvix::m_on_btnGrp_PVW_clicked(uint8_t idx)
{
    if (!shiftOn) {
        setPVWStyle(idx);
        return;
    }
    // The colour bar and inputs 1 and 2 have no SHIFT face, so under SHIFT their click leaves the
    // row as it was.
    if (!flashesUnderShift(idx))
        return;
    startShiftFlash(idx);
    // The click is held for the length of the flash. When holdFor() returns false the function
    // ends without touching the key or the hash again; keep any later step inside this condition.
    if (holdFor(shiftFlashMs))
        endShiftFlash(idx);
}

void Nolvix::applyBuses(const StatusFrame &s)
{
    // SHIFT concerns the PVW row alone, so PGM is drawn before the mode is looked at.
    setPGMStyle(s.pgm());
    if (!shiftOn) {
        setPVWStyle(s.pvw());
        return;
    }
    if (!flashesUnderShift(s.pvw()))
        return;
    // The flash's end is left to a timer: the reader goes on at once.
    startShiftFlash(s.pvw());
    // start() on a running timer begins the interval anew. Frames at 0 and 150 ms naming the same
    // input end its flash at 350 ms, not at 200.
    shiftFlashEnds.value(s.pvw())->start();
}

// ---- STILL keys -------------------------------------------------------------------

void Nolvix::on_btn_pvw_Still_clicked()
{
    // The click shows the opposite state at once; the next status frame overwrites it through
    // applyKeyStates().
    setPvwStillState(pvwStillOn ? 0 : 1);
}

void Nolvix::setPvwStillState(uint8_t state)
{
    // The status passes a four-bit value, so 2 to 15 can arrive; they leave both the flag and the
    // face as they were.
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
    // Both lamps are set from the one value, so at most one is lit: 1 lights USB and idles SSD, 2
    // does the reverse, 0 idles both. A value of 3 has already returned and changes neither.
    showFace(QStringLiteral("btnUSB_EXIT"), v == usbStorage);
    showFace(QStringLiteral("btnSSD_EXIT"), v == ssdStorage);
}

// ---- full-status reader -----------------------------------------------------------

void Nolvix::applyKeyStates(const StatusFrame &s)
{
    // PGM STILL took the whole of byte 51; PVW STILL is its high four bits.
    setPvwStillState(s.secondStill());
}

void Nolvix::applyOwnBytes(const StatusFrame &s)
{
    applyCh3(s);
    // The camera group state goes to the hub, as this window has no face for it.
    hub->update_GROUP_Style(s.camGroupOn());
    setStorageLamps(s.storageMedium());
}
