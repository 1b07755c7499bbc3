#include "kestiv.h"
#include "ui_kestiv.h"

#include <QButtonGroup>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <iterator>

#include "audio_page.h"
#include "echoguardscope.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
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

const EditionWindowLook look4K = {"4k", "Rectangle 46.png", "KX-Travix-4K", kestivFaces,
                            int(std::size(kestivFaces)), 10};

// Function buttons: PIP, POP, luma key, chroma key, pattern (hidden).
const GroupMember functionButtons[] = {
    {"btn_pip", 1}, {"btn_pop", 2}, {"btn_key1", 3}, {"btn_key2", 4}, {"btn_key3", 5},
};
const int functionCount = int(std::size(functionButtons));

const int sourcePulseMs = 200;
const int cutPulseMs = 300;
const int functionKeyPulseMs = 400;
const uint8_t muteOnByte = 0xFF;

} // namespace

Kestiv::Kestiv(QWidget *parent)
    : EditionWindow(parent, look4K), ui(new Ui::Kestiv)
{
    ui->setupUi(this);
    build(this, nullptr, functionButtons, functionCount);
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

    setMuteBtnStyle(false);
    setSrc1Style(false);
    setSrc2Style(false);
    setCh1VolAddStyle(false);
    setCh1VolSubStyle(false);
    setCh2VolAddStyle(false);
    setCh2VolSubStyle(false);
    for (auto setter : {&Kestiv::setF1Style, &Kestiv::setF2Style, &Kestiv::setF3Style,
                        &Kestiv::setF4Style, &Kestiv::setF5Style, &Kestiv::setF6Style,
                        &Kestiv::setF7Style, &Kestiv::setF8Style})
        (this->*setter)(false);
    setF9Style(false);
    clearTransStyle();
    clearFunctionStyle();
    setStillStyle(false);
    setKeyPatternStyle(false);
}

void Kestiv::connectSignals()
{
    connectFaders();
    connectBusesAndRate();
    connectSwitchingKeys();
    connect(ui->btn_mute, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_F3);
    connectTransitionsToHub();
    connect(fun, &onlyFun::Send_ICON_CURRENT_INDEX, this, &Kestiv::setIconCurrentIndex);
    connect(fun, &onlyFun::Send_Trans_Style, this, &Kestiv::setTransStyle);
    connect(ui->btn_key_pattern, &QPushButton::pressed, fun, &onlyFun::m_on_SendCMD_COLORBAR_pressed);
    connect(ui->btn_key_pattern, &QPushButton::released, fun, &onlyFun::m_on_SendCMD_COLORBAR_released);
    connectFunctionGroup();
    connect(fun, &onlyFun::set_Function_EnableSignals, this, &Kestiv::set_Function_Enable);
    connectCutAndAuto();
    connectMenuKeys();
    connect(ui->btn_F1, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_F1);
    connect(ui->btn_F2, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CAM_1);
    connect(ui->btn_F3, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_MIC);
    connect(ui->btn_F7, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_HDR_CFG_Next);
    connectAudioPage(this);
    connect(ui->btn_F8, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_HDR_ON);
    connect(fun, &onlyFun::setHDR_ON_EnableSignals, this, &Kestiv::setF8Style);
    connectRepliesAndEnd(this);
}

// ---- faces of the 4K window alone --------------------------------------------

void Kestiv::setF9Style(bool lit) { showFace(QStringLiteral("btn_F9"), lit); }
void Kestiv::setPOPStyle(bool lit) { showFace(QStringLiteral("btn_pop"), lit); }
void Kestiv::setLumaStyle(bool lit) { showFace(QStringLiteral("btn_key1"), lit); }
void Kestiv::setChromaStyle(bool lit) { showFace(QStringLiteral("btn_key2"), lit); }
void Kestiv::setPatternStyle(bool lit) { showFace(QStringLiteral("btn_key3"), lit); }
void Kestiv::setKeyPatternStyle(bool lit) { showFace(QStringLiteral("btn_key_pattern"), lit); }
void Kestiv::setMuteBtnStyle(bool lit) { showFace(QStringLiteral("btn_mute"), lit); }

void Kestiv::clearFunctionStyle()
{
    showFunction(0);
}

void Kestiv::showFunction(int litId)
{
    // The other pages are closed before the lit one is shown, so that one
    // ends up the active window.
    const std::array<QWidget *, 5> pages = functionPages();
    for (int i = 0; i < functionCount; ++i) {
        const bool lit = functionButtons[i].id == litId;
        showFace(QLatin1String(functionButtons[i].object), lit);
        if (!lit)
            setPageOpen(pages[i], false);
    }
    if (litId >= 1 && litId <= functionCount)
        setPageOpen(pages[litId - 1], true);
}

std::array<QWidget *, 5> Kestiv::functionPages() const
{
    return {pipPage, popPage, lumaKeyPage, chromaKeyPage, patternPage};
}

void Kestiv::set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e, bool key2_e,
                                 bool key3_e)
{
    // Only the function named by idx is shown, whatever the others say.
    const bool states[] = {pip_e, pop_e, key1_e, key2_e, key3_e};
    const bool known = idx >= 1 && idx <= functionCount;
    showFunction(known && states[idx - 1] ? idx : 0);
}

// ---- transitions ------------------------------------------------------------------

int Kestiv::setWipeGroupStyle(uint8_t wipe, const uint8_t groups[10]) const
{
    // The wipe byte repeats the byte of the group that holds the effect.
    for (int g = 0; g < transitionGroupCount; ++g) {
        if (groups[g] == wipe)
            return g + 2;
    }
    return -1;
}

void Kestiv::setTransStyle(uint8_t Trans, uint8_t wipe, uint8_t Group0, uint8_t Group1,
                           uint8_t Group2, uint8_t Group3, uint8_t Group4, uint8_t Group5,
                           uint8_t Group6, uint8_t Group7, uint8_t Group8, uint8_t Group9)
{
    const uint8_t groups[] = {Group0, Group1, Group2, Group3, Group4,
                              Group5, Group6, Group7, Group8, Group9};
    showTransitionState(Trans, groups, setWipeGroupStyle(wipe, groups));
}

// ---- click slots ------------------------------------------------------------------

void Kestiv::m_on_btnGrp_PGM_clicked(uint8_t idx) { setPGMStyle(idx); }
void Kestiv::m_on_btnGrp_PVW_clicked(uint8_t idx) { setPVWStyle(idx); }
void Kestiv::m_on_btnGrp_Rate_clicked(uint8_t idx) { setRateStyle(idx); }
void Kestiv::m_on_btnGrp_AFVorMix_clicked(uint8_t idx) { setBtnAFVorMIXStyle(idx); }
void Kestiv::setBtnAFVorMIXStyle(uint8_t idx) { showAudioMode(idx); }
void Kestiv::m_on_btnCut_clicked() { pulseFace(QStringLiteral("btn_cut"), cutPulseMs); }
void Kestiv::on_btn_ftb_clicked() { toggleFtb(); }
void Kestiv::m_on_timerour_FTB() { ftbBlinkStep(); }
void Kestiv::on_btn_still_clicked() { toggleStill(); }
void Kestiv::on_btn_src1_clicked() { pulseFace(QStringLiteral("btn_src1"), sourcePulseMs); }
void Kestiv::on_btn_src2_clicked() { pulseFace(QStringLiteral("btn_src2"), sourcePulseMs); }
void Kestiv::on_btn_ch1_vol_sub_clicked() { pulseFace(QStringLiteral("btn_ch1_vol_sub"), sourcePulseMs); }
void Kestiv::on_btn_ch1_vol_add_clicked() { pulseFace(QStringLiteral("btn_ch1_vol_add"), sourcePulseMs); }
void Kestiv::on_btn_ch2_vol_sub_clicked() { pulseFace(QStringLiteral("btn_ch2_vol_sub"), sourcePulseMs); }
void Kestiv::on_btn_ch2_vol_add_clicked() { pulseFace(QStringLiteral("btn_ch2_vol_add"), sourcePulseMs); }
void Kestiv::on_btn_key_pattern_clicked() { pulseFace(QStringLiteral("btn_key_pattern"), sourcePulseMs); }
void Kestiv::on_btn_F1_clicked() { pulseFace(QStringLiteral("btn_F1"), functionKeyPulseMs); }
void Kestiv::on_btn_F2_clicked() { pulseFace(QStringLiteral("btn_F2"), functionKeyPulseMs); }
void Kestiv::on_btn_F7_clicked() { pulseFace(QStringLiteral("btn_F7"), functionKeyPulseMs); }
void Kestiv::on_btnSet_clicked() { openMenu(); }
void Kestiv::do_btnBack_clicked() { returnFromMenu(); }
void Kestiv::set_Rec_Enable(bool bl) { showRecording(bl); }

void Kestiv::on_btn_F3_clicked()
{
    QPointer<Kestiv> self(this);
    setF3Style(true);
    onlyFun::waitMsec(functionKeyPulseMs);
    if (!self)
        return;
    emit show_mic_cfg(true);
    audioPage->show();
    setF3Style(false);
}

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

void Kestiv::on_btn_help_clicked()
{
    QDesktopServices::openUrl(QUrl(QString::fromLatin1(supportUrl), QUrl::TolerantMode));
}

// ---- full status ------------------------------------------------------------------

void Kestiv::getDate(QByteArray by)
{
    if (!takeFullStatus(by))
        return;
    DeletionDeferral::Scope keepAlive(*deletionDeferral);
    EchoGuardScope guard;
    applyBusesAndAudio();
    set_MUTE_style(statusBlock.mute());
    applyTransitionsAndPip();
    applyPagesAndMenu();
    // The 4K reader takes the trailer only for the model of the capability
    // table's fifth row, which is not the 4K edition itself.
    if (currentModelId == modelCapabilityTable[4].modelId)
        applyTrailer();
}
