#include "hubmodelwindow.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>

#include "audio_page.h"
#include "cam_page.h"
#include "framesheets.h"
#include "joystick_page.h"
#include "mybutton.h"
#include "onlyfun.h"
#include "programwide.h"
#include "topbarkeys.h"

namespace {

const ButtonId rateRow[] = {{"btn_rate1", 0}, {"btn_rate2", 1}, {"btn_rate3", 2}};

const char *const hubModelTitle = "Velk";
const char *const busLabelSheet = "color:white;";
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

const int faderTop = 100;
const int faderTickInterval = 20;
const int leverTop = 127;
// A lever position that marks the end of the device's stroke.
const uint8_t leverStrokeEnd = 128;
const int keypadFlashMs = 300;

} // namespace

HubModelWindow::HubModelWindow(QWidget *parent, Qt::WindowFlags flags, const ReaderProfile &profile)
    : HubWindow(parent, flags, profile)
{
}

// ---- building blocks -----------------------------------------------------------

void HubModelWindow::createPages(bool withAudioPage, const char *joystick)
{
    HubWindow::createPages({nullptr, "LUMA", "CHROMA", withAudioPage, false});
    if (joystick)
        findChild<Joystick_PAGE *>(QLatin1String(joystick))->setJoystickHub(hub);
}

void HubModelWindow::initTimersAndStyles(bool withYellow, const FaceRule *faces, int count)
{
    createFtbTimer();
    auto *setBtn = findChild<MyButton *>(QStringLiteral("btnSet"));
    auto *syncBtn = findChild<MyButton *>(QStringLiteral("btn_ds"));
    auto *exitBtn = findChild<MyButton *>(QStringLiteral("btn_exit"));
    auto *versionLabel = findChild<QLabel *>(QStringLiteral("label_version"));
    TopBarKeys::style(setBtn, syncBtn, exitBtn, versionLabel, versionText);
    hub->initTopBar(setBtn, syncBtn, exitBtn);
    whiteStyle = FrameSheets::white();
    redStyle = FrameSheets::red();
    greenStyle = FrameSheets::green();
    if (withYellow)
        yellowStyle = FrameSheets::yellow();
    addFaces(faces, count);
}

void HubModelWindow::addFaces(const FaceRule *faces, int count)
{
    for (int i = 0; i < count; ++i) {
        const FaceRule &face = faces[i];
        addFace(QLatin1String(face.object), QLatin1String(face.idleRule) + whiteStyle,
                QLatin1String(face.litRule) + styleText(face.lit), face.effectGroup);
    }
}

QString HubModelWindow::styleText(FaceStyle style) const
{
    switch (style) {
    case FaceStyle::Green:
        return greenStyle;
    case FaceStyle::Red:
        return redStyle;
    case FaceStyle::Yellow:
        return yellowStyle;
    case FaceStyle::White:
        break;
    }
    return whiteStyle;
}

void HubModelWindow::setupWindow(const QStringList &whiteLabels, const QStringList &framedBoxes,
                                 const QStringList &bareBoxes)
{
    setWindowTitle(QString::fromLatin1(hubModelTitle));
    setAttribute(Qt::WA_StyledBackground);
    for (const QString &label : whiteLabels)
        findChild<QLabel *>(label)->setStyleSheet(QString::fromLatin1(busLabelSheet));
    for (const QString &box : framedBoxes)
        findChild<QGroupBox *>(box)->setStyleSheet(QString::fromLatin1(framedBoxSheet));
    for (const QString &box : bareBoxes)
        findChild<QGroupBox *>(box)->setStyleSheet(QString::fromLatin1(bareBoxSheet));
}

void HubModelWindow::initRowGroups(const ButtonId *pgmRow, int pgmCount, const ButtonId *pvwRow,
                                   int pvwCount)
{
    pgmGroup = makeGroup(pgmRow, pgmCount);
    pvwGroup = makeGroup(pvwRow, pvwCount);
    showGroupChoice(pgmGroup, -1);
    showGroupChoice(pvwGroup, -1);
}

void HubModelWindow::initAudioSliders(const QStringList &faders)
{
    for (const QString &name : faders) {
        QSlider *fader = slider(name);
        fader->setRange(0, faderTop);
        fader->setSingleStep(1);
        fader->setTickInterval(faderTickInterval);
        fader->setStyleSheet(QString::fromLatin1(faderSheet));
    }
}

void HubModelWindow::initTBar(int tickInterval)
{
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    lever->setRange(0, leverTop);
    lever->setSingleStep(1);
    if (tickInterval > 0)
        lever->setTickInterval(tickInterval);
    lever->setStyleSheet(QString::fromLatin1(leverSheet));
}

void HubModelWindow::initRateGroup()
{
    rateGroup = makeGroup(rateRow, int(std::size(rateRow)));
    showGroupChoice(rateGroup, -1);
    setCutStyle(false);
    setAutoStyle(false);
}

void HubModelWindow::initCamGroup(const ButtonId *cameras, int count, const QStringList &keys)
{
    camGroup = makeGroup(cameras, count);
    cameraKeys = buttons(keys);
    setCameraKeysEnabled(false);
}

void HubModelWindow::setCameraKeys(const QStringList &keys)
{
    cameraKeys = buttons(keys);
}

void HubModelWindow::setAudioKeys(const QStringList &keys)
{
    audioKeys = buttons(keys);
}

QVector<QAbstractButton *> HubModelWindow::buttons(const QStringList &objects) const
{
    QVector<QAbstractButton *> found;
    for (const QString &object : objects)
        found << button(object);
    return found;
}

void HubModelWindow::initKeypadGroup(const ButtonId *keys, int count)
{
    keypadGroup = makeGroup(keys, count);
    resetKeypadFaces();
}

void HubModelWindow::connectAudioModeAndCamera()
{
    connect(hub, &onlyFun::AFV_MIX_Enable_Signals, this, &HubModelWindow::setAfvMixEnable);
    connect(hub, &onlyFun::set_CAMMENU_StyleSignals, this, &HubModelWindow::setCamMenuStyle);
}

// ---- channel keys ----------------------------------------------------------------

void HubModelWindow::toggle(bool &on, const char *object)
{
    on = !on;
    showFace(QLatin1String(object), on);
}

void HubModelWindow::setOnState(bool &on, const char *object, uint8_t state)
{
    if (state > 1)
        return;
    on = state == 1;
    showFace(QLatin1String(object), on);
}

void HubModelWindow::on_btn_ch1_clicked() { toggle(ch1On, "btn_ch1"); }
void HubModelWindow::on_btn_ch2_clicked() { toggle(ch2On, "btn_ch2"); }
void HubModelWindow::on_btn_master_clicked() { toggle(masterOn, "btn_master"); }
void HubModelWindow::setCh1State(uint8_t state) { setOnState(ch1On, "btn_ch1", state); }
void HubModelWindow::setCh2State(uint8_t state) { setOnState(ch2On, "btn_ch2", state); }
void HubModelWindow::setMasterState(uint8_t state) { setOnState(masterOn, "btn_master", state); }
void HubModelWindow::on_btn_ch3_clicked() { toggle(ch3On, "btn_ch3"); }
void HubModelWindow::setCh3State(uint8_t state) { setOnState(ch3On, "btn_ch3", state); }

void HubModelWindow::applyCh3(const StatusFrame &s)
{
    setCh3State(s.ch3On());
    hub->update_SRC3_index(s.ch3Source());
    slider(QStringLiteral("verticalSlider_3"))->setValue(s.ch3Level());
}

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
    for (QAbstractButton *key : audioKeys)
        key->setEnabled(bl);
    ch1On = ch2On = ch3On = masterOn = false;
    // A window without CH3 has no face of that name; showing it does nothing.
    showIdle({QStringLiteral("btn_ch1"), QStringLiteral("btn_ch2"), QStringLiteral("btn_ch3"),
              QStringLiteral("btn_master")});
}

// ---- camera block ---------------------------------------------------------------

void HubModelWindow::on_btn_z_add_pressed() { showFace(QStringLiteral("btn_z_add"), true); }
void HubModelWindow::on_btn_z_add_released() { showFace(QStringLiteral("btn_z_add"), false); }
void HubModelWindow::on_btn_z_sub_pressed() { showFace(QStringLiteral("btn_z_sub"), true); }
void HubModelWindow::on_btn_z_sub_released() { showFace(QStringLiteral("btn_z_sub"), false); }
void HubModelWindow::m_on_btnGrp_Cam_clicked(uint8_t idx) { setCamStyle(idx); }
void HubModelWindow::on_btn_focus_add_pressed() { showFace(QStringLiteral("btn_focus_add"), true); }
void HubModelWindow::on_btn_focus_add_released() { showFace(QStringLiteral("btn_focus_add"), false); }
void HubModelWindow::on_btn_focus_sub_pressed() { showFace(QStringLiteral("btn_focus_sub"), true); }
void HubModelWindow::on_btn_focus_sub_released() { showFace(QStringLiteral("btn_focus_sub"), false); }

void HubModelWindow::setCamStyle(uint8_t idx)
{
    if (camGroup)
        showGroupChoice(camGroup, idx);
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
    setCamStyle(on ? menuCamera(idx) : 0);
    setCameraKeysEnabled(on);
    setPageOpen(camPage, on);
}

// ---- faces that never change ------------------------------------------------------

void HubModelWindow::setFixedFace(const char *object, const char *rule)
{
    button(QLatin1String(object))->setStyleSheet(QLatin1String(rule) + whiteStyle);
}

// ---- keypad -------------------------------------------------------------------------

void HubModelWindow::resetKeypadFaces()
{
    showGroupChoice(keypadGroup, -1);
}

void HubModelWindow::m_on_btnGrp_Cal_clicked(uint8_t idx)
{
    // All idle but the digit's key, in one pass.
    showGroupChoice(keypadGroup, idx);
    if (holdFor(keypadFlashMs))
        resetKeypadFaces();
}

// ---- recording, pause and streaming faces ---------------------------------------

void HubModelWindow::connectRecordingFaces(bool withStream)
{
    pauseKey = button(QStringLiteral("btn_pause"));
    connect(hub, &onlyFun::m_on_Style_btnRec_Signals, this, &HubModelWindow::set_Rec_Enable);
    connect(hub, &onlyFun::m_on_Style_btnPause_Signals, this, &HubModelWindow::setPauseStyle);
    if (withStream)
        connect(hub, &onlyFun::m_on_Style_btnStream_Signals, this, &HubModelWindow::setStreamStyle);
}

void HubModelWindow::set_Rec_Enable(bool bl)
{
    showFace(QStringLiteral("btn_rec"), bl);
    if (!bl)
        setPauseStyle(false);
    // Pausing means something only while recording.
    pauseKey->setEnabled(bl);
}

void HubModelWindow::setPauseStyle(bool bl) { showFace(QStringLiteral("btn_pause"), bl); }
// A window without STREAM has no face of that name; showing it does nothing.
void HubModelWindow::setStreamStyle(bool bl) { showFace(QStringLiteral("btn_stream"), bl); }

// ---- MIC CFG and LINE CFG -------------------------------------------------------------

void HubModelWindow::on_btn_mic_cfg_clicked() { runAudioConfigKey(true); }
void HubModelWindow::on_btn_lnge_cfg_clicked() { runAudioConfigKey(false); }

void HubModelWindow::runAudioConfigKey(bool mic)
{
    // The page's controls follow the two signals: the set this key is for
    // usable, the other one not.
    if (mic) {
        emit show_mic_cfg(true);
        emit show_lnge_cfg(false);
    } else {
        emit show_lnge_cfg(true);
        emit show_mic_cfg(false);
    }
    audioPage->show();
}

void HubModelWindow::connectAudioConfigPage()
{
    connect(this, &HubWindow::show_lnge_cfg, audioPage, &AUDIO_PAGE::setLineControlsEnabled);
    connect(this, &HubWindow::show_mic_cfg, audioPage, &AUDIO_PAGE::setMicControlsEnabled);
}

// ---- lever reader -----------------------------------------------------------------

void HubModelWindow::applyLever(const QByteArray &)
{
    const uint8_t direction = statusCopy.byte(18);
    const uint8_t position = statusCopy.byte(19);
    if (direction > 1)
        return;
    if (position == 0) {
        setAutoStyle(false);
        return;
    }
    QSlider *lever = slider(QStringLiteral("verticalSlider_4"));
    if (position == leverStrokeEnd) {
        lever->setValue(direction == 0 ? leverTop : 0);
        setAutoStyle(false);
        return;
    }
    // The lever's range clamps positions past its end.
    lever->setValue(direction == 0 ? position : leverTop - position);
    setAutoStyle(true);
}
