/*
 * Turns clicks on a four-input switcher panel into face changes and commands on the inherited
 * link, and draws reported status with the same setters but without sending. The constructor has
 * to build the form first, then the styles, the base's list of controls, the side windows and the
 * buses, because later steps use what earlier ones made. pgmChannel and pvwChannel hold what is
 * lit, and CUT swaps them unless keyerActive is set. The overrides let the shared base drive the
 * parts this window has of its own. F1 and SET exclude each other through f1Shown and setShown.
 */
#include "hollin.h"
#include "ui_hollin.h"

#include "directcodes.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "f1qwidget.h"
#include "guardedwait.h"
#include "restyle.h"
#include "setdialog.h"
#include "statusframe.h"

#include <QButtonGroup>
#include <QDebug>
#include <QTimer>

bool Hollin::tbarAtEnd = true;

namespace {

constexpr int cutFaceMs = 300;
constexpr int inputCount = 4;

// These strings are built during static initialisation, so DirectFaces::frame has to work before
// the application object exists.
const QString frameIdle = DirectFaces::frame(2, QStringLiteral("white"));
const QString framePgm = DirectFaces::frame(2, QStringLiteral("rgb(210,46,0)"));
const QString framePvw = DirectFaces::frame(2, QStringLiteral("rgb(25,232,0)"));
const QString markerStyle =
    QStringLiteral("QToolButton{background-color:rgb(32,30,32);border:1px solid white;}");

// The side windows of the F1 and SET keys.
const QSize f1WindowSize(300, 222);
const QSize setWindowSize(300, 268);

// Marker sizes on the preview frame for PIP sizes S, M and L.
const QSize markerSizes[] = {{100, 56}, {133, 74}, {200, 112}};

// The level sliders and the T-bar: handle colour, the part before the
// handle and the part after it.
QString sliderStyle(const char *handle, const char *before, const char *after)
{
    // The arguments colour the horizontal parts alone: %1 the handle, %2 the sub-page before it,
    // %3 the add-page after it. For slider_3 that gives a white handle with green before it and
    // red after it. The vertical colours are fixed.
    return QStringLiteral(
               "QSlider::vertical{background:transparent;padding-top:12px;padding-bottom:3px;min-width:25px;}"
               "QSlider::groove:vertical {background:rgb(45,152,255);width:4px;}"
               "QSlider::handle:vertical {background:rgb(240,46,0);height: 10px;border-radius:5px;margin:0px -8px;}"
               "QSlider::handle:pressed:vertical {background-color:white;}"
               "QSlider::horizontal{background:transparent;min-height:25px;}"
               "QSlider::groove:horizontal {background:rgb(45,152,255);height:4px;}"
               "QSlider::handle:horizontal {background:%1;width: 10px;border-radius:5px;margin:-8px 0px;}"
               "QSlider::handle:pressed:horizontal {background-color:white;}"
               "QSlider::sub-page:horizontal {background-color:%2;}"
               "QSlider::add-page:horizontal{background-color: %3;}"
               "QLabel{color:rgb(45,152,255);}")
        .arg(QLatin1String(handle), QLatin1String(before), QLatin1String(after));
}

// CH1 and CH2 show the second source before any status; the AFV key reads
// "AFV" or "MIX" as it is lit or not.
const int firstSourceIndex = 1;
const bool afvKeyRenamed = true;

const DirectWindow::Profile hollinProfile = {
    &Hollin::tbarAtEnd, &DirectCodes::hollinAudioSources, firstSourceIndex, &DirectCodes::hollinWipeValues,
    markerSizes, afvKeyRenamed,
};

} // namespace

Hollin::Hollin(QWidget *parent)
    : DirectWindow(parent, hollinProfile),
      ui(new Ui::Hollin)
{
    // Has to come first, as everything below reaches widgets through ui. It also connects slots
    // such as on_btn_cut_clicked to their buttons by object name, so renaming one side alone still
    // compiles but leaves the button without its handler.
    ui->setupUi(this);
    setUpWindow();
    ui->tbtn_pip->useLink(workdata);
    // The list is positional: two buttons swapped here would still compile, and the base would
    // then treat each as the other.
    useControls({ui->slider_3, ui->btn_auto, ui->btn_mix, ui->btn_fade, ui->btn_wipe, ui->btn_ch1, ui->btn_ch2,
                 ui->label_ch1, ui->label_ch2, ui->slider_1, ui->slider_2, ui->btn_afv, ui->btn_mute, ui->btn_pip,
                 ui->btn_pop, ui->tbtn_pip, {ui->tbtn_pop}, ui->label_pip_sz, ui->btn_still, ui->btn_rec,
                 ui->btn_rtmp, ui->label_reso});
    setUpSideWindows();
    setUpBuses();
    setUpControls();
    // Needs setPanel, which setUpSideWindows creates. Above that call the receiver would still be
    // null and no connection would be made.
    connect(workdata, &Estrin_workdata::on_signals_allData, setPanel, &SetDialog::showSerialNumber);
    connect(this, &Hollin::setPIP_POST, ui->tbtn_pip, &PipMarker::set_H_Vposition_Style);
    ui->btn_key->setEnabled(false);
}

Hollin::~Hollin()
{
    // The form object is not a widget itself; the controls it points to are children of the window
    // and are destroyed with it.
    delete ui;
}

void Hollin::setUpWindow()
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    // The sheet below selects QWidget#dialog, so it matches by this name. The selector also keeps
    // the background and border rule off the child widgets.
    setObjectName(QStringLiteral("dialog"));
    setWindowTitle(QStringLiteral("Velk"));
    setStyleSheet(QStringLiteral("QWidget#dialog{background-color:rgb(32,30,32);border:0px solid white;}"));

    ui->g_left->setStyleSheet(QStringLiteral("QGroupBox{border:2px solid green;}"));
    ui->g_right->setStyleSheet(QStringLiteral("QGroupBox{border:2px solid red;}"));
    const QList<QWidget *> whiteLabels = {
        ui->label_title, ui->label_rec, ui->label_f1_disk, ui->label_f1_level, ui->label_f1_rate,
        ui->label_f1_addr, ui->label_ch1, ui->label_ch2, ui->label_reso, ui->label_micvol,
        ui->label_fan, ui->label_rate, ui->label_pip_sz, ui->label_key, ui->label_level, ui->label_t,
    };
    for (QWidget *label : whiteLabels)
        label->setStyleSheet(QStringLiteral("color:white"));

    // drawKeys and lightText hand out these three sheets, so they have to be filled before
    // setUpBuses draws the first faces; until then they are empty strings.
    styleDark = DirectFaces::dark(DirectFaces::Text::White);
    styleRedText = DirectFaces::dark(DirectFaces::Text::Red);
    styleGreenText = DirectFaces::dark(DirectFaces::Text::Green);
    // The cast gives both list entries one type, since tbtn_pip is a PipMarker and the loop needs
    // plain QToolButton pointers.
    for (QToolButton *marker : {static_cast<QToolButton *>(ui->tbtn_pip), ui->tbtn_pop}) {
        marker->setStyleSheet(markerStyle);
        marker->hide();
    }
}

void Hollin::setUpSideWindows()
{
    f1Panel = new F1QWidget(nullptr, workdata);
    f1Window = sideWindow(QStringLiteral("F1"), QStringLiteral("f1Widget"), f1Panel, f1WindowSize, SideSize::Fixed);

    setPanel = new SetDialog(nullptr, workdata);
    setWindow = sideWindow(QStringLiteral("SET"), QStringLiteral("setWidget"), setPanel, setWindowSize, SideSize::Fixed);

    connect(setPanel, &SetDialog::setPIPSZ_Style, this, &Hollin::setPipSizeLabel);
    connect(setPanel, &SetDialog::setRATE_Style, this, &Hollin::setRateLabel);
    connect(setPanel, &SetDialog::setRESO_Style, this, &Hollin::setResoLabel);
    // The same signal also feeds setPipSizeLabel, so the label and the marker follow one choice
    // made in the SET panel.
    connect(setPanel, &SetDialog::setPIPSZ_Style, ui->tbtn_pip, &PipMarker::getPIP_SIZ);
    connect(this, &Hollin::setPIP_size_unlock_falg, setPanel, &SetDialog::setPIP_size_unlock_falg_slots);
}

void Hollin::setUpBuses()
{
    connect(pulseTimer(), &QTimer::timeout, this, &Hollin::ftbBlinkTick);
    for (QPushButton *button : {ui->btn_rec, ui->btn_rtmp, ui->btn_pause})
        light(button, false);
    for (QPushButton *button : {ui->btn_ftb, ui->btn_still, ui->btn_bar})
        lightText(button, false);

    pgmGroup = new QButtonGroup(this);
    pvwGroup = new QButtonGroup(this);
    QPushButton *const pgmButtons[] = {ui->btn_pgm_1, ui->btn_pgm_2, ui->btn_pgm_3, ui->btn_pgm_4};
    QPushButton *const pvwButtons[] = {ui->btn_pvw_1, ui->btn_pvw_2, ui->btn_pvw_3, ui->btn_pvw_4};
    // The group ids are the input numbers 1 to 4, while the arrays count from 0. The id a click
    // delivers can therefore be sent as it is, and drawKeys can look a button up by input.
    for (int input = 1; input <= inputCount; ++input) {
        pgmGroup->addButton(pgmButtons[input - 1], input);
        pvwGroup->addButton(pvwButtons[input - 1], input);
    }
    // Input 0 matches no button and no frame, so the window starts with all keys dark and all
    // frames white.
    setChannels(0, 0);
    connect(pgmGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_PGM_clicked(uint8_t(id)); });
    connect(pvwGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_PVW_clicked(uint8_t(id)); });
}

void Hollin::setUpControls()
{
    // The timer is not single-shot, so it would go on firing every 300 ms if cutFaceTimeout did
    // not stop it.
    cutTimer = new QTimer(this);
    connect(cutTimer, &QTimer::timeout, this, &Hollin::cutFaceTimeout);
    for (QGroupBox *box : {ui->g_5, ui->g_6, ui->g_7, ui->g_8})
        box->setStyleSheet(DirectFaces::frame(0, QStringLiteral("white")));
    for (QPushButton *button : {ui->btn_f1, ui->btn_set, ui->btn_mute, ui->btn_ch1, ui->btn_ch2})
        light(button, false);
    showAfv(false);
    setUpSliders();
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe, ui->btn_pip, ui->btn_key,
                                ui->btn_pop, ui->btn_cut, ui->btn_auto})
        light(button, false);
}

void Hollin::setUpSliders()
{
    ui->slider_1->setStyleSheet(sliderStyle("rgb(45,152,255)", "rgb(25,232,0)", "gray"));
    ui->slider_2->setStyleSheet(sliderStyle("rgb(25,250,0)", "rgb(25,232,0)", "gray"));
    ui->slider_3->setStyleSheet(sliderStyle("white", "rgb(25,232,0)", "rgb(240,46,0)"));
}

void Hollin::showDeviceIp(const QString &ip)
{
    setPanel->showDeviceIp(ip);
    f1Panel->showDeviceIp(ip);
}

// ---- buses and CUT ------------------------------------------------------------

QGroupBox *Hollin::inputFrame(int input) const
{
    // The input counts from 1 and has to lie in 1 to 4, because it is not checked here.
    // drawFrames, the one caller, loops over just that range.
    QGroupBox *const frames[] = {ui->g_1, ui->g_2, ui->g_3, ui->g_4};
    return frames[input - 1];
}

void Hollin::m_on_btnGrp_PGM_clicked(uint8_t idx)
{
    setPgmChannel(idx);
    workdata->sendPgm(idx);
}

void Hollin::m_on_btnGrp_PVW_clicked(uint8_t idx)
{
    setPvwChannel(idx);
    workdata->sendPvw(idx);
}

// Lights one bus: its four buttons idle but the input's, every frame white
// but the other bus's input and this bus's. An input on both buses shows the
// frame of the bus drawn last. Each button and frame gets its final face once.
void Hollin::drawKeys(QButtonGroup *group, const QString &litFace, uint8_t ch)
{
    // A channel outside 1 to 4, such as the 0 used at start, matches no button and leaves the
    // whole bus dark.
    for (int input = 1; input <= inputCount; ++input)
        restyle(group->button(input), input == ch ? litFace : styleDark);
}

// Where both buses take one input, the frame of `top` is the one shown.
void Hollin::drawFrames(uint8_t top, const QString &topFrame, uint8_t other, const QString &otherFrame)
{
    // With both buses on input 2, setPgmChannel passes program as top and frame 2 turns red, while
    // setPvwChannel and setChannels pass preview as top and it turns green.
    for (int input = 1; input <= inputCount; ++input)
        restyle(inputFrame(input), input == top ? topFrame : input == other ? otherFrame : frameIdle);
}

// Draws the buttons and records the channel but leaves the frames alone, so a caller has to follow
// it with drawFrames. showPvwKeys works the same way.
void Hollin::showPgmKeys(uint8_t ch)
{
    qDebug() << "PVWCH_idx:" << pvwChannel;
    drawKeys(pgmGroup, styleRedText, ch);
    pgmChannel = ch;
}

void Hollin::showPvwKeys(uint8_t ch)
{
    qDebug() << "PGMCH_idx:" << pgmChannel;
    drawKeys(pvwGroup, styleGreenText, ch);
    pvwChannel = ch;
}

void Hollin::setPgmChannel(uint8_t ch)
{
    // Has to run before drawFrames, which is given pgmChannel and would otherwise frame the
    // previous input.
    showPgmKeys(ch);
    drawFrames(pgmChannel, framePgm, pvwChannel, framePvw);
}

void Hollin::setPvwChannel(uint8_t ch)
{
    showPvwKeys(ch);
    drawFrames(pvwChannel, framePvw, pgmChannel, framePgm);
}

// Program, then preview, as one change: each frame is drawn once, for both.
void Hollin::setChannels(uint8_t pgm, uint8_t pvw)
{
    showPgmKeys(pgm);
    showPvwKeys(pvw);
    drawFrames(pvwChannel, framePvw, pgmChannel, framePgm);
}

void Hollin::swapPgmPvw()
{
    // The arguments are copied before setChannels overwrites the members. With program 1 and
    // preview 3 it receives 3 and 1; taken by reference, the second value would already have
    // become 3 as well.
    setChannels(pvwChannel, pgmChannel);
}

void Hollin::on_btn_cut_clicked()
{
    light(ui->btn_cut, true);
    workdata->sendCut();
    // Shows the expected result without waiting for a status. With a keyer on, the buses keep
    // their faces until applyBuses or another bus change redraws them.
    if (!keyerActive)
        swapPgmPvw();
    // Starting a running timer restarts it, so a second click within 300 ms keeps the key lit for
    // a full 300 ms from that click.
    cutTimer->start(cutFaceMs);
}

void Hollin::cutFaceTimeout()
{
    light(ui->btn_cut, false);
    cutTimer->stop();
}

// ---- audio --------------------------------------------------------------------

// The command carries the list position, not the source code.
void Hollin::sourceStepped(int channel, int index)
{
    if (channel == 1)
        workdata->sendSrc1(uint8_t(index));
    else
        workdata->sendSrc2(uint8_t(index));
}

// ---- FTB, STILL, BAR ----------------------------------------------------------

void Hollin::on_btn_ftb_clicked()
{
    // ftbOn is also set from each status that reaches applyAfterTransition, so the toggle starts
    // from the last known state and not just from the last click.
    setFtbState(!ftbOn);
    workdata->sendFtb();
}

// Keeps the flag, the face and the pulse in step. A click and a status both come through here, so
// neither can leave the button blinking with ftbOn false.
void Hollin::setFtbState(bool on)
{
    ftbOn = on;
    lightText(ui->btn_ftb, on);
    setPulsing(on);
}

// Once a second the button grows by a pixel in red text for 200 ms.
void Hollin::ftbBlinkTick()
{
    lightText(ui->btn_ftb, true);
    ui->btn_ftb->setFixedSize(56, 33);
    // The window may be destroyed during the wait. On Gone the handler returns at once, because ui
    // and the button can no longer be used.
    if (GuardedWait::keepingWindow(this, pressMs) == GuardedWait::Outcome::Gone)
        return;
    // The end of a pulse restores the dark face and the 55 by 32 size whatever ftbOn says. While
    // FTB is on, the button therefore rests dark between pulses, and switching FTB off during a
    // pulse still ends with the normal size.
    lightText(ui->btn_ftb, false);
    ui->btn_ftb->setFixedSize(55, 32);
}

void Hollin::showStill(bool on)
{
    lightText(ui->btn_still, on);
}

// The colour bar is shown on the window alone.
void Hollin::on_btn_bar_clicked()
{
    barOn = !barOn;
    lightText(ui->btn_bar, barOn);
}

// ---- keyers -------------------------------------------------------------------
// Switching a keyer on by its button switches the other two off on the
// screen only; just the clicked one is sent.

void Hollin::setKeyOff()
{
    light(ui->btn_key, false);
    keyOn = false;
}

void Hollin::keyerSwitched(bool on)
{
    if (on)
        setKeyOff();
    keyerActive = on;
}

// KEY is disabled from construction on; it would send nothing.
void Hollin::on_btn_key_clicked()
{
    if (keyOn) {
        setKeyOff();
        keyerActive = false;
        return;
    }
    keyOn = true;
    light(ui->btn_key, true);
    setPipState(false);
    setPopState(false);
    // Set after the PIP and POP calls, so it ends up true whatever those calls leave in it.
    keyerActive = true;
}

void Hollin::set_X_Yposition_Style(uint8_t Hnum1, uint8_t Lnum1, uint8_t Hnum2, uint8_t Lnum2)
{
    emitPipPosition(Hnum1, Lnum1, Hnum2, Lnum2);
}

// ---- recording (the window's own states) --------------------------------------

void Hollin::recordingSwitched(bool on)
{
    // A pause ends with the recording. If pauseOn stayed set, the first pause click in the next
    // recording would put the key out instead of lighting it.
    if (!on)
        setPauseFace(false);
}

void Hollin::on_btn_pause_clicked()
{
    setPauseFace(!pauseOn);
    workdata->sendPause();
}

void Hollin::setPauseFace(bool on)
{
    pauseOn = on;
    light(ui->btn_pause, on);
}

// ---- side windows: one at a time ----------------------------------------------

void Hollin::on_btn_f1_clicked()
{
    // Guards more than the click: the SET handler calls this slot directly, which a disabled
    // button would not prevent.
    if (!f1Enabled)
        return;
    if (f1Shown) {
        f1Window->hide();
        f1Shown = false;
        light(ui->btn_f1, false);
        return;
    }
    setWindow->hide();
    setShown = false;
    light(ui->btn_set, false);
    f1Shown = true;
    light(ui->btn_f1, true);
    f1Window->show();
}

void Hollin::on_btn_set_clicked()
{
    if (setShown) {
        setWindow->hide();
        setShown = false;
        light(ui->btn_set, false);
        return;
    }
    setShown = true;
    // The F1 handler, seeing F1 shown, hides it.
    f1Shown = true;
    // With f1Shown set, the call leaves through one of its early returns, and neither touches
    // setWindow or setShown. SET can therefore be shown straight afterwards.
    on_btn_f1_clicked();
    setWindow->show();
    light(ui->btn_set, true);
}

// ---- model variants -----------------------------------------------------------

void Hollin::setDeviceSubType(uint8_t type)
{
    qDebug("Hollin:子设备类型:%02x", type);
    // The variants do not undo each other. After 0x51, a call with 0x52 brings back the RTMP
    // button alone, and f1Enabled stays false for the life of the window. Other types leave the
    // window as it is.
    if (type == 0x51) {
        const QList<QWidget *> recording = {
            ui->btn_rtmp, ui->btn_rec, ui->btn_pause, ui->label_rec, ui->label_f1_disk,
            ui->label_f1_level, ui->label_f1_rate, ui->label_f1_addr,
        };
        for (QWidget *widget : recording)
            widget->hide();
        f1Enabled = false;
        ui->btn_f1->setEnabled(false);
    } else if (type == 0x52) {
        ui->btn_rtmp->show();
    } else if (type == 0x56) {
        ui->btn_rtmp->hide();
    }
}

// ---- status labels ------------------------------------------------------------

void Hollin::showRate(int rate)
{
    // The rate is a position counted from 0 and the label counts from 1, so rate 0 reads "RARE:1".
    // The SET panel gets the position unchanged.
    ui->label_rate->setText(QStringLiteral("RARE:%1").arg(rate + 1));
    setPanel->setRateIndex(rate);
}

void Hollin::resoShown(int position)
{
    setPanel->setResoIndex(position);
}

void Hollin::pipSizeShown(int size)
{
    setPanel->setPipSizeIndex(size);
}

// ---- status reader ------------------------------------------------------------

void Hollin::applyBuses(const StatusFrame &status)
{
    // Both channels go in together so that each frame is restyled once. setChannels only draws, so
    // a status does not echo a command back.
    setChannels(status.pgm(), status.pvw());
}

void Hollin::applyAfterTransition(const StatusFrame &status)
{
    setFtbState(status.ftb() != 0);
}

// ---- faces --------------------------------------------------------------------

void Hollin::setCutFace(bool on) { light(ui->btn_cut, on); }
// Changes the face alone; ftbOn and the pulse stay as they were, unlike in setFtbState.
void Hollin::setFtbFace(bool on) { lightText(ui->btn_ftb, on); }

void Hollin::setBarFace(bool on)
{
    barOn = on;
    lightText(ui->btn_bar, on);
}

// Leaves keyerActive alone, so lighting KEY this way does not keep CUT from swapping the buses.
void Hollin::setKeyFace(bool on)
{
    keyOn = on;
    light(ui->btn_key, on);
}

void Hollin::setF1Face(bool on)
{
    // The flag changes but the window is neither shown nor hidden. After setF1Face(true) the next
    // F1 click takes the hide branch. setSetFace does the same for SET.
    f1Shown = on;
    light(ui->btn_f1, on);
}

void Hollin::setSetFace(bool on)
{
    setShown = on;
    light(ui->btn_set, on);
}

void Hollin::lightText(QPushButton *button, bool on) const
{
    restyle(button, on ? styleRedText : styleDark);
}
