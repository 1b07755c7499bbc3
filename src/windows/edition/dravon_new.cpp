#include "dravon_new.h"
#include "ui_dravon_new.h"

#include <QButtonGroup>
#include <iterator>
#include <QTimer>

#include "audio_page.h"
#include "echoguardscope.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pip_page.h"
#include "programwide.h"

namespace {

using F = FaceForm;

// Every face of the window: object, idle file (Kel/default), lit folder, lit file.
const FaceSpec dravonFaces[] = {
    {"btn_F1", "F1.png", "green", "F1.png", F::Semicolon},
    {"btn_F2", "F2.png", "green", "F2.png", F::Semicolon},
    {"btn_F3", "F3.png", "green", "F3.png", F::Semicolon},
    {"btn_F4", "F4.png", "green", "F4.png", F::Semicolon},
    {"btn_F5", "F5.png", "green", "F5.png", F::Semicolon},
    {"btn_F6", "F6.png", "green", "F6.png", F::Semicolon},
    {"btn_F7", "F7.png", "green", "F7.png", F::Semicolon},
    {"btn_F8", "F8.png", "green", "F8.png", F::Semicolon},
    {"btn_cut", "cut.png", "red", "cut.png", F::Semicolon},
    {"btn_auto", "auto.png", "red", "auto.png", F::Semicolon},
    {"btn_ftb", "FTB.png", "red", "FTB.png", F::Semicolon},
    {"btn_pip", "PIP.png", "green", "PIP.png", F::Spaced},
    {"btn_still", "still.png", "green", "still.png", F::Spaced},
    {"btn_src1", "CH1.png", "green", "CH1.png", F::Bare},
    {"btn_src2", "CH2.png", "green", "CH2.png", F::Bare},
    {"btn_ch1_vol_add", "vol+.png", "green", "vol+.png", F::Bare},
    {"btn_ch1_vol_sub", "vol-.png", "green", "vol-.png", F::Bare},
    {"btn_ch2_vol_add", "vol+.png", "green", "vol+.png", F::Bare},
    {"btn_ch2_vol_sub", "vol-.png", "green", "vol-.png", F::Bare},
    {"label_lightUP", "off.png", "green", "on.png", F::Label, "4k"},
    {"label_lightDown", "off.png", "green", "on.png", F::Label, "4k"},
    {"btn_pgm_1", "1 big 1.png", "red", "1 big 1.png", F::Semicolon},
    {"btn_pgm_2", "1 big 2.png", "red", "1 big 2.png", F::Semicolon},
    {"btn_pgm_3", "1 big 3.png", "red", "1 big 3.png", F::Semicolon},
    {"btn_pgm_4", "1 big 4.png", "red", "1 big 4.png", F::Semicolon},
    {"btn_pgm_bar", "1 bar.png", "red", "1 bar.png", F::Semicolon},
    {"btn_pvw_1", "2 big 1.png", "green", "1 big 1.png", F::Semicolon},
    {"btn_pvw_2", "2 big 2.png", "green", "1 big 2.png", F::Semicolon},
    {"btn_pvw_3", "3 big 3.png", "green", "1 big 3.png", F::Semicolon},
    {"btn_pvw_4", "2 big 4.png", "green", "1 big 4.png", F::Semicolon},
    {"btn_pvw_bar", "2 big  bar.png", "green", "1 bar.png", F::Semicolon},
    {"btn_rate1", "Rate 1.png", "green", "Rate 1.png", F::Semicolon},
    {"btn_rate2", "Rate 2.png", "green", "Rate 2.png", F::Semicolon},
    {"btn_rate3", "Rate 3.png", "green", "Rate 3.png", F::Semicolon},
    {"btn_audio_afv", "AFV.png", "green", "AFV-6.png", F::Spaced},
    {"btn_audio_mix", "mix.png", "green", "mix.png", F::Spaced},
    {"btn_mix", "AFV (2).png", "green", "AFV.png", F::Semicolon},
    {"btn_fade", "AFV-1.png", "green", "AFV-1.png", F::Semicolon},
    {"btnGroup1", "AFV-4.png", "green", "AFV-4.png", F::Semicolon},
    {"btnGroup2", "AFV-2.png", "green", "AFV-2.png", F::Semicolon},
    {"btnGroup3", "AFV-5.png", "green", "AFV-5.png", F::Semicolon},
    {"btnGroup4", "AFV-3.png", "green", "AFV-3.png", F::Semicolon},
};

const int kelEffectGroups = 4;

const EditionWindowLook lookKel = {"Kel", "Rectangle 44.png", "KX-Travix-Kel", dravonFaces,
                             int(std::size(dravonFaces)), kelEffectGroups};

const GroupMember functionButtons[] = {{"btn_pip", 1}};

// The Kel status reports an effect transition by its code minus this.
const int wipeCodeOffset = 35;

const int sourcePulseMs = 200;
const int cutPulseMs = 300;
const int functionKeyPulseMs = 400;

} // namespace

Dravon_NEW::Dravon_NEW(QWidget *parent)
    : EditionWindow(parent, lookKel), ui(new Ui::Dravon_NEW)
{
    ui->setupUi(this);
    build(this, this, functionButtons, int(std::size(functionButtons)));
}

Dravon_NEW::~Dravon_NEW()
{
    delete ui;
}

void Dravon_NEW::initFaces()
{
    setSrc1Style(false);
    setSrc2Style(false);
    setCh1VolAddStyle(false);
    setCh1VolSubStyle(false);
    setCh2VolAddStyle(false);
    setCh2VolSubStyle(false);
    for (auto setter : {&Dravon_NEW::setF1Style, &Dravon_NEW::setF2Style, &Dravon_NEW::setF3Style,
                        &Dravon_NEW::setF4Style, &Dravon_NEW::setF5Style, &Dravon_NEW::setF6Style,
                        &Dravon_NEW::setF7Style, &Dravon_NEW::setF8Style})
        (this->*setter)(false);
    clearTransStyle();
    setPIPStyle(false);
    setPageOpen(pipPage, false);
    setStillStyle(false);

    // Recording, pause and streaming: the faces follow the device's state.
    connect(ui->btn_F4, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_REC);
    connect(ui->btn_F5, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_Pause);
    connect(ui->btn_F6, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_RTMP);
    connect(fun, &onlyFun::m_on_Style_btnRec_Signals, this, &Dravon_NEW::set_Rec_Enable);
    connect(fun, &onlyFun::m_on_Style_btnPause_Signals, this, &Dravon_NEW::setF5Style);
    connect(fun, &onlyFun::m_on_Style_btnStream_Signals, this, &Dravon_NEW::setF6Style);
}

void Dravon_NEW::connectSignals()
{
    connectFaders();
    connectBusesAndRate();
    connectSwitchingKeys();
    // The hub picks the effect number first; the window lights the button after.
    connectTransitionsToHub();
    connect(btnGrp_TRANSITONS, &QButtonGroup::idClicked, this,
            &Dravon_NEW::m_on_btnGrp_TRANSITONS_clicked);
    connect(fun, &onlyFun::Send_ICON_CURRENT_INDEX, this, &Dravon_NEW::setIconCurrentIndex);
    connect(fun, &onlyFun::Send_Trans_Style, this, &Dravon_NEW::setTransStyle);
    connectMenuKeys();
    connectFunctionGroup();
    connect(fun, &onlyFun::set_Function_EnableSignals, this, &Dravon_NEW::set_Function_Enable);
    connectCutAndAuto();
    connect(ui->btn_F1, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_F1);
    connect(ui->btn_F2, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_CAM_1);
    connect(ui->btn_F8, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_MIC);
    connect(ui->btn_F3, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_F3);
    connect(ui->btn_F7, &QPushButton::clicked, fun, &onlyFun::m_on_SendCMD_F7);
    connect(fun, &onlyFun::setF7Widget, this, &Dravon_NEW::setF7Widget);
    connectAudioPage(this);
    connectRepliesAndEnd(this);
}

// ---- F3, F7 and PIP ------------------------------------------------------------

void Dravon_NEW::setF3State(uint8_t value)
{
    if (value <= 1)
        f3On = value == 1;
    setF3Style(value != 0);
}

void Dravon_NEW::on_btn_F3_clicked()
{
    f3On = !f3On;
    setF3Style(f3On);
}

void Dravon_NEW::setF7Widget(uint8_t idx, bool state1, bool state2)
{
    if (idx != 1 && idx != 2)
        return;
    // F7 works one keyer; its face shows that keyer's state.
    KEY_PAGE *page = idx == 1 ? lumaKeyPage : chromaKeyPage;
    KEY_PAGE *other = idx == 1 ? chromaKeyPage : lumaKeyPage;
    const bool on = idx == 1 ? state1 : state2;
    setF7Style(on);
    setPageOpen(page, on);
    if (on && other->isActiveWindow())
        other->close();
}

void Dravon_NEW::set_Function_Enable(uint8_t idx, bool pip_e, bool, bool, bool, bool)
{
    // The window has no other function button; its keyer pages belong to F7.
    const bool lit = idx == 1 && pip_e;
    setPIPStyle(lit);
    setPageOpen(pipPage, lit);
}

// ---- transitions ------------------------------------------------------------------

int Dravon_NEW::setWipeGroupStyle(uint8_t wipe) const
{
    // The inverse of the codes the group buttons send.
    for (int g = 0; g < kelEffectGroups; ++g) {
        if (transitionCodesDefault[g] - wipeCodeOffset == wipe)
            return g + 2;
    }
    return -1;
}

void Dravon_NEW::setTransStyle(uint8_t Trans, uint8_t wipe, uint8_t Group0, uint8_t Group1,
                               uint8_t Group2, uint8_t Group3, uint8_t Group4, uint8_t Group5,
                               uint8_t Group6, uint8_t Group7, uint8_t Group8, uint8_t Group9)
{
    const uint8_t groups[] = {Group0, Group1, Group2, Group3, Group4,
                              Group5, Group6, Group7, Group8, Group9};
    showTransitionState(Trans, groups, setWipeGroupStyle(wipe));
}

void Dravon_NEW::m_on_btnGrp_TRANSITONS_clicked(uint8_t idx)
{
    showTransitionRow(idx);
}

// ---- click slots ------------------------------------------------------------------

void Dravon_NEW::m_on_btnGrp_PGM_clicked(uint8_t idx) { setPGMStyle(idx); }
void Dravon_NEW::m_on_btnGrp_PVW_clicked(uint8_t idx) { setPVWStyle(idx); }
void Dravon_NEW::m_on_btnGrp_Rate_clicked(uint8_t idx) { setRateStyle(idx); }
void Dravon_NEW::m_on_btnGrp_AFVorMix_clicked(uint8_t idx) { setBtnAFVorMIXStyle(idx); }
void Dravon_NEW::setBtnAFVorMIXStyle(uint8_t idx) { showAudioMode(idx); }
void Dravon_NEW::m_on_btnCut_clicked() { pulseFace(QStringLiteral("btn_cut"), cutPulseMs); }
void Dravon_NEW::on_btn_ftb_clicked() { toggleFtb(); }
void Dravon_NEW::m_on_timerour_FTB() { ftbBlinkStep(); }
void Dravon_NEW::on_btn_still_clicked() { toggleStill(); }
void Dravon_NEW::on_btn_src1_clicked() { pulseFace(QStringLiteral("btn_src1"), sourcePulseMs); }
void Dravon_NEW::on_btn_src2_clicked() { pulseFace(QStringLiteral("btn_src2"), sourcePulseMs); }
void Dravon_NEW::on_btn_ch1_vol_sub_clicked() { pulseFace(QStringLiteral("btn_ch1_vol_sub"), sourcePulseMs); }
void Dravon_NEW::on_btn_ch1_vol_add_clicked() { pulseFace(QStringLiteral("btn_ch1_vol_add"), sourcePulseMs); }
void Dravon_NEW::on_btn_ch2_vol_sub_clicked() { pulseFace(QStringLiteral("btn_ch2_vol_sub"), sourcePulseMs); }
void Dravon_NEW::on_btn_ch2_vol_add_clicked() { pulseFace(QStringLiteral("btn_ch2_vol_add"), sourcePulseMs); }
void Dravon_NEW::on_btn_F1_clicked() { pulseFace(QStringLiteral("btn_F1"), functionKeyPulseMs); }
void Dravon_NEW::on_btn_F2_clicked() { pulseFace(QStringLiteral("btn_F2"), functionKeyPulseMs); }
void Dravon_NEW::on_btn_F8_clicked() { pulseFace(QStringLiteral("btn_F8"), functionKeyPulseMs); }
void Dravon_NEW::on_btnSet_clicked() { openMenu(); }
void Dravon_NEW::do_btnBack_clicked() { returnFromMenu(); }
void Dravon_NEW::set_Rec_Enable(bool bl) { showRecording(bl); }

// ---- full status ------------------------------------------------------------------

void Dravon_NEW::getDate(QByteArray by)
{
    if (!takeFullStatus(by))
        return;
    DeletionDeferral::Scope keepAlive(*deletionDeferral);
    EchoGuardScope guard;
    applyBusesAndAudio();
    applyTransitionsAndPip();
    setF3State(statusBlock.mute());
    applyPagesAndMenu();
    fun->update_F7Widget(statusBlock.f7KeyerPage());
    applyTrailer();
}
