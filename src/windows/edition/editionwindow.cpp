#include "editionwindow.h"

#include <QAbstractButton>
#include <QDebug>
#include <QSlider>
#include <iterator>

#include "audio_page.h"
#include "framelog.h"
#include "linklog.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "programwide.h"
#include "screenfit.h"

namespace {

const ButtonId pgmRow[] = {
    {"btn_pgm_1", 1}, {"btn_pgm_2", 2}, {"btn_pgm_3", 3}, {"btn_pgm_4", 4}, {"btn_pgm_bar", 9},
};
const ButtonId pvwRow[] = {
    {"btn_pvw_1", 1}, {"btn_pvw_2", 2}, {"btn_pvw_3", 3}, {"btn_pvw_4", 4}, {"btn_pvw_bar", 9},
};
const ButtonId rateRow[] = {{"btn_rate1", 0}, {"btn_rate2", 1}, {"btn_rate3", 2}};
const ButtonId afvMixPair[] = {{"btn_audio_afv", 0}, {"btn_audio_mix", 1}};

// The faders and the lever and where their values go.
const SliderLink editionSliders[] = {
    {"verticalSlider_1", &onlyFun::m_on_SendCMD_AudioFader_CH1},
    {"verticalSlider_2", &onlyFun::m_on_SendCMD_AudioFader_CH2},
    {"verticalSlider_master", &onlyFun::m_on_SendCMD_AudioFader_MASTER},
    {"verticalSlider_4", &onlyFun::m_on_SendCMD_VideoFader},
};

using namespace PressColumns;

// The keys both windows have beyond those of every window: the face (held
// lit for a pulse, or the face step), then the hub's command.
const KeyPress editionKeys[] = {
    {"btn_ch1_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolAdd},
    {"btn_ch1_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH1_VolSub},
    {"btn_ch2_vol_add", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolAdd},
    {"btn_ch2_vol_sub", Clicked, 200, nullptr, &onlyFun::m_on_SendCMD_CH2_VolSub},
    {"btn_F1", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_F1},
    {"btn_F2", Clicked, 400, nullptr, &onlyFun::m_on_SendCMD_CAM_1},
    {"btn_menu", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Menu_pressed},
    {"btn_menu", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Menu_released},
    {"btn_up", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Up_pressed},
    {"btn_up", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Up_released},
    {"btn_right", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Right_pressed},
    {"btn_right", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Right_released},
    {"btn_down", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Down_pressed},
    {"btn_down", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Down_released},
    {"btn_left", Pressed, 0, nullptr, &onlyFun::m_on_SendCMD_Left_pressed},
    {"btn_left", Released, 0, nullptr, &onlyFun::m_on_SendCMD_Left_released},
};

const GroupPress editionGroups[] = {
    {&HubWindow::pgmGroup, &HubWindow::m_on_btnGrp_PGM_clicked, &onlyFun::m_on_SendCMD_PGM},
    {&HubWindow::pvwGroup, &HubWindow::m_on_btnGrp_PVW_clicked, &onlyFun::m_on_SendCMD_PVW},
    {&HubWindow::rateGroup, &HubWindow::m_on_btnGrp_Rate_clicked, &onlyFun::m_on_SendCMD_RATE},
    {&HubWindow::afvMixGroup, selectStep(&EditionWindow::m_on_btnGrp_AFVorMix_clicked),
     &onlyFun::m_on_SendCMD_MIXorAFV},
    {&HubWindow::functionGroup, nullptr, &onlyFun::m_on_SendCMD_Function},
};

const int leverTop = 127;

const char *const faderStyle =
    "QSlider::groove:vertical {border-image: url(:/images/%1/default/%2);width:25px;}"
    "QSlider::handle:vertical {border-image: url(:/images/%1/default/Component 1.png);"
    "width:38px;height:40px;margin-left:-5px;margin-right:-5px;}";
// The handle is named without its suffix; the image loader finds the PNG.
const char *const leverStyle =
    "QSlider::groove:vertical{border-image: url(:/images/%1/default/%2);width:18px;height: 284px;}"
    "QSlider::handle:vertical{border-image: url(:/images/%1/default/Component 2);"
    "width:200px;height: 52.5px;margin:0px -50px 0px -50px;}";

} // namespace

EditionWindow::EditionWindow(QWidget *parent, const EditionWindowLook &look,
                             const ReaderProfile &profile)
    : HubWindow(parent, Qt::Dialog | Qt::FramelessWindowHint, profile), look(look)
{
}

EditionWindow::~EditionWindow() = default;

// ---- construction ---------------------------------------------------------------

void EditionWindow::build(QWidget *pageParent, const ButtonId *functions, int functionCount)
{
    bindFaces();
    createPages({pageParent, "Luma Key", "Chroma Key", true, true});
    initFaces();
    initWindowAttributes();
    initTransGroup(look.effectGroupCount);
    pgmGroup = makeGroup(pgmRow, int(std::size(pgmRow)));
    pvwGroup = makeGroup(pvwRow, int(std::size(pvwRow)));
    showGroupChoice(pgmGroup, -1);
    showGroupChoice(pvwGroup, -1);
    initSliders();
    initRateGroup();
    initFunctionGroup(functions, functionCount);
    initAfvMixGroup();
    connectSignals();
}

void EditionWindow::bindFaces()
{
    FaceScheme scheme;
    scheme.folder = QString::fromLatin1(look.folder);
    for (int i = 0; i < look.faceCount; ++i)
        addFace(look.faces[i], scheme);
}

void EditionWindow::initWindowAttributes()
{
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(QString::fromLatin1(look.title));
    setAttribute(Qt::WA_DeleteOnClose);
}

void EditionWindow::initSliders()
{
    const QString folder = QLatin1String(look.folder);
    const QString groove = QLatin1String(look.grooveFile);
    const QString fader = QString::fromLatin1(faderStyle).arg(folder, groove);
    for (const char *name : {"verticalSlider_1", "verticalSlider_2", "verticalSlider_master"}) {
        QSlider *s = slider(QLatin1String(name));
        s->setRange(0, 100);
        s->setSingleStep(10);
        s->setStyleSheet(fader);
    }
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    lever->setRange(0, leverTop);
    lever->setSingleStep(5);
    lever->setStyleSheet(QString::fromLatin1(leverStyle).arg(folder, groove));
}

void EditionWindow::initRateGroup()
{
    rateGroup = makeGroup(rateRow, int(std::size(rateRow)));
    showGroupChoice(rateGroup, -1);
    setCutStyle(false);
    setAutoStyle(false);
    setLightUPStyle(false);
    setLightDownStyle(true);
}

void EditionWindow::initAfvMixGroup()
{
    afvMixGroup = makeGroup(afvMixPair, int(std::size(afvMixPair)));
    showGroupChoice(afvMixGroup, -1);
}

void EditionWindow::connectEditionSignals()
{
    connectSliders(editionSliders, int(std::size(editionSliders)));
    connectKeys(everyWindowKeys, everyWindowKeyCount);
    connectKeys(editionKeys, int(std::size(editionKeys)));
    connectGroups(editionGroups, int(std::size(editionGroups)));
    connect(hub, &onlyFun::setSlider1Vol, slider(QStringLiteral("verticalSlider_1")), &QSlider::setValue);
    connect(hub, &onlyFun::setSlider2Vol, slider(QStringLiteral("verticalSlider_2")), &QSlider::setValue);
    connect(hub, &onlyFun::setlightStyle, hub, [this](bool bl) {
        setLightUPStyle(bl);
        setLightDownStyle(!bl);
    });
    connect(this, &HubWindow::show_lnge_cfg, audioPage, &AUDIO_PAGE::setLineControlsEnabled);
    connect(this, &HubWindow::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
    connect(mainMenu, &MainMenu::goBack, this, &EditionWindow::do_btnBack_clicked);
}

// ---- faces --------------------------------------------------------------------

void EditionWindow::setF3Style(bool lit) { showFace(QStringLiteral("btn_F3"), lit); }
void EditionWindow::setF4Style(bool lit) { showFace(QStringLiteral("btn_F4"), lit); }
void EditionWindow::setF5Style(bool lit) { showFace(QStringLiteral("btn_F5"), lit); }
void EditionWindow::setF6Style(bool lit) { showFace(QStringLiteral("btn_F6"), lit); }
void EditionWindow::setF7Style(bool lit) { showFace(QStringLiteral("btn_F7"), lit); }
void EditionWindow::setF8Style(bool lit) { showFace(QStringLiteral("btn_F8"), lit); }
void EditionWindow::setLightUPStyle(bool lit) { showFace(QStringLiteral("label_lightUP"), lit); }
void EditionWindow::setLightDownStyle(bool lit) { showFace(QStringLiteral("label_lightDown"), lit); }

void EditionWindow::setBtnAFVorMIXStyle(uint8_t idx)
{
    showGroupChoice(afvMixGroup, idx);
    if (idx > 1)
        return;
    // The audio-source keys only work in MIX mode.
    button(QStringLiteral("btn_src1"))->setEnabled(idx == 1);
    button(QStringLiteral("btn_src2"))->setEnabled(idx == 1);
}

void EditionWindow::m_on_btnGrp_AFVorMix_clicked(uint8_t idx)
{
    setBtnAFVorMIXStyle(idx);
}

void EditionWindow::applyAudioMode(uint8_t mode)
{
    setBtnAFVorMIXStyle(mode);
}

void EditionWindow::set_Rec_Enable(bool bl)
{
    setF4Style(bl);
    if (!bl)
        setF5Style(false);
    button(QStringLiteral("btn_F5"))->setEnabled(bl);
}

// ---- menu page ------------------------------------------------------------------

void EditionWindow::openMenuPage()
{
    if (mainMenu->isActiveWindow()) {
        mainMenu->close();
        return;
    }
    hide();
    ScreenFit::centreOnPrimaryScreen(mainMenu);
    mainMenu->show();
}

void EditionWindow::do_btnBack_clicked()
{
    mainMenu->close();
    ScreenFit::centreOnPrimaryScreen(this);
    show();
}

// ---- lever reader ---------------------------------------------------------------

void EditionWindow::applyLever(const QByteArray &reply)
{
    qCDebug(kxLink) << "by" << FrameLog::hex(reply);
    int position = statusCopy.byte(19);
    const uint8_t direction = statusCopy.byte(18);
    if (position > leverTop) {
        position = leverTop;
        statusCopy.setByte(19, leverTop);
        setAutoStyle(false);
    } else {
        setAutoStyle(position != 0 && position != leverTop);
    }
    setLightUPStyle(direction != 0);
    setLightDownStyle(direction == 0);
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    if (direction == 0)
        lever->setValue(position);
    else if (direction == 1)
        lever->setValue(leverTop - position);
}
