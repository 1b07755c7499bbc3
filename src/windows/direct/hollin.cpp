#include "hollin.h"
#include "ui_hollin.h"

#include "deletiondeferral.h"
#include "directcodes.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "f1qwidget.h"
#include "jorvat_subwintop.h"
#include "onlyfun.h"
#include "setdialog.h"
#include "statusframe.h"

#include <QButtonGroup>
#include <QDebug>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

bool Hollin::tbarAtEnd = true;

namespace {

constexpr int cutFaceMs = 300;
constexpr int ftbPulseMs = 1000;
constexpr int pressMs = 200;
constexpr int inputCount = 4;
constexpr int rateCount = 3;
constexpr int titleStripHeight = 22;

const QString frameIdle = DirectFaces::frame(2, QStringLiteral("white"));
const QString framePgm = DirectFaces::frame(2, QStringLiteral("rgb(210,46,0)"));
const QString framePvw = DirectFaces::frame(2, QStringLiteral("rgb(25,232,0)"));
const QString markerStyle =
    QStringLiteral("QToolButton{background-color:rgb(32,30,32);border:1px solid white;}");

// Marker sizes on the preview frame for PIP sizes S, M and L.
const QSize markerSizes[] = {{100, 56}, {133, 74}, {200, 112}};

// The level sliders and the T-bar: handle colour, the part before the
// handle and the part after it.
QString sliderStyle(const char *handle, const char *before, const char *after)
{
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

int nextPosition(int index, int count)
{
    return index + 1 < count ? index + 1 : 0;
}

} // namespace

Hollin::Hollin(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::Hollin),
      deletionDeferral(new DeletionDeferral(this)),
      tbar(LeverStroke::Kind::EndMarks, &tbarAtEnd)
{
    ui->setupUi(this);
    setUpWindow();
    workdata = new Estrin_workdata(this);
    ui->tbtn_pip->useLink(workdata);
    setUpSideWindows();
    setUpBuses();
    setUpControls();
    connect(workdata, &Estrin_workdata::on_signals_allData, this, &Hollin::m_on_toRead_HollinDtat);
    connect(workdata, &Estrin_workdata::on_signals_allData, setPanel, &SetDialog::showSerialNumber);
    connect(this, &Hollin::setPIP_POST, ui->tbtn_pip, &PipMarker::set_H_Vposition_Style);
    ui->btn_key->setEnabled(false);
}

Hollin::~Hollin()
{
    delete ui;
}

void Hollin::setUpWindow()
{
    setAttribute(Qt::WA_StyledBackground);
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

    styleDark = DirectFaces::dark(DirectFaces::Text::White);
    styleRedText = DirectFaces::dark(DirectFaces::Text::Red);
    styleGreenText = DirectFaces::dark(DirectFaces::Text::Green);
    styleSilver = DirectFaces::gradient(DirectFaces::Gradient::Silver);
    styleRed = DirectFaces::gradient(DirectFaces::Gradient::Red);
    styleGrey = DirectFaces::gradient(DirectFaces::Gradient::Grey);
    for (QToolButton *marker : {static_cast<QToolButton *>(ui->tbtn_pip), ui->tbtn_pop}) {
        marker->setStyleSheet(markerStyle);
        marker->hide();
    }
}

// The side windows are windows of their own that the window owns: they, and
// the panels that send through its link, go when it goes.
void Hollin::setUpSideWindows()
{
    f1Panel = new F1QWidget(nullptr, workdata);
    f1Window = sideWindow(QStringLiteral("F1"), QStringLiteral("f1Widget"), f1Panel, 222);
    f1Panel->holdHostDeletion(deletionDeferral);

    setPanel = new SetDialog(nullptr, workdata);
    setWindow = sideWindow(QStringLiteral("SET"), QStringLiteral("setWidget"), setPanel, 268);
    setPanel->holdHostDeletion(deletionDeferral);

    connect(setPanel, &SetDialog::setPIPSZ_Style, this, &Hollin::setPipSizeLabel);
    connect(setPanel, &SetDialog::setRATE_Style, this, &Hollin::setRateLabel);
    connect(setPanel, &SetDialog::setRESO_Style, this, &Hollin::setResoLabel);
    connect(setPanel, &SetDialog::setPIPSZ_Style, ui->tbtn_pip, &PipMarker::getPIP_SIZ);
    connect(this, &Hollin::setPIP_size_unlock_falg, setPanel, &SetDialog::setPIP_size_unlock_falg_slots);
}

QWidget *Hollin::sideWindow(const QString &title, const QString &objectName, QWidget *panel, int height)
{
    auto *window = new QWidget(this, Qt::Dialog | Qt::FramelessWindowHint);
    auto *column = new QVBoxLayout(window);
    column->setContentsMargins(0, 0, 0, 0);
    auto *strip = new Jorvat_subWinTOP(window);
    strip->setFixedHeight(titleStripHeight);
    column->addWidget(strip);
    column->addWidget(panel);
    window->setWindowTitle(title);
    window->setObjectName(objectName);
    window->setStyleSheet(QStringLiteral("QWidget#%1{background-color:rgb(32,30,32);}").arg(objectName));
    window->setFixedSize(300, height);
    return window;
}

void Hollin::setUpBuses()
{
    ftbTimer = new QTimer(this);
    connect(ftbTimer, &QTimer::timeout, this, &Hollin::ftbBlinkTick);
    for (QPushButton *button : {ui->btn_rec, ui->btn_rtmp, ui->btn_pause})
        light(button, false);
    for (QPushButton *button : {ui->btn_ftb, ui->btn_still, ui->btn_bar})
        lightText(button, false);

    pgmGroup = new QButtonGroup(this);
    pvwGroup = new QButtonGroup(this);
    QPushButton *const pgmButtons[] = {ui->btn_pgm_1, ui->btn_pgm_2, ui->btn_pgm_3, ui->btn_pgm_4};
    QPushButton *const pvwButtons[] = {ui->btn_pvw_1, ui->btn_pvw_2, ui->btn_pvw_3, ui->btn_pvw_4};
    for (int input = 1; input <= inputCount; ++input) {
        pgmGroup->addButton(pgmButtons[input - 1], input);
        pvwGroup->addButton(pvwButtons[input - 1], input);
    }
    setPgmChannel(0);
    setPvwChannel(0);
    connect(pgmGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_PGM_clicked(uint8_t(id)); });
    connect(pvwGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_PVW_clicked(uint8_t(id)); });
}

void Hollin::setUpControls()
{
    cutTimer = new QTimer(this);
    connect(cutTimer, &QTimer::timeout, this, &Hollin::cutFaceTimeout);
    for (QGroupBox *box : {ui->g_5, ui->g_6, ui->g_7, ui->g_8})
        box->setStyleSheet(DirectFaces::frame(0, QStringLiteral("white")));
    for (QPushButton *button : {ui->btn_f1, ui->btn_set, ui->btn_mute, ui->btn_ch1, ui->btn_ch2})
        light(button, false);
    setAfvText(false);
    setUpSliders();

    mwfGroup = new QButtonGroup(this);
    mwfGroup->addButton(ui->btn_mix, DirectCodes::Mix);
    mwfGroup->addButton(ui->btn_fade, DirectCodes::Fade);
    mwfGroup->addButton(ui->btn_wipe, DirectCodes::Wipe);
    connect(mwfGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_MWF_clicked(uint8_t(id)); });
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe, ui->btn_pip, ui->btn_key,
                                ui->btn_pop, ui->btn_cut, ui->btn_auto})
        light(button, false);
}

// The level sliders show the device's levels; moving them sends nothing.
void Hollin::setUpSliders()
{
    ui->slider_1->setStyleSheet(sliderStyle("rgb(45,152,255)", "rgb(25,232,0)", "gray"));
    ui->slider_2->setStyleSheet(sliderStyle("rgb(25,250,0)", "rgb(25,232,0)", "gray"));
    ui->slider_3->setStyleSheet(sliderStyle("white", "rgb(25,232,0)", "rgb(240,46,0)"));
    ui->slider_1->setRange(0, 100);
    ui->slider_2->setRange(0, 100);
    ui->slider_3->setRange(0, TbarLever::travelTop);
    connect(ui->slider_3, &QSlider::valueChanged, this, &Hollin::setTbarUp);
}

void Hollin::setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t b4b, uint8_t b5b)
{
    setPanel->showDeviceIp(ip);
    f1Panel->showDeviceIp(ip);
    workdata->setMainTarget(ip, b4, b5);
    workdata->setStreamBoardTarget(ip2, b4b, b5b);
    workdata->requestFullState();
}

// ---- buses, CUT, AUTO and the T-bar -------------------------------------------

QGroupBox *Hollin::inputFrame(int input) const
{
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

// Lights one bus: its four buttons idle, every frame white, the other bus's
// input framed again, then this bus's input. An input on both buses shows
// the frame of the bus drawn last.
void Hollin::drawBus(QButtonGroup *group, const QString &litFace, uint8_t ch, uint8_t other,
                     const QString &otherFrame, const QString &ownFrame)
{
    for (int input = 1; input <= inputCount; ++input) {
        group->button(input)->setStyleSheet(styleDark);
        inputFrame(input)->setStyleSheet(frameIdle);
    }
    if (other >= 1 && other <= inputCount)
        inputFrame(other)->setStyleSheet(otherFrame);
    if (ch >= 1 && ch <= inputCount) {
        group->button(ch)->setStyleSheet(litFace);
        inputFrame(ch)->setStyleSheet(ownFrame);
    }
}

void Hollin::setPgmChannel(uint8_t ch)
{
    qDebug() << "PVWCH_idx:" << pvwChannel;
    drawBus(pgmGroup, styleRedText, ch, pvwChannel, framePvw, framePgm);
    pgmChannel = ch;
}

void Hollin::setPvwChannel(uint8_t ch)
{
    qDebug() << "PGMCH_idx:" << pgmChannel;
    drawBus(pvwGroup, styleGreenText, ch, pgmChannel, framePgm, framePvw);
    pvwChannel = ch;
}

void Hollin::swapPgmPvw()
{
    const uint8_t formerPgm = pgmChannel;
    setPgmChannel(pvwChannel);
    setPvwChannel(formerPgm);
}

void Hollin::on_btn_cut_clicked()
{
    light(ui->btn_cut, true);
    workdata->sendCut();
    if (!keyerActive)
        swapPgmPvw();
    cutTimer->start(cutFaceMs);
}

void Hollin::cutFaceTimeout()
{
    light(ui->btn_cut, false);
    cutTimer->stop();
}

// A second AUTO while the lever runs finds it running and is ignored as one
// that finds the lever between its ends.
void Hollin::on_btn_auto_clicked()
{
    const int value = ui->slider_3->value();
    if (tbar.running() || (value >= 1 && value <= TbarLever::travelTop - 1))
        return;
    DeletionDeferral::Scope keepWindow(*deletionDeferral);
    light(ui->btn_auto, true);
    workdata->sendAuto();
    tbar.runAuto(ui->slider_3, rateIndex);
    swapPgmPvw();
    light(ui->btn_auto, false);
}

void Hollin::setTbarUp(int value)
{
    const LeverStroke::Step step =
        tbar.move(workdata, value, ui->slider_3->minimum(), ui->slider_3->maximum());
    if (step.swap)
        swapPgmPvw();
    if (step.autoFace != LeverStroke::Face::Unchanged)
        light(ui->btn_auto, step.autoFace == LeverStroke::Face::Lit);
}

// ---- audio --------------------------------------------------------------------

void Hollin::waitKeepingWindow(int ms)
{
    DeletionDeferral::Scope keepWindow(*deletionDeferral);
    onlyFun::waitMsec(ms);
}

// The position advances after the wait, from whatever a status report set
// meanwhile; the command carries the list position, not the source code.
void Hollin::stepSource(int &index, QPushButton *button, void (Hollin::*show)(int),
                        void (Estrin_workdata::*send)(uint8_t))
{
    light(button, true);
    waitKeepingWindow(pressMs);
    const CodeTable &sources = DirectCodes::hollinAudioSources;
    index = nextPosition(index, sources.count);
    (this->*show)(sources.codes[index]);
    (workdata->*send)(uint8_t(index));
    light(button, false);
}

void Hollin::on_btn_ch1_clicked()
{
    stepSource(ch1SourceIndex, ui->btn_ch1, &Hollin::setCh1SourceLabel, &Estrin_workdata::sendSrc1);
}

void Hollin::on_btn_ch2_clicked()
{
    stepSource(ch2SourceIndex, ui->btn_ch2, &Hollin::setCh2SourceLabel, &Estrin_workdata::sendSrc2);
}

void Hollin::setCh1SourceLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::hollinAudioSources, code);
    if (position < 0)
        return;
    ui->label_ch1->setText(DirectCodes::audioSourceText(code));
    ch1SourceIndex = position;
}

void Hollin::setCh2SourceLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::hollinAudioSources, code);
    if (position < 0)
        return;
    ui->label_ch2->setText(DirectCodes::audioSourceText(code));
    ch2SourceIndex = position;
}

void Hollin::on_btn_mute_clicked()
{
    setMuteState(!muteOn);
    workdata->sendF3();
}

void Hollin::setMuteState(bool on)
{
    muteOn = on;
    light(ui->btn_mute, on);
}

void Hollin::setAfvText(bool on)
{
    afvOn = on;
    ui->btn_afv->setText(on ? QStringLiteral("AFV") : QStringLiteral("MIX"));
    light(ui->btn_afv, on);
}

void Hollin::setAfvMode(uint8_t mode)
{
    setAfvText(false);
    if (mode != 0 && mode != 1)
        return;
    const bool mix = mode == 1;
    if (!mix)
        setAfvText(true);
    for (QWidget *control : {static_cast<QWidget *>(ui->btn_ch1), static_cast<QWidget *>(ui->btn_ch2),
                             static_cast<QWidget *>(ui->slider_2)})
        control->setEnabled(mix);
    const QString channelFace = mix ? styleSilver : styleGrey;
    ui->btn_ch1->setStyleSheet(channelFace);
    ui->btn_ch2->setStyleSheet(channelFace);
}

void Hollin::on_btn_afv_clicked()
{
    const uint8_t mode = afvOn ? 1 : 0;
    setAfvMode(mode);
    workdata->sendAfvMix(mode);
}

// ---- transitions --------------------------------------------------------------

void Hollin::setTransitionType(uint8_t type)
{
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe})
        light(button, false);
    if (auto *button = qobject_cast<QPushButton *>(mwfGroup->button(type)))
        light(button, true);
}

uint8_t Hollin::setWipeDirection(int value)
{
    const int direction = DirectCodes::position(DirectCodes::hollinWipeValues, value);
    if (direction < 0)
        return 0;
    ui->btn_wipe->setText(QString::fromLatin1(DirectCodes::wipeDirections[direction].text));
    wipeDirection = direction;
    return DirectCodes::wipeDirections[direction].type;
}

// The first WIPE after MIX or FADE repeats the direction; each further one
// turns to the next, L, U, R, D.
void Hollin::m_on_btnGrp_MWF_clicked(uint8_t idx)
{
    setTransitionType(idx);
    if (idx == DirectCodes::Wipe) {
        const CodeTable &directions = DirectCodes::hollinWipeValues;
        if (wipeSelected)
            wipeDirection = nextPosition(wipeDirection, directions.count);
        const uint8_t type = setWipeDirection(directions.codes[wipeDirection]);
        wipeSelected = true;
        workdata->sendTransition(type);
    } else if (idx == DirectCodes::Mix || idx == DirectCodes::Fade) {
        wipeSelected = false;
        ui->btn_wipe->setText(QStringLiteral("WIPE"));
        workdata->sendTransition(idx);
    }
}

// ---- FTB, STILL, BAR ----------------------------------------------------------

void Hollin::on_btn_ftb_clicked()
{
    setFtbState(!ftbOn);
    workdata->sendFtb();
}

void Hollin::setFtbState(bool on)
{
    ftbOn = on;
    lightText(ui->btn_ftb, on);
    if (on)
        ftbTimer->start(ftbPulseMs);
    else
        ftbTimer->stop();
}

// Once a second the button grows by a pixel in red text for 200 ms.
void Hollin::ftbBlinkTick()
{
    lightText(ui->btn_ftb, true);
    ui->btn_ftb->setFixedSize(56, 33);
    waitKeepingWindow(pressMs);
    lightText(ui->btn_ftb, false);
    ui->btn_ftb->setFixedSize(55, 32);
}

void Hollin::on_btn_still_clicked()
{
    setStillState(!stillOn);
    workdata->sendStill();
}

void Hollin::setStillState(bool on)
{
    stillOn = on;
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

void Hollin::setPipState(bool on)
{
    light(ui->btn_pip, on);
    ui->tbtn_pip->setVisible(on);
    pipOn = on;
    emit setPIP_size_unlock_falg(on);
}

void Hollin::setPopState(bool on)
{
    light(ui->btn_pop, on);
    popOn = on;
    ui->tbtn_pop->setVisible(on);
}

void Hollin::setKeyOff()
{
    light(ui->btn_key, false);
    keyOn = false;
}

void Hollin::on_btn_pip_clicked()
{
    if (pipOn) {
        setPipState(false);
        keyerActive = false;
        workdata->sendPip(0);
        return;
    }
    setPipState(true);
    setKeyOff();
    setPopState(false);
    keyerActive = true;
    workdata->sendPip(1);
}

void Hollin::on_btn_pop_clicked()
{
    if (popOn) {
        setPopState(false);
        keyerActive = false;
        workdata->sendPop(0);
        return;
    }
    setPopState(true);
    setPipState(false);
    setKeyOff();
    keyerActive = true;
    workdata->sendPop(1);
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
    keyerActive = true;
}

void Hollin::set_X_Yposition_Style(uint8_t Hnum1, uint8_t Lnum1, uint8_t Hnum2, uint8_t Lnum2)
{
    emit setPIP_POST(uint16_t(Hnum1 * 256 + Lnum1), uint16_t(Hnum2 * 256 + Lnum2));
}

// ---- recording and streaming (the window's own states) ------------------------

void Hollin::on_btn_rec_clicked()
{
    recOn = !recOn;
    light(ui->btn_rec, recOn);
    if (!recOn)
        setPauseFace(false);
    workdata->sendRec(recOn ? 1 : 0);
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

void Hollin::on_btn_rtmp_clicked()
{
    rtmpOn = !rtmpOn;
    workdata->sendRtmp(rtmpOn ? 1 : 0);
    light(ui->btn_rtmp, rtmpOn);
}

// ---- side windows: one at a time ----------------------------------------------

void Hollin::on_btn_f1_clicked()
{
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
    on_btn_f1_clicked();
    setWindow->show();
    light(ui->btn_set, true);
}

// ---- status labels ------------------------------------------------------------

void Hollin::setRateLabel(int idx)
{
    if (idx < 0 || idx >= rateCount)
        return;
    rateIndex = idx;
    ui->label_rate->setText(QStringLiteral("RARE:%1").arg(idx + 1));
    setPanel->setRateIndex(idx);
}

void Hollin::setResoLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::outputFormats(), code);
    if (position < 0)
        return;
    ui->label_reso->setText(DirectCodes::formatText(code));
    setPanel->setResoIndex(position);
}

// The marker takes its new size where it stands.
void Hollin::setPipSizeLabel(int sz)
{
    if (!DirectCodes::isPipSize(sz))
        return;
    ui->label_pip_sz->setText(QStringLiteral("PIP_SZ:") + QLatin1Char(DirectCodes::pipSizes[sz].letter));
    ui->tbtn_pip->setFixedSize(markerSizes[sz]);
    setPanel->setPipSizeIndex(sz);
    ui->tbtn_pip->setSizeMode(sz);
}

// ---- status reader ------------------------------------------------------------
// Applies one full status in a fixed order. Nothing it calls sends, and the
// level sliders are kept quiet while they take the device's levels.

void Hollin::m_on_toRead_HollinDtat(QByteArray data)
{
    const StatusFrame status(data);
    const QSignalBlocker quietCh1(ui->slider_1);
    const QSignalBlocker quietCh2(ui->slider_2);
    setPgmChannel(status.pgm());
    setPvwChannel(status.pvw());
    setAfvMode(status.afvMix());
    setCh1SourceLabel(status.ch1Source());
    ui->slider_1->setValue(status.ch1Level());
    setCh2SourceLabel(status.ch2Source());
    ui->slider_2->setValue(status.ch2Level());
    setTransitionType(status.transitionType());
    setWipeDirection(status.transitionPattern());
    setFtbState(status.ftb() != 0);
    setPipState(status.pipOn() != 0);
    setPipSizeLabel(status.pipSize());
    emit setPIP_POST(status.pipHPosition(), status.pipVPosition());
    setStillState(status.still() != 0);
    setMuteState(status.mute() != 0);
    setRateLabel(status.transitionRate());
    setResoLabel(status.outputFormat());
}

// ---- faces --------------------------------------------------------------------

void Hollin::light(QPushButton *button, bool on) const
{
    button->setStyleSheet(on ? styleRed : styleSilver);
}

void Hollin::lightText(QPushButton *button, bool on) const
{
    button->setStyleSheet(on ? styleRedText : styleDark);
}
