#include "dravon_new.h"
#include "ui_dravon_new.h"

#include "key_page.h"
#include "onlyfun.h"
#include "programwide.h"

namespace {

using namespace FaceColumns;

// Every face of the window: object, idle and lit image (below Kel/), form.
const FaceRow dravonFaces[] = {
    {"btn_F1", "default/F1.png", "green/F1.png", F::Semicolon},
    {"btn_F2", "default/F2.png", "green/F2.png", F::Semicolon},
    {"btn_F3", "default/F3.png", "green/F3.png", F::Semicolon},
    {"btn_F4", "default/F4.png", "green/F4.png", F::Semicolon},
    {"btn_F5", "default/F5.png", "green/F5.png", F::Semicolon},
    {"btn_F6", "default/F6.png", "green/F6.png", F::Semicolon},
    {"btn_F7", "default/F7.png", "green/F7.png", F::Semicolon},
    {"btn_F8", "default/F8.png", "green/F8.png", F::Semicolon},
    {"btn_cut", "default/cut.png", "red/cut.png", F::Semicolon},
    {"btn_auto", "default/auto.png", "red/auto.png", F::Semicolon},
    {"btn_ftb", "default/FTB.png", "red/FTB.png", F::Semicolon},
    {"btn_pip", "default/PIP.png", "green/PIP.png", F::Spaced},
    {"btn_still", "default/still.png", "green/still.png", F::Spaced},
    {"btn_src1", "default/CH1.png", "green/CH1.png", F::Bare},
    {"btn_src2", "default/CH2.png", "green/CH2.png", F::Bare},
    {"btn_ch1_vol_add", "default/vol+.png", "green/vol+.png", F::Bare},
    {"btn_ch1_vol_sub", "default/vol-.png", "green/vol-.png", F::Bare},
    {"btn_ch2_vol_add", "default/vol+.png", "green/vol+.png", F::Bare},
    {"btn_ch2_vol_sub", "default/vol-.png", "green/vol-.png", F::Bare},
    {"label_lightUP", "default/off.png", "green/on.png", F::Label, FaceFrame::None, 0, "4k"},
    {"label_lightDown", "default/off.png", "green/on.png", F::Label, FaceFrame::None, 0, "4k"},
    {"btn_pgm_1", "default/1 big 1.png", "red/1 big 1.png", F::Semicolon},
    {"btn_pgm_2", "default/1 big 2.png", "red/1 big 2.png", F::Semicolon},
    {"btn_pgm_3", "default/1 big 3.png", "red/1 big 3.png", F::Semicolon},
    {"btn_pgm_4", "default/1 big 4.png", "red/1 big 4.png", F::Semicolon},
    {"btn_pgm_bar", "default/1 bar.png", "red/1 bar.png", F::Semicolon},
    {"btn_pvw_1", "default/2 big 1.png", "green/1 big 1.png", F::Semicolon},
    {"btn_pvw_2", "default/2 big 2.png", "green/1 big 2.png", F::Semicolon},
    {"btn_pvw_3", "default/3 big 3.png", "green/1 big 3.png", F::Semicolon},
    {"btn_pvw_4", "default/2 big 4.png", "green/1 big 4.png", F::Semicolon},
    {"btn_pvw_bar", "default/2 big  bar.png", "green/1 bar.png", F::Semicolon},
    {"btn_rate1", "default/Rate 1.png", "green/Rate 1.png", F::Semicolon},
    {"btn_rate2", "default/Rate 2.png", "green/Rate 2.png", F::Semicolon},
    {"btn_rate3", "default/Rate 3.png", "green/Rate 3.png", F::Semicolon},
    {"btn_audio_afv", "default/AFV.png", "green/AFV-6.png", F::Spaced},
    {"btn_audio_mix", "default/mix.png", "green/mix.png", F::Spaced},
    {"btn_mix", "default/AFV (2).png", "green/AFV.png", F::Semicolon},
    {"btn_fade", "default/AFV-1.png", "green/AFV-1.png", F::Semicolon},
    {"btnGroup1", "default/AFV-4.png", "green/AFV-4.png", F::Semicolon},
    {"btnGroup2", "default/AFV-2.png", "green/AFV-2.png", F::Semicolon},
    {"btnGroup3", "default/AFV-5.png", "green/AFV-5.png", F::Semicolon},
    {"btnGroup4", "default/AFV-3.png", "green/AFV-3.png", F::Semicolon},
};

const int kelEffectGroups = 4;

using namespace PressColumns;

// The keys of the Kel window alone. Recording, pause and streaming: the
// faces follow the device's state.
const KeyPress kelKeys[] = {
    {"btn_F3", Clicked, 0, faceStep(&Dravon_NEW::on_btn_F3_clicked), &onlyFun::m_on_SendCMD_F3},
    {"btn_F4", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_REC},
    {"btn_F5", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_Pause},
    {"btn_F6", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_RTMP},
    {"btn_F7", Clicked, 0, nullptr, &onlyFun::m_on_SendCMD_F7},
    {"btn_F8", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_MIC},
};

// The hub picks the effect number first; the window lights the button after.
// No face or frame shows that order: the hub lights the clicked button (its
// Send_ICON_CURRENT_INDEX) before its frame leaves, the window's step then
// lights the same button, which changes no face, and neither waits, so a
// click gives the same faces and frames either way round. The order would
// matter only for a click that reached the window after it was closed, which
// no operator can make (hub first, its frame would still leave).
const GroupPress kelGroups[] = {
    {&HubWindow::transGroup, selectStep(&Dravon_NEW::m_on_btnGrp_TRANSITONS_clicked),
     &onlyFun::m_on_SendCMD_TRANSITIONS, CommandFirst},
};

// The Kel status reports an effect transition by its code minus this.
const int wipeCodeOffset = 35;

} // namespace

EditionWindow::Description Dravon_NEW::describe()
{
    Description d;
    d.folder = "Kel";
    d.grooveFile = "Rectangle 44.png";
    d.title = "KX-Travix-Kel";
    d.reader = {HdrAndMic::Read, TrailerRule::Always};
    d.pagesInWindow = true;
    d.effectGroups = kelEffectGroups;
    d.recording = {"btn_F4", "btn_F5", "btn_F6"};
    d.tables = {dravonFaces, kelKeys, kelGroups};
    return d;
}

Dravon_NEW::Dravon_NEW(QWidget *parent) : EditionWindow(parent, describe()), ui(new Ui::Dravon_NEW)
{
    ui->setupUi(this);
    build();
}

Dravon_NEW::~Dravon_NEW()
{
    delete ui;
}

void Dravon_NEW::connectOwnSignals()
{
    connect(hub, &onlyFun::setF7Widget, this, &Dravon_NEW::setF7Widget);
}

// ---- F3 and F7 --------------------------------------------------------------------

void Dravon_NEW::setF3State(uint8_t value)
{
    if (value <= 1)
        muteOn = value == 1;
    setF3Style(value != 0);
}

void Dravon_NEW::on_btn_F3_clicked()
{
    muteOn = !muteOn;
    setF3Style(muteOn);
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

// ---- transitions ------------------------------------------------------------------

int Dravon_NEW::wipeButton(uint8_t wipe, const uint8_t *) const
{
    // The inverse of the codes the group buttons send.
    for (int g = 0; g < kelEffectGroups; ++g) {
        if (transitionCodesDefault[g] - wipeCodeOffset == wipe)
            return g + 2;
    }
    return -1;
}

void Dravon_NEW::m_on_btnGrp_TRANSITONS_clicked(uint8_t idx)
{
    showGroupChoice(transGroup, idx);
}

// ---- full status ------------------------------------------------------------------

void Dravon_NEW::applyKeyStates(const StatusFrame &s)
{
    // F3, the Kel counterpart of the 4K mute key, follows the mute byte.
    setF3State(s.mute());
}

void Dravon_NEW::applyOwnBytes(const StatusFrame &s)
{
    hub->update_F7Widget(s.f7KeyerPage());
}
