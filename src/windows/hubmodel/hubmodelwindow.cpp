/*
 * Builds and runs what the hub model windows share, finding widgets by object name and applying
 * table rows to them. build() goes through its stages once, and later stages use what earlier ones
 * stored: the frame sheets go into the faces, the groups into the camera keys and press
 * connections. After that, control arrives by two routes. A key press runs the face step and hub
 * command of its row, while hub signals and device replies call the setters. Both routes write the
 * same channel flags, so a reported state overrides what a press assumed.
 */
#include "hubmodelwindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "audio_page.h"
#include "cam_page.h"
#include "formchild.h"
#include "framesheets.h"
#include "joystick_page.h"
#include "leverreply.h"
#include "leverstroke.h"
#include "mybutton.h"
#include "onlyfun.h"
#include "programwide.h"
#include "topbarkeys.h"

namespace {

using namespace FaceColumns;

// The faces the windows share; a window's own rows replace them by object.
// The first two PVW keys' lit images are named with a doubled slash.
const FaceRow sharedFaces[] = {
    {"btn_pgm_1", "white/png/1.png", "red/png/1.png", F::Image, Red},
    {"btn_pgm_2", "white/png/2.png", "red/png/2.png", F::Image, Red},
    {"btn_pgm_3", "white/png/3.png", "red/png/3.png", F::Image, Red},
    {"btn_pgm_4", "white/png/4.png", "red/png/4.png", F::Image, Red},
    {"btn_pgm_5", "white/png/5.png", "red/png/5.png", F::Image, Red},
    {"btn_pgm_6", "white/png/6.png", "red/png/6.png", F::Image, Red},
    {"btn_pgm_7", "white/png/7.png", "red/png/7.png", F::Image, Red},
    {"btn_pgm_8", "white/png/8.png", "red/png/8.png", F::Image, Red},
    {"btn_pgm_9", "white/png/9.png", "red/png/9.png", F::Image, Red},
    {"btn_pgm_10", "white/png/10.png", "red/png/10.png", F::Image, Red},
    {"btn_pgm_11", "white/png/11.png", "red/png/11.png", F::Image, Red},
    {"btn_pgm_12", "white/png/12.png", "red/png/12.png", F::Image, Red},
    {"btn_pgm_bar", "white/BAR.bmp", "red/BAR.bmp", F::Image, Red},
    {"btn_pvw_1", "white/png/1.png", "green//png/1.png", F::Image, Green},
    {"btn_pvw_2", "white/png/2.png", "green//png/2.png", F::Image, Green},
    {"btn_pvw_3", "white/png/3.png", "green/png/3.png", F::Image, Green},
    {"btn_pvw_4", "white/png/4.png", "green/png/4.png", F::Image, Green},
    {"btn_pvw_5", "white/png/5.png", "green/png/5.png", F::Image, Green},
    {"btn_pvw_6", "white/png/6.png", "green/png/6.png", F::Image, Green},
    {"btn_pvw_7", "white/png/7.png", "green/png/7.png", F::Image, Green},
    {"btn_pvw_8", "white/png/8.png", "green/png/8.png", F::Image, Green},
    {"btn_pvw_9", "white/png/9.png", "green/png/9.png", F::Image, Green},
    {"btn_pvw_10", "white/png/10.png", "green/png/10.png", F::Image, Green},
    {"btn_pvw_11", "white/png/11.png", "green/png/11.png", F::Image, Green},
    {"btn_pvw_12", "white/png/12.png", "green/png/12.png", F::Image, Green},
    {"btn_pvw_bar", "white/BAR.bmp", "green/BAR.bmp", F::Image, Green},
    {"btn_rate1", "white/RATE1.bmp", "green/RATE1.bmp", F::Image, Green},
    {"btn_rate2", "white/RATE2.bmp", "green/RATE2.bmp", F::Image, Green},
    {"btn_rate3", "white/RATE3.bmp", "green/RATE3.bmp", F::Image, Green},
    {"btn_cut", "white/CUT.bmp", "red/CUT.bmp", F::Image, Red},
    {"btn_auto", "white/AUTO.bmp", "red/AUTO.bmp", F::Image, Red},
    {"btn_ftb", "white/FTB.bmp", "red/FTB.bmp", F::Image, Red},
    {"btn_mix", "white/MIX.bmp", "green/MIX.bmp", F::Image, Green},
    {"btn_fade", "white/FADE.bmp", "green/FADE.bmp", F::Image, Green},
    {"btnGroup1", "Estrin/white/special_effect/GROUP1/SFX%1.bmp", "Estrin/green/special_effect/GROUP1/SFX%1.bmp", F::Image, Green, 1},
    {"btnGroup2", "Estrin/white/special_effect/GROUP2/SFX%1.bmp", "Estrin/green/special_effect/GROUP2/SFX%1.bmp", F::Image, Green, 2},
    {"btnGroup3", "Estrin/white/special_effect/GROUP3/SFX%1.bmp", "Estrin/green/special_effect/GROUP3/SFX%1.bmp", F::Image, Green, 3},
    {"btnGroup4", "Estrin/white/special_effect/GROUP4/SFX%1.bmp", "Estrin/green/special_effect/GROUP4/SFX%1.bmp", F::Image, Green, 4},
    {"btnGroup5", "Estrin/white/special_effect/GROUP5/SFX%1.bmp", "Estrin/green/special_effect/GROUP5/SFX%1.bmp", F::Image, Green, 5},
    {"btnGroup6", "Estrin/white/special_effect/GROUP6/SFX%1.bmp", "Estrin/green/special_effect/GROUP6/SFX%1.bmp", F::Image, Green, 6},
    {"btnGroup7", "Estrin/white/special_effect/GROUP7/SFX%1.bmp", "Estrin/green/special_effect/GROUP7/SFX%1.bmp", F::Image, Green, 7},
    {"btnGroup8", "Estrin/white/special_effect/GROUP8/SFX%1.bmp", "Estrin/green/special_effect/GROUP8/SFX%1.bmp", F::Image, Green, 8},
    {"btnGroup9", "Estrin/white/special_effect/GROUP9/SFX%1.bmp", "Estrin/green/special_effect/GROUP9/SFX%1.bmp", F::Image, Green, 9},
    {"btnGroup10", "Estrin/white/special_effect/GROUP10/SFX%1.bmp", "Estrin/green/special_effect/GROUP10/SFX%1.bmp", F::Image, Green, 10},
    {"btn_pip", "white/PIP.bmp", "green/PIP.bmp", F::ImageSpaced, Green},
    {"btn_pop", "white/POP.bmp", "green/pop.bmp", F::Image, Green},
    {"btn_key1", "Estrin/white/switcher_key1_w.bmp", "Estrin/green/switcher_key1_w.bmp", F::ImageSpaced, Green},
    {"btn_key2", "Estrin/white/switcher_key2_w.bmp", "Estrin/green/switcher_key2_w.bmp", F::ImageSpaced, Green},
    {"btn_key3", "Estrin/white/switcher_key3_w.bmp", "Estrin/green/switcher_key3_w.bmp", F::ImageSpaced, Green},
    {"btn_still", "white/STILL.bmp", "green/STILL.bmp", F::ImageSpaced, Green},
    {"btn_ch1", "Estrin/white/CH1.bmp", "Estrin/green/CH1.bmp", F::ImageBare, Green},
    {"btn_ch2", "Estrin/white/CH2.bmp", "Estrin/green/CH2.bmp", F::ImageBare, Green},
    {"btn_ch3", "Orvane/white/CH3.bmp", "Orvane/green/CH3.bmp", F::ImageBare, Green},
    {"btn_master", "Estrin/white/MASTER.bmp", "Estrin/green/MASTER.bmp", F::ImageBare, Green},
    {"btn_src1", "Estrin/white/SRC1.bmp", "Estrin/green/SRC1.bmp", F::ImageBare, Green},
    {"btn_src2", "Estrin/white/SRC2.bmp", "Estrin/green/SRC2.bmp", F::ImageBare, Green},
    {"btn_src3", "Mavrel/white/SRC3.bmp", "Mavrel/green/SRC3.bmp", F::ImageBare, Green},
    {"btn_afv_mix", "white/MIX.bmp", "green/AFV.bmp", F::ImageSpaced, Green},
    {"btn_rec", "Estrin/white/REC.bmp", "Estrin/green/REC.bmp", F::ImageSpaced, Green},
    {"btn_pause", "Estrin/white/PAUSE.bmp", "Estrin/green/PAUSE.bmp", F::ImageSpaced, Green},
    {"btn_stream", "Estrin/white/STREAM.bmp", "Estrin/green/STREAM.bmp", F::ImageSpaced, Green},
    {"btn_lnge_cfg", "Estrin/white/LNGE_CFG.bmp", "Estrin/green/LNGE_CFG.bmp", F::ImageSpaced, Green},
    {"btn_mic_cfg", "Estrin/white/MIC_CFG.bmp", "Estrin/green/MIC_CFG.bmp", F::ImageSpaced, Green},
    {"btn_aux", "Estrin/white/M_AUX.bmp", "Estrin/green/M_AUX.bmp", F::ImageSpaced, Green},
    {"btn_cam_meun", "Estrin/white/CAM_MEUN.bmp", "Estrin/green/CAM_MEUN.bmp", F::ImageSpaced, Green},
    {"btn_1", "Estrin/white/1.png", "Estrin/green/cam_1.bmp", F::Image, Green},
    {"btn_2", "Estrin/white/2.png", "Estrin/green/cam_2.bmp", F::Image, Green},
    {"btn_3", "Estrin/white/3.png", "Estrin/green/cam_3.bmp", F::Image, Green},
    {"btn_4", "Estrin/white/4.png", "Estrin/green/cam_4.bmp", F::Image, Green},
    {"btn_5", "Estrin/white/5.png", "Estrin/green/cam_5.bmp", F::Image, Green},
    {"btn_6", "Estrin/white/6.png", "Estrin/green/cam_6.bmp", F::Image, Green},
    {"btn_z_add", "Estrin/white/Z+.bmp", "Estrin/green/Z+.bmp", F::Image, Green},
    {"btn_z_sub", "Estrin/white/Z-.bmp", "Estrin/green/Z-.bmp", F::Image, Green},
    {"btn_focus_add", "Orvane/white/F+.bmp", "Orvane/green/F+.bmp", F::Image, Green},
    {"btn_focus_sub", "Orvane/white/F-.bmp", "Orvane/green/F-.bmp", F::Image, Green},
    {"btn_set_preset", "Orvane/white/SET_PRESET.bmp", "Orvane/green/SET_PRESET.bmp", F::Image, Green},
    {"btn_goto_preset", "Orvane/white/GOTO_PRESET.bmp", "Orvane/green/GOTO_PRESET.bmp", F::Image, Green},
    {"btn_null1", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Image, White},
    {"btn_null2", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Image, White},
    {"btn_null3", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Image, White},
    {"btn_null4", "Estrin/white/NULL.bmp", "Estrin/white/NULL.bmp", F::Image, White},
};

// Bound after the shared faces, so on a window with the Keypad option these rows replace the
// camera faces of btn_1 to btn_6. The keys btn_0 and btn_7 to btn_9 have no shared row and get
// their faces only here.
const FaceRow keypadFaces[] = {
    {"btn_0", "Orvane/white/cal_0.bmp", "Orvane/green/cal_0.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_1", "Orvane/white/cal_1.bmp", "Orvane/green/cal_1.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_2", "Orvane/white/cal_2.bmp", "Orvane/green/cal_2.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_3", "Orvane/white/cal_3.bmp", "Orvane/green/cal_3.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_4", "Orvane/white/cal_4.bmp", "Orvane/green/cal_4.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_5", "Orvane/white/cal_5.bmp", "Orvane/green/cal_5.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_6", "Orvane/white/cal_6.bmp", "Orvane/green/cal_6.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_7", "Orvane/white/cal_7.bmp", "Orvane/green/cal_7.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_8", "Orvane/white/cal_8.bmp", "Orvane/green/cal_8.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
    {"btn_9", "Orvane/white/cal_9.bmp", "Orvane/green/cal_9.bmp", F::ImageBare, Green, 0, nullptr, F::Image},
};

// Each id is the digit itself, so the group's click hands the digit straight to the face step and
// the number-key command. Id 0 is therefore a real key, not a value for "none".
const ButtonId keypadRow[] = {{"btn_0", 0}, {"btn_1", 1}, {"btn_2", 2}, {"btn_3", 3}, {"btn_4", 4},
                              {"btn_5", 5}, {"btn_6", 6}, {"btn_7", 7}, {"btn_8", 8}, {"btn_9", 9}};
// The keys AFV/MIX makes usable in MIX.
const char *const audioKeyNames[] = {"btn_ch1", "btn_ch2", "btn_ch3", "btn_src1", "btn_src2", "btn_src3"};
// A form may have only some of these; initCameraKeys() takes those that exist.
const char *const zoomAndFocusKeys[] = {"btn_z_add", "btn_z_sub", "btn_focus_add", "btn_focus_sub"};
// The lever, verticalSlider_4, is left out on purpose: it has another range and sheet, set in
// initTBar().
const char *const faders[] = {"verticalSlider_1", "verticalSlider_2", "verticalSlider_3", "verticalSlider_master"};

// Used when a window lists no white labels of its own. Such a window's form must then have both,
// since setupWindow() uses the lookup result unchecked.
const char *const busLabels[] = {"label_a_bus", "label_b_bus"};

const int effectGroups = 10;

const char *const hubModelTitle = "Velk";
const char *const busLabelSheet = "color:white;";
// The 2ex top margin leaves room for the title, which is placed relative to the margin and not
// inside the border.
const char *const framedBoxSheet =
    "QGroupBox{font-size:18px;font-weight:bold;margin-top:2ex;color:#898989;"
    "border:2px solid rgb(137,137,137);border-radius:15px}"
    "QGroupBox::title{subcontrol-origin: margin;subcontrol-position:top centre;padding:3 3px;}";
const char *const bareBoxSheet = "border:0px;";
const char *const faderSheet =
    "QSlider::groove:vertical {border: 1px solid ;border-radius:5px;background-color:rgb(31,31,31);}"
    "QSlider::handle:vertical {border-image: url(:/images/StyleSheet/vslider_2.png);width: 19px;height: 35px;}";
// "width: 136" has no unit, as the switcher software has always had it.
const char *const leverSheet =
    "QSlider::groove:vertical {border: 0px solid ;border-image: url(:/images/StyleSheet/vsliderbg.png);}"
    "QSlider::handle:vertical {border-image: url(:/images/StyleSheet/vslider.png);width: 136;height: 37px;}";

// Status levels go into the faders unscaled, so this is also the highest level a fader can show: a
// reported 120 would stand at 100.
const int faderTop = 100;
const int faderTickInterval = 20;
const int keypadFlashMs = 300;

} // namespace

const HubWindow::RecordingKeys HubModelWindow::recordingKeyNames = {"btn_rec", "btn_pause", "btn_stream"};

// The base class takes its values from the parameter, because the member copy is not constructed
// yet at that point. Nothing is built here: the form has no widgets yet, and virtual calls would
// still reach this class's versions. The window calls build() itself once its form is set up.
HubModelWindow::HubModelWindow(QWidget *parent, const Description &description)
    : HubWindow(parent, description.flags, description.reader), description(description)
{
}

// ---- the shared rows --------------------------------------------------------------

Rows<KeyPress> HubModelWindow::sharedKeys()
{
    using namespace PressColumns;
    // Beyond the keys of every window; a window's own row for a key and
    // signal replaces the row here or there.
    static const KeyPress keys[] = {
        {"btn_src3", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_SRC3},
        {"btn_ch1", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch1_clicked), &onlyFun::m_on_SendCMD_CH1},
        {"btn_ch2", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch2_clicked), &onlyFun::m_on_SendCMD_CH2},
        {"btn_ch3", Clicked, 0, faceStep(&HubModelWindow::on_btn_ch3_clicked), &onlyFun::m_on_SendCMD_CH3},
        {"btn_master", Clicked, 0, faceStep(&HubModelWindow::on_btn_master_clicked), &onlyFun::m_on_SendCMD_MASTER},
        {"btn_afv_mix", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_MIXorAFV_Toggle},
        {"btn_lnge_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_lnge_cfg_clicked), &onlyFun::m_on_SendCMD_LINE},
        {"btn_mic_cfg", Clicked, 400, faceStep(&HubModelWindow::on_btn_mic_cfg_clicked), &onlyFun::m_on_SendCMD_MIC},
        // REC and STREAM ask for the device's state a second after their
        // command; their faces follow what the hub signals.
        {"btn_rec", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC},
        {"btn_pause", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause},
        {"btn_stream", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP},
        {"btn_cam_meun", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_CAM_MENU},
        {"btn_z_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_add_pressed), &onlyFun::m_on_SendCMD_Zadd_pressed},
        {"btn_z_add", Released, 0, faceStep(&HubModelWindow::on_btn_z_add_released), &onlyFun::m_on_SendCMD_Zadd_released},
        {"btn_z_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_z_sub_pressed), &onlyFun::m_on_SendCMD_Zsub_pressed},
        {"btn_z_sub", Released, 0, faceStep(&HubModelWindow::on_btn_z_sub_released), &onlyFun::m_on_SendCMD_Zsub_released},
        {"btn_focus_add", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_add_pressed), &onlyFun::m_on_SendCMD_FOCUS_INC_pressed},
        {"btn_focus_add", Released, 0, faceStep(&HubModelWindow::on_btn_focus_add_released), &onlyFun::m_on_SendCMD_FOCUS_INC_released},
        {"btn_focus_sub", Pressed, 0, faceStep(&HubModelWindow::on_btn_focus_sub_pressed), &onlyFun::m_on_SendCMD_FOCUS_DEC_pressed},
        {"btn_focus_sub", Released, 0, faceStep(&HubModelWindow::on_btn_focus_sub_released), &onlyFun::m_on_SendCMD_FOCUS_DEC_released},
    };
    // The array is static, so the rows stay valid after the return.
    return keys;
}

// The rows hold pointers to members of HubWindow, but keypadGroup belongs to this class, hence the
// cast. It is valid only because the rows are applied to objects that really are HubModelWindows.
// The rows name the members, not the groups, so they can be written before any group exists.
Rows<GroupPress> HubModelWindow::sharedGroups()
{
    using namespace PressColumns;
    // Beyond the groups of every window; each applies where the window has
    // the group, and a window's own row for a group replaces the row here.
    static const GroupPress groups[] = {
        {&HubWindow::camGroup, selectStep(&HubModelWindow::m_on_btnGrp_Cam_clicked), &onlyFun::m_on_SendCMD_CAM},
        {static_cast<QButtonGroup *HubWindow::*>(&HubModelWindow::keypadGroup),
         selectStep(&HubModelWindow::m_on_btnGrp_Cal_clicked), &onlyFun::m_on_SendCMD_NUMBER_KEY},
    };
    return groups;
}

// ---- building -------------------------------------------------------------------

void HubModelWindow::build()
{
    // With no name given, the value the frame already holds stays in force.
    if (description.panel.stillKey)
        stillKey = QLatin1String(description.panel.stillKey);
    // The option is worded the opposite way to the flag: a window with AutoFaceOnly gets false
    // here, one without it gets true.
    autoLocksCutAndAuto = !(description.options & AutoFaceOnly);
    // Must come first: it fills the frame sheets of faceScheme, which every face bound afterwards
    // is made from, and creates the pages that connectAll() connects.
    createPagesAndStyles();
    bindFaces();
    addOwnFaces();
    showFacesIdle();
    // Must follow showFacesIdle(), which would otherwise draw the idle image over a key that the
    // model has blanked and make audio keys unusable or idle after the model's own choice.
    adaptToModel();
    setupWindow();
    // Creates the camera and keypad groups; until then both pointers are null and the shared group
    // rows have nothing to connect to.
    buildGroups();
    // Comes last because the presses need the groups and the replies need the collected key lists.
    // A signal handled earlier would work on empty lists.
    connectAll();
}

void HubModelWindow::createPagesAndStyles()
{
    // The AudioPage option decides whether an audio page is asked for. The MIC CFG and LINE CFG
    // steps use audioPage without a check, so a window with either key needs the option.
    createPages({nullptr, "LUMA", "CHROMA", bool(description.options & AudioPage), false});
    // The name must belong to a Joystick_PAGE in the form; the lookup result is used at once, so a
    // wrong name or type would crash here.
    if (description.panel.joystick)
        findChild<Joystick_PAGE *>(QLatin1String(description.panel.joystick))->setJoystickHub(hub);
    if (description.options & CamPageWithoutZoom)
        camPage->hideZoomRow();
    // findChild matches type as well as name: a form that declares one of these keys as a plain
    // button would yield a null pointer, not the button.
    auto *setBtn = findChild<MyButton *>(QStringLiteral("btnSet"));
    auto *syncBtn = findChild<MyButton *>(QStringLiteral("btn_ds"));
    auto *exitBtn = findChild<MyButton *>(QStringLiteral("btn_exit"));
    auto *versionLabel = findChild<QLabel *>(QStringLiteral("label_version"));
    TopBarKeys::style(setBtn, syncBtn, exitBtn, versionLabel, versionText);
    hub->initTopBar(setBtn, syncBtn, exitBtn);
    // A face row names only the frame of its lit state. The idle state takes this one, so
    // btn_pgm_1 has a white frame when idle and a red one when lit.
    faceScheme.idleFrame = FaceFrame::White;
    faceScheme.frames[int(FaceFrame::White)] = FrameSheets::key(FrameSheets::Colour::White);
    faceScheme.frames[int(FaceFrame::Red)] = FrameSheets::key(FrameSheets::Colour::Red);
    faceScheme.frames[int(FaceFrame::Green)] = FrameSheets::key(FrameSheets::Colour::Green);
    // Without the option the yellow entry keeps its initial value, so rows with FaceFrame::Yellow
    // and yellowPreviewFace() belong only to windows that set it.
    if (description.options & YellowFrames)
        faceScheme.frames[int(FaceFrame::Yellow)] = FrameSheets::key(FrameSheets::Colour::Yellow);
}

void HubModelWindow::bindFaces()
{
    // The table covers more keys than a form need have, so rows without a widget are passed over.
    for (const FaceRow &row : sharedFaces) {
        if (has(row.object))
            bindFace(row);
    }
    if (description.options & Keypad)
        addFaces(keypadFaces);
    // Bound last so that the window's row wins over both the shared and the keypad row for the
    // same object.
    addFaces(description.tables.faces);
}

// Unlike the shared table, these rows are not checked with has(): each one is expected to name a
// widget of the form.
void HubModelWindow::addFaces(Rows<FaceRow> rows)
{
    for (const FaceRow &row : rows)
        bindFace(row);
}

void HubModelWindow::bindFace(const FaceRow &row)
{
    addFace(row, faceScheme);
    const QString object = QLatin1String(row.object);
    // A replacing row binds the same object again, but its name is kept once and in its first
    // place. On a keypad window btn_1 is bound twice, and showFacesIdle() still lists it once,
    // with the later face.
    if (!faceObjects.contains(object))
        faceObjects << object;
}

// Returns a face without registering it: it is not added to faceObjects, so showFacesIdle() does
// not draw it and the caller must keep and show it. For input 3 it joins btn_pvw_3,
// white/png/3.png and Orvane/yellow/3.bmp.
ButtonFace HubModelWindow::yellowPreviewFace(int input) const
{
    // The strings are named locals because the row only points into them. Built as temporaries
    // inside the row, they would be gone before the sheets are made from it.
    const QByteArray number = QByteArray::number(input);
    const QByteArray object = "btn_pvw_" + number;
    const QByteArray idle = "white/png/" + number + ".png";
    const QByteArray lit = "Orvane/yellow/" + number + ".bmp";
    const FaceRow row{object.constData(), idle.constData(), lit.constData(), FaceForm::Image, FaceFrame::Yellow};
    return ButtonFace(formChild<QWidget>(this, QLatin1String(object)), faceScheme.sheet(row, false),
                      faceScheme.sheet(row, true));
}

void HubModelWindow::showFacesIdle()
{
    showIdle(faceObjects);
    // Without the toggle key audioKeys stays empty, and the channel and source keys keep the state
    // the form gave them.
    if (!(description.options & AfvMixToggle))
        return;
    // Filtered by has() because setAfvMixEnable() uses each collected button unchecked, and not
    // every window has the CH3 keys.
    QStringList keys;
    for (const char *key : audioKeyNames) {
        if (has(key))
            keys << QLatin1String(key);
    }
    audioKeys = buttons(keys);
    // The window starts in AFV, with the audio keys unusable, until the hub reports MIX. This has
    // to follow showIdle(), which has just drawn the AFV/MIX key idle, the face that means MIX.
    setAfvMixEnable(false);
}

void HubModelWindow::setupWindow()
{
    setWindowTitle(QString::fromLatin1(hubModelTitle));
    // Without this attribute Qt may not paint a style sheet's background on a custom widget class.
    setAttribute(Qt::WA_StyledBackground);
    // An empty list means the default labels, so a window cannot use it to ask for no white
    // labels. The explicit Rows around busLabels gives both branches the same type.
    const Rows<const char *> labels =
        description.look.whiteLabels.isEmpty() ? Rows<const char *>(busLabels) : description.look.whiteLabels;
    for (const char *label : labels)
        findChild<QLabel *>(QLatin1String(label))->setStyleSheet(QString::fromLatin1(busLabelSheet));
    // The boxes a window lists must exist in its form as QGroupBox, since the result of the lookup
    // is not tested. The same holds for the bare boxes below.
    for (const char *box : description.look.framedBoxes)
        findChild<QGroupBox *>(QLatin1String(box))->setStyleSheet(QString::fromLatin1(framedBoxSheet));
    for (const char *box : description.look.bareBoxes)
        findChild<QGroupBox *>(QLatin1String(box))->setStyleSheet(QString::fromLatin1(bareBoxSheet));
    setSheets(description.look.sheets);
    if (description.look.windowSheet) {
        setStyleSheet(QLatin1String(description.look.windowSheet));
        setAutoFillBackground(true);
    }
}

void HubModelWindow::buildGroups()
{
    makeGroups(description.tables.transitions, effectGroups, description.panel.inputs,
               description.options & ColourBar);
    initAudioSliders();
    initTBar();
    // Must run before initCameraKeys(), which adds the digits to the camera keys only if this
    // group exists.
    if (description.options & Keypad)
        keypadGroup = makeGroup(keypadRow);
    initCameraKeys();
}

void HubModelWindow::initAudioSliders()
{
    // The number of channels differs between windows, so a missing fader is normal here, while the
    // lever in initTBar() is required.
    for (const char *name : faders) {
        if (!has(name))
            continue;
        QSlider *fader = slider(QLatin1String(name));
        fader->setRange(0, faderTop);
        fader->setSingleStep(1);
        fader->setTickInterval(faderTickInterval);
        fader->setStyleSheet(QString::fromLatin1(faderSheet));
    }
}

void HubModelWindow::initTBar()
{
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    // The range uses the same scale as the positions in the lever replies, so applyLever() can set
    // them without converting.
    lever->setRange(0, LeverStroke::travelTop);
    lever->setSingleStep(1);
    if (description.panel.leverTicks > 0)
        lever->setTickInterval(description.panel.leverTicks);
    lever->setStyleSheet(QString::fromLatin1(leverSheet));
}

// Collects every key that is usable only while the camera menu is open. The camera keys and the
// window's extra keys are taken as listed, without has(), so those names must exist in the form.
void HubModelWindow::initCameraKeys()
{
    QStringList keys;
    for (const ButtonId &camera : description.cameras.group)
        keys << QLatin1String(camera.object);
    for (const char *key : zoomAndFocusKeys) {
        if (has(key))
            keys << QLatin1String(key);
    }
    // The digits count as camera keys too: on a keypad window they become usable and unusable
    // together with the camera menu.
    if (keypadGroup) {
        for (const ButtonId &key : keypadRow)
            keys << QLatin1String(key.object);
    }
    for (const char *key : description.cameras.keys)
        keys << QLatin1String(key);
    if (!description.cameras.group.isEmpty())
        camGroup = makeGroup(description.cameras.group);
    cameraKeys = buttons(keys);
    // The keys wait for the camera menu to open. The call is virtual, so a window's override
    // already runs during build(), when cameraKeys is filled but no signal is connected yet.
    if (camGroup)
        setCameraKeysEnabled(false);
}

// Keeps the order of the names and does not filter. The users of the lists call each entry
// directly, so callers pass only names that exist.
QVector<QAbstractButton *> HubModelWindow::buttons(const QStringList &objects) const
{
    QVector<QAbstractButton *> found;
    for (const QString &object : objects)
        found << button(object);
    return found;
}

// ---- connections ------------------------------------------------------------------

void HubModelWindow::connectAll()
{
    connectSliders();
    connectPresses(sharedKeys(), sharedGroups(), description.tables);
    // The camera menu signal hangs on this option too. Without it nothing here opens the camera
    // page or makes keys usable that initCameraKeys() made unusable.
    if (description.options & AfvMixToggle) {
        connect(hub, &onlyFun::AFV_MIX_Enable_Signals, this, &HubModelWindow::setAfvMixEnable);
        connect(hub, &onlyFun::set_CAMMENU_StyleSignals, this, &HubModelWindow::setCamMenuStyle);
    }
    if (description.options & RecordingFaces)
        connectRecordingFaces(recordingKeyNames);
    connectAudioConfigPage();
    // Qt calls slots in the order they were connected, so a window's own slot for a signal
    // connected above runs after the shared one and sees its result.
    connectOwnSignals();
    connectTransitionsAndFunctions();
    connectRepliesAndExit();
}

void HubModelWindow::connectAudioConfigPage()
{
    // runAudioConfigKey() emits both signals whichever key was pressed. On a window with only one
    // of the keys the other signal has no receiver here, and that set of controls keeps its state.
    if (has("btn_lnge_cfg"))
        connect(this, &HubWindow::show_lnge_cfg, audioPage, &AUDIO_PAGE::setLineControlsEnabled);
    if (has("btn_mic_cfg"))
        connect(this, &HubWindow::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
}

// ---- channel keys ----------------------------------------------------------------

void HubModelWindow::toggle(bool &on, const char *object)
{
    // The press assumes that the device will follow and shows the new state at once; a later
    // status report can correct it.
    on = !on;
    showFace(QLatin1String(object), on);
}

void HubModelWindow::setOnState(bool &on, const char *object, uint8_t state)
{
    if (state > 1)
        return;
    // Assigned, not flipped, so the same report may arrive any number of times without changing
    // the face.
    on = state == 1;
    showFace(QLatin1String(object), on);
}

// Each key's click step and state setter share one flag. If a press lights CH1 but the device then
// reports 0, the setter clears both flag and face, and the next press lights it again.
void HubModelWindow::on_btn_ch1_clicked() { toggle(ch1On, "btn_ch1"); }
void HubModelWindow::on_btn_ch2_clicked() { toggle(ch2On, "btn_ch2"); }
void HubModelWindow::on_btn_master_clicked() { toggle(masterOn, "btn_master"); }
void HubModelWindow::setCh1State(uint8_t state) { setOnState(ch1On, "btn_ch1", state); }
void HubModelWindow::setCh2State(uint8_t state) { setOnState(ch2On, "btn_ch2", state); }
void HubModelWindow::setMasterState(uint8_t state) { setOnState(masterOn, "btn_master", state); }
void HubModelWindow::on_btn_ch3_clicked() { toggle(ch3On, "btn_ch3"); }
void HubModelWindow::setCh3State(uint8_t state) { setOnState(ch3On, "btn_ch3", state); }

// Only for windows with CH3: a missing face is ignored, but the fader is used directly. The source
// is passed to the hub and not kept here.
void HubModelWindow::applyCh3(const StatusFrame &s)
{
    setCh3State(s.ch3On());
    hub->update_SRC3_index(s.ch3Source());
    slider(QStringLiteral("verticalSlider_3"))->setValue(s.ch3Level());
}

// Whatever is neither Ch1 nor Ch2 ends up at MASTER, so a further Channel value would need its own
// branch. CH3 has its own path through applyCh3().
void HubModelWindow::applyChannelOn(Channel channel, uint8_t state)
{
    if (channel == Channel::Ch1)
        setCh1State(state);
    else if (channel == Channel::Ch2)
        setCh2State(state);
    else
        setMasterState(state);
}

void HubModelWindow::setAfvMixEnable(bool bl)
{
    // Lit shows AFV, idle MIX.
    showFace(QStringLiteral("btn_afv_mix"), !bl);
    // MASTER is not in this list, so its key stays usable in AFV.
    for (QAbstractButton *key : audioKeys)
        key->setEnabled(bl);
    // Flags and faces must be cleared together. If ch1On stayed true under an idle face, the next
    // press would turn it to false and the key would stay dark.
    ch1On = ch2On = ch3On = masterOn = false;
    // A window without CH3 has no face of that name; showing it does nothing.
    showIdle({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
              QStringLiteral("btn_master")});
}

// ---- camera block ---------------------------------------------------------------

void HubModelWindow::on_btn_z_add_pressed() { showFace(QStringLiteral("btn_z_add"), true); }
// The zoom and focus keys are lit only while held. Press and release each set a fixed state, so a
// missed release cannot leave later presses inverted.
void HubModelWindow::on_btn_z_add_released() { showFace(QStringLiteral("btn_z_add"), false); }
void HubModelWindow::on_btn_z_sub_pressed() { showFace(QStringLiteral("btn_z_sub"), true); }
void HubModelWindow::on_btn_z_sub_released() { showFace(QStringLiteral("btn_z_sub"), false); }
// Lights the chosen camera at once, without waiting for the hub's camera menu signal, which sets
// the same faces.
void HubModelWindow::m_on_btnGrp_Cam_clicked(uint8_t idx) { setCamStyle(idx); }
void HubModelWindow::on_btn_focus_add_pressed() { showFace(QStringLiteral("btn_focus_add"), true); }
void HubModelWindow::on_btn_focus_add_released() { showFace(QStringLiteral("btn_focus_add"), false); }
void HubModelWindow::on_btn_focus_sub_pressed() { showFace(QStringLiteral("btn_focus_sub"), true); }
void HubModelWindow::on_btn_focus_sub_released() { showFace(QStringLiteral("btn_focus_sub"), false); }

void HubModelWindow::setCamStyle(uint8_t idx)
{
    // The group is null on a window that lists no camera keys.
    if (camGroup)
        showGroupChoice(camGroup, idx);
}

uint8_t HubModelWindow::menuCamera(uint8_t idx) const
{
    const int keys = description.cameras.group.size();
    // With 6 keys and 8 menu cameras, camera 6 stays 6, 7 becomes 1 and 8 becomes 2, while 9 is
    // passed on unchanged. The count is subtracted once only, so menuCameras should not exceed
    // twice the number of keys. Its default of 0 switches the mapping off.
    return idx > keys && idx <= description.cameras.menuCameras ? uint8_t(idx - keys) : idx;
}

void HubModelWindow::setCameraKeysEnabled(bool b)
{
    for (QAbstractButton *key : cameraKeys)
        key->setEnabled(b);
}

void HubModelWindow::setCamMenuStyle(uint8_t Enable, uint8_t idx)
{
    if (Enable > 1)
        return;
    const bool on = Enable == 1;
    showFace(QStringLiteral("btn_cam_meun"), on);
    // Closing the menu passes 0 to clear the lit camera, which works as long as the camera ids
    // start at 1.
    setCamStyle(on ? menuCamera(idx) : 0);
    // Applies with or without a camera group: extra keys of a window without one start usable, but
    // follow the menu from its first signal on.
    setCameraKeysEnabled(on);
    setPageOpen(camPage, on);
}

// ---- keypad -------------------------------------------------------------------------

void HubModelWindow::resetKeypadFaces()
{
    // The value -1 matches no id and so leaves every key idle; 0 would light btn_0. The keypad
    // group must exist.
    showGroupChoice(keypadGroup, -1);
}

void HubModelWindow::m_on_btnGrp_Cal_clicked(uint8_t idx)
{
    // All idle but the digit's key, in one pass.
    showGroupChoice(keypadGroup, idx);
    // The digit stays lit during the hold. If holdFor() returns false, the step ends without
    // touching the faces again.
    if (holdFor(keypadFlashMs))
        resetKeypadFaces();
}

// ---- MIC CFG and LINE CFG -------------------------------------------------------------

void HubModelWindow::on_btn_mic_cfg_clicked() { runAudioConfigKey(true); }
void HubModelWindow::on_btn_lnge_cfg_clicked() { runAudioConfigKey(false); }

void HubModelWindow::runAudioConfigKey(bool mic)
{
    // The page's controls follow the two signals: the set this key is for
    // usable, the other one not.
    if (mic) {
        // Both signals go out before show(), so the page appears with the right controls already
        // usable.
        emit show_mic_cfg(true);
        emit show_lnge_cfg(false);
    } else {
        emit show_lnge_cfg(true);
        emit show_mic_cfg(false);
    }
    // Only ever shows the page: pressing either key while it is open switches the usable controls
    // and does not close it.
    audioPage->show();
}

// ---- lever reader -----------------------------------------------------------------

void HubModelWindow::applyLever(const LeverReply &reply)
{
    // Direction 0 draws the lever rising from 0, direction 1 falling from travelTop. A position of
    // 10 is thus drawn at 10 or at travelTop minus 10.
    const uint8_t direction = reply.direction;
    const uint8_t position = reply.position;
    // An unknown direction drops the whole reply, so neither the lever nor the AUTO face changes.
    if (direction > 1)
        return;
    // No stroke is under way. The lever is left alone, because it rests at whichever end the last
    // stroke reached, and position 0 alone does not set it there.
    if (position == 0) {
        setAutoStyle(false);
        return;
    }
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    // Tested before the general case because this value marks a finished stroke and is not a place
    // on the lever. The lever goes to the far end for its direction: the top for 0, the bottom for
    // 1.
    if (position == LeverStroke::endMark) {
        lever->setValue(direction == 0 ? LeverStroke::travelTop : 0);
        setAutoStyle(false);
        return;
    }
    // The lever's range clamps positions past its end.
    lever->setValue(direction == 0 ? position : LeverStroke::travelTop - position);
    // Reached only between the two ends, so AUTO is shown active just while a stroke is under way.
    setAutoStyle(true);
}
