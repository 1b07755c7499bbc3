/*
 * Describes the 4K edition's window and handles the keys that only it has. The tables hold its
 * faces and keys, describe() bundles them for the shared base class, and the constructor creates
 * the form before build() applies them to its widgets. Most of the remaining code serves the mute
 * key, whose state muteOn is written from two sides: a click toggles it at once, and a status byte
 * the window recognises sets it to what the device reports. Both paths repaint the key straight
 * after, so flag and face stay in step.
 */
#include "kestiv.h"
#include "ui_kestiv.h"

#include <QDesktopServices>
#include <QUrl>

#include "audio_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "programwide.h"

namespace {

using namespace FaceColumns;

// Every face of the window: object, idle and lit image (below 4k/), form.
const FaceRow kestivFaces[] = {
    {"btn_F1", "default/F1.png", "green/F1.png", F::Semicolon},
    {"btn_F2", "default/F2.png", "green/F2.png", F::Semicolon},
    {"btn_F3", "default/F3.png", "green/F3.png", F::Semicolon},
    {"btn_F4", "default/f4.png", "green/f4.png", F::Semicolon},
    {"btn_F5", "default/f5.png", "green/f5.png", F::Semicolon},
    {"btn_F6", "default/f6.png", "green/f6.png", F::Semicolon},
    {"btn_F7", "default/f7.png", "green/f7.png", F::Semicolon},
    {"btn_F8", "default/f8.png", "green/f8.png", F::Semicolon},
    {"btn_F9", "default/f9.png", "green/f9.png", F::Semicolon},
    {"btn_cut", "default/cut.png", "red/cut.png", F::Semicolon},
    {"btn_auto", "default/auto.png", "red/auto.png", F::Semicolon},
    {"btn_ftb", "default/FTB.png", "red/FTB.png", F::Semicolon},
    {"btn_pip", "default/pip.png", "green/pip.png", F::Spaced},
    {"btn_pop", "default/pop.png", "green/pop.png", F::Semicolon},
    {"btn_key1", "default/luma.png", "green/luma.png", F::Spaced},
    {"btn_key2", "default/chroma.png", "green/chroma.png", F::Spaced},
    {"btn_key3", "default/pattern.png", "green/pattern.png", F::Spaced},
    {"btn_key_pattern", "default/pattern.png", "green/pattern.png", F::Spaced},
    {"btn_still", "default/still.png", "green/still.png", F::Spaced},
    {"btn_src1", "default/ch1.png", "green/ch1.png", F::Bare},
    {"btn_src2", "default/btn 16.png", "green/btn 16.png", F::Bare},
    {"btn_mute", "default/mute.png", "green/mute.png", F::Bare},
    {"btn_ch1_vol_add", "default/vol+-1.png", "green/vol+-1.png", F::Bare},
    {"btn_ch1_vol_sub", "default/vol--1.png", "green/vol--1.png", F::Bare},
    {"btn_ch2_vol_add", "default/vol+-1.png", "green/vol+-1.png", F::Bare},
    {"btn_ch2_vol_sub", "default/vol--1.png", "green/vol--1.png", F::Bare},
    {"label_lightUP", "default/off.png", "green/on.png", F::Label},
    {"label_lightDown", "default/off.png", "green/on.png", F::Label},
    {"btn_pgm_1", "default/1 big 1.png", "red/1 big 1.png", F::Semicolon},
    {"btn_pgm_2", "default/2 big 3.png", "red/2 big 2.png", F::Semicolon},
    {"btn_pgm_3", "default/3 big 1.png", "red/3 big 1.png", F::Semicolon},
    {"btn_pgm_4", "default/4 big 1.png", "red/4 big 1.png", F::Semicolon},
    {"btn_pgm_bar", "default/BAR big 1.png", "red/BAR big 1.png", F::Semicolon},
    {"btn_pvw_1", "default/1 big 2.png", "green/1 big 1.png", F::Semicolon},
    {"btn_pvw_2", "default/2 big 2.png", "green/2 big 2.png", F::Semicolon},
    {"btn_pvw_3", "default/3 big 2.png", "green/3 big 1.png", F::Semicolon},
    {"btn_pvw_4", "default/4 big 2.png", "green/4 big 1.png", F::Semicolon},
    {"btn_pvw_bar", "default/bar big 2.png", "green/bar big 2.png", F::Semicolon},
    {"btn_rate1", "default/Rate 1.png", "green/Rate 1.png", F::Semicolon},
    {"btn_rate2", "default/Rate 2.png", "green/Rate 2.png", F::Semicolon},
    {"btn_rate3", "default/Rate 3.png", "green/Rate 3.png", F::Semicolon},
    {"btn_audio_afv", "default/AFV.png", "green/AFV.png", F::Spaced},
    {"btn_audio_mix", "default/mix.png", "green/mix.png", F::Spaced},
    {"btn_mix", "default/mix_tx.png", "green/mix.png", F::Semicolon},
    {"btn_fade", "default/fade.png", "green/fade.png", F::Semicolon},
    // Effect groups show the number held in transitionPattern.
    {"btnGroup1", "default/special_effect/GROUP1/SFX%1.png", "green/special_effect/GROUP1/SFX%1.png", F::Semicolon, FaceFrame::None, 1},
    {"btnGroup2", "default/special_effect/GROUP2/SFX%1.png", "green/special_effect/GROUP2/SFX%1.png", F::Semicolon, FaceFrame::None, 2},
    {"btnGroup3", "default/special_effect/GROUP3/SFX%1.png", "green/special_effect/GROUP3/SFX%1.png", F::Semicolon, FaceFrame::None, 3},
    {"btnGroup4", "default/special_effect/GROUP4/SFX%1.png", "green/special_effect/GROUP4/SFX%1.png", F::Semicolon, FaceFrame::None, 4},
    {"btnGroup5", "default/special_effect/GROUP5/SFX%1.png", "green/special_effect/GROUP5/SFX%1.png", F::Semicolon, FaceFrame::None, 5},
    {"btnGroup6", "default/special_effect/GROUP6/SFX%1.png", "green/special_effect/GROUP6/SFX%1.png", F::Semicolon, FaceFrame::None, 6},
    {"btnGroup7", "default/special_effect/GROUP7/SFX%1.png", "green/special_effect/GROUP7/SFX%1.png", F::Semicolon, FaceFrame::None, 7},
    {"btnGroup8", "default/special_effect/GROUP8/SFX%1.png", "green/special_effect/GROUP8/SFX%1.png", F::Semicolon, FaceFrame::None, 8},
    {"btnGroup9", "default/special_effect/GROUP9/SFX%1.png", "green/special_effect/GROUP9/SFX%1.png", F::Semicolon, FaceFrame::None, 9},
    {"btnGroup10", "default/special_effect/GROUP10/SFX%1.png", "green/special_effect/GROUP10/SFX%1.png", F::Semicolon, FaceFrame::None, 10},
};

using namespace PressColumns;

// The keys of the 4K window alone; the colour bar sends on press and
// release, and its click pulses the face after that.
const KeyPress kestivKeys[] = {
    {"btn_mute", Clicked, 0, faceStep(&Kestiv::on_btn_mute_clicked), &onlyFun::m_on_SendCMD_F3},
    {"btn_F3", Clicked, 400, faceStep(&Kestiv::showMicSettings), &onlyFun::m_on_SendCMD_MIC},
    {"btn_F7", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_HDR_CFG_Next},
    {"btn_F8", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_HDR_ON},
    {"btn_key_pattern", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_COLORBAR_pressed},
    {"btn_key_pattern", Released, 0, nullptr, &onlyFun::m_on_SendCMD_COLORBAR_released},
    {"btn_key_pattern", Clicked, 200, nullptr, nullptr},
};

// The form's EXIT key and its old pattern key are never shown.
const char *const hiddenKeys[] = {"btn_exit", "btn_key3"};
// Removes the help button's border except for a one pixel line at the bottom, which makes it look
// like underlined text.
const HubWindow::WidgetSheet ownSheets[] = {
    {"btn_help", "border:0px;border-bottom-width:1px;"},
};

// The Kel window reads 1 as its "on" value for the same status field, so the two windows cannot
// share one mute reader.
const uint8_t muteOnByte = 0xFF;

} // namespace

// Static because its result is an argument to the base class constructor, when no part of this
// window exists yet. It must not touch ui, the hub or any widget.
EditionWindow::Description Kestiv::describe()
{
    Description d;
    d.folder = "4k";
    d.grooveFile = "Rectangle 46.png";
    d.title = "KX-Travix-4K";
    // The trailer is read only for the model of the capability table's
    // fifth row, which is not the 4K edition itself.
    const int trailerModel = modelCapabilityTable[4].modelId;
    // The model number matters only together with ForModel; the Kel window uses Always and gives
    // none.
    d.reader = {HdrAndMic::Read, TrailerRule::ForModel, trailerModel};
    // Must agree with the form and the face table, which has the rows btnGroup1 to btnGroup10.
    // Fields not set here keep their defaults: the settings pages are windows of their own, and no
    // recording keys are connected.
    d.effectGroups = 10;
    d.hiddenKeys = hiddenKeys;
    d.sheets = ownSheets;
    // No group rows are given here, unlike in the Kel window, which adds its own step for the
    // effect groups.
    d.tables = {kestivFaces, kestivKeys};
    return d;
}

Kestiv::Kestiv(QWidget *parent) : EditionWindow(parent, describe()), ui(new Ui::Kestiv)
{
    // Creates the widgets under the names the tables use, so it has to come before build(), which
    // finds them by those names.
    ui->setupUi(this);
    build();
}

Kestiv::~Kestiv()
{
    // Frees only the structure of widget pointers. The widgets are children of the window, and Qt
    // deletes them later, in the base class destructor.
    delete ui;
}

void Kestiv::connectOwnSignals()
{
    // F8's table row has no pulse and no face step, so a click only sends the command. The face
    // changes when the hub emits this signal.
    connect(hub, &onlyFun::setHDR_ON_EnableSignals, this, &Kestiv::setF8Style);
}

// ---- the 4K window's own keys ------------------------------------------------------

void Kestiv::setMuteBtnStyle(bool lit) { showFace(QStringLiteral("btn_mute"), lit); }

// Runs as the face step of the btn_mute row, so the key changes without waiting for the device. It
// is deliberately not declared as a slot: with this name, setupUi() would connect it as well, and
// one click would toggle muteOn twice and leave it unchanged.
void Kestiv::on_btn_mute_clicked()
{
    muteOn = !muteOn;
    setMuteBtnStyle(muteOn);
}

void Kestiv::set_MUTE_style(uint8_t Enable)
{
    // An unknown byte must leave flag and face alone together. With muteOn true, a byte of 0x01
    // returns here and the key stays lit, 0x00 clears both, and 0xFF sets both again.
    if (Enable != 0 && Enable != muteOnByte)
        return;
    muteOn = Enable == muteOnByte;
    setMuteBtnStyle(muteOn);
}

void Kestiv::showMicSettings()
{
    // The signal is connected to the audio page's setMicControlsEnabled(), so the microphone
    // controls are already enabled when the page appears on the next line.
    emit show_mic_cfg(true);
    audioPage->show();
}

// No table row names this key. Being a slot called on_btn_help_clicked, it is connected to the
// button by setupUi(), so renaming either the slot or the button would silently break the link.
void Kestiv::on_btn_help_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(supportUrl), QUrl::TolerantMode));
}

// Brings the mute key back in line with the device: if a click lit the key but the status still
// reports 0, the key goes dark again here.
void Kestiv::applyAudioKeys(const StatusFrame &s)
{
    set_MUTE_style(s.mute());
}
