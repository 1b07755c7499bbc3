#include "kestiv.h"
#include "ui_kestiv.h"

#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <iterator>

#include "audio_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "programwide.h"

namespace {

using F = FaceForm;

// Every face of the window: object, idle file (4k/default), lit folder, lit file.
const FaceSpec kestivFaces[] = {
    {"btn_F1", "F1.png", "green", "F1.png", F::Semicolon},
    {"btn_F2", "F2.png", "green", "F2.png", F::Semicolon},
    {"btn_F3", "F3.png", "green", "F3.png", F::Semicolon},
    {"btn_F4", "f4.png", "green", "f4.png", F::Semicolon},
    {"btn_F5", "f5.png", "green", "f5.png", F::Semicolon},
    {"btn_F6", "f6.png", "green", "f6.png", F::Semicolon},
    {"btn_F7", "f7.png", "green", "f7.png", F::Semicolon},
    {"btn_F8", "f8.png", "green", "f8.png", F::Semicolon},
    {"btn_F9", "f9.png", "green", "f9.png", F::Semicolon},
    {"btn_cut", "cut.png", "red", "cut.png", F::Semicolon},
    {"btn_auto", "auto.png", "red", "auto.png", F::Semicolon},
    {"btn_ftb", "FTB.png", "red", "FTB.png", F::Semicolon},
    {"btn_pip", "pip.png", "green", "pip.png", F::Spaced},
    {"btn_pop", "pop.png", "green", "pop.png", F::Semicolon},
    {"btn_key1", "luma.png", "green", "luma.png", F::Spaced},
    {"btn_key2", "chroma.png", "green", "chroma.png", F::Spaced},
    {"btn_key3", "pattern.png", "green", "pattern.png", F::Spaced},
    {"btn_key_pattern", "pattern.png", "green", "pattern.png", F::Spaced},
    {"btn_still", "still.png", "green", "still.png", F::Spaced},
    {"btn_src1", "ch1.png", "green", "ch1.png", F::Bare},
    {"btn_src2", "btn 16.png", "green", "btn 16.png", F::Bare},
    {"btn_mute", "mute.png", "green", "mute.png", F::Bare},
    {"btn_ch1_vol_add", "vol+-1.png", "green", "vol+-1.png", F::Bare},
    {"btn_ch1_vol_sub", "vol--1.png", "green", "vol--1.png", F::Bare},
    {"btn_ch2_vol_add", "vol+-1.png", "green", "vol+-1.png", F::Bare},
    {"btn_ch2_vol_sub", "vol--1.png", "green", "vol--1.png", F::Bare},
    {"label_lightUP", "off.png", "green", "on.png", F::Label},
    {"label_lightDown", "off.png", "green", "on.png", F::Label},
    {"btn_pgm_1", "1 big 1.png", "red", "1 big 1.png", F::Semicolon},
    {"btn_pgm_2", "2 big 3.png", "red", "2 big 2.png", F::Semicolon},
    {"btn_pgm_3", "3 big 1.png", "red", "3 big 1.png", F::Semicolon},
    {"btn_pgm_4", "4 big 1.png", "red", "4 big 1.png", F::Semicolon},
    {"btn_pgm_bar", "BAR big 1.png", "red", "BAR big 1.png", F::Semicolon},
    {"btn_pvw_1", "1 big 2.png", "green", "1 big 1.png", F::Semicolon},
    {"btn_pvw_2", "2 big 2.png", "green", "2 big 2.png", F::Semicolon},
    {"btn_pvw_3", "3 big 2.png", "green", "3 big 1.png", F::Semicolon},
    {"btn_pvw_4", "4 big 2.png", "green", "4 big 1.png", F::Semicolon},
    {"btn_pvw_bar", "bar big 2.png", "green", "bar big 2.png", F::Semicolon},
    {"btn_rate1", "Rate 1.png", "green", "Rate 1.png", F::Semicolon},
    {"btn_rate2", "Rate 2.png", "green", "Rate 2.png", F::Semicolon},
    {"btn_rate3", "Rate 3.png", "green", "Rate 3.png", F::Semicolon},
    {"btn_audio_afv", "AFV.png", "green", "AFV.png", F::Spaced},
    {"btn_audio_mix", "mix.png", "green", "mix.png", F::Spaced},
    {"btn_mix", "mix_tx.png", "green", "mix.png", F::Semicolon},
    {"btn_fade", "fade.png", "green", "fade.png", F::Semicolon},
    // Effect groups show the number held in transitionPattern.
    {"btnGroup1", nullptr, "green", nullptr, F::Semicolon, nullptr, 1},
    {"btnGroup2", nullptr, "green", nullptr, F::Semicolon, nullptr, 2},
    {"btnGroup3", nullptr, "green", nullptr, F::Semicolon, nullptr, 3},
    {"btnGroup4", nullptr, "green", nullptr, F::Semicolon, nullptr, 4},
    {"btnGroup5", nullptr, "green", nullptr, F::Semicolon, nullptr, 5},
    {"btnGroup6", nullptr, "green", nullptr, F::Semicolon, nullptr, 6},
    {"btnGroup7", nullptr, "green", nullptr, F::Semicolon, nullptr, 7},
    {"btnGroup8", nullptr, "green", nullptr, F::Semicolon, nullptr, 8},
    {"btnGroup9", nullptr, "green", nullptr, F::Semicolon, nullptr, 9},
    {"btnGroup10", nullptr, "green", nullptr, F::Semicolon, nullptr, 10},
};

const int effectGroups = 10;

const EditionWindowLook look4K = {"4k", "Rectangle 46.png", "KX-Travix-4K", kestivFaces,
                                  int(std::size(kestivFaces)), effectGroups};

// Function buttons: PIP, POP, luma key, chroma key, pattern (hidden).
const ButtonId functionButtons[] = {
    {"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5},
};

using namespace PressColumns;

// The keys of the 4K window alone; the colour bar sends on press and
// release, and its click pulses the face after that.
const KeyPress kestivKeys[] = {
    {"btn_mute", Clicked, 0, faceStep(&Kestiv::on_btn_mute_clicked), &onlyFun::m_on_SendCMD_F3, FaceFirst},
    {"btn_F3", Clicked, 400, faceStep(&Kestiv::showMicSettings), &onlyFun::m_on_SendCMD_MIC, FaceFirst},
    {"btn_F7", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_HDR_CFG_Next, FaceFirst},
    {"btn_F8", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_HDR_ON, FaceFirst},
    {"btn_key_pattern", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_COLORBAR_pressed, FaceFirst},
    {"btn_key_pattern", Released, 0, nullptr, &onlyFun::m_on_SendCMD_COLORBAR_released, FaceFirst},
    {"btn_key_pattern", Clicked, 200, nullptr, nullptr, FaceFirst},
};

// The effect buttons light through the hub's signal.
const GroupPress kestivTransitions = {&HubWindow::transGroup, nullptr,
                                      &onlyFun::m_on_SendCMD_TRANSITIONS, FaceFirst};

// The trailer is read only for the model of the capability table's fifth
// row, which is not the 4K edition itself.
const HubWindow::ReaderProfile kestivReader = {true, HubWindow::TrailerRule::ForModel,
                                               modelCapabilityTable[4].modelId};

const uint8_t muteOnByte = 0xFF;

} // namespace

Kestiv::Kestiv(QWidget *parent)
    : EditionWindow(parent, look4K, kestivReader), ui(new Ui::Kestiv)
{
    ui->setupUi(this);
    build(nullptr, functionButtons, int(std::size(functionButtons)));
}

Kestiv::~Kestiv()
{
    delete ui;
}

void Kestiv::initFaces()
{
    ui->btn_exit->hide();
    ui->btn_key3->hide();
    ui->btn_help->setStyleSheet(QStringLiteral("border:0px;border-bottom-width:1px;"));

    showIdle({QStringLiteral("btn_mute"), QStringLiteral("btn_src1"), QStringLiteral("btn_src2"),
              QStringLiteral("btn_ch1_vol_add"), QStringLiteral("btn_ch1_vol_sub"),
              QStringLiteral("btn_ch2_vol_add"), QStringLiteral("btn_ch2_vol_sub"),
              QStringLiteral("btn_F1"), QStringLiteral("btn_F2"), QStringLiteral("btn_F3"),
              QStringLiteral("btn_F4"), QStringLiteral("btn_F5"), QStringLiteral("btn_F6"),
              QStringLiteral("btn_F7"), QStringLiteral("btn_F8"), QStringLiteral("btn_F9")});
    showIdle(transitionKeys(effectGroups));
    showIdle({QStringLiteral("btn_pip"), QStringLiteral("btn_pop"), QStringLiteral("btn_key1"),
              QStringLiteral("btn_key2"), QStringLiteral("btn_key3"), QStringLiteral("btn_still"),
              QStringLiteral("btn_key_pattern")});
}

void Kestiv::connectSignals()
{
    connectEditionSignals();
    connectKeys(kestivKeys, int(std::size(kestivKeys)));
    connectGroups(&kestivTransitions, 1);
    connectTransitionsAndFunctions();
    connect(hub, &onlyFun::setHDR_ON_EnableSignals, this, &Kestiv::setF8Style);
    connectRepliesAndExit();
}

// ---- the 4K window's own keys ------------------------------------------------------

void Kestiv::setMuteBtnStyle(bool lit) { showFace(QStringLiteral("btn_mute"), lit); }

void Kestiv::on_btn_mute_clicked()
{
    muteOn = !muteOn;
    setMuteBtnStyle(muteOn);
}

void Kestiv::set_MUTE_style(uint8_t Enable)
{
    if (Enable != 0 && Enable != muteOnByte)
        return;
    muteOn = Enable == muteOnByte;
    setMuteBtnStyle(muteOn);
}

void Kestiv::showMicSettings()
{
    emit show_mic_cfg(true);
    audioPage->show();
}

void Kestiv::on_btn_help_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(supportUrl), QUrl::TolerantMode));
}

void Kestiv::applyAfterFaders(const StatusFrame &s)
{
    set_MUTE_style(s.mute());
}
