#include "ivrel.h"
#include "ui_ivrel.h"

#include "deletiondeferral.h"
#include "directcodes.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "jorvat_subwintop.h"
#include "onlyfun.h"
#include "set.h"
#include "statusframe.h"

#include <QButtonGroup>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

bool Ivrel::tbarAtEnd = true;

namespace {

constexpr int pressMs = 200;
constexpr int stillPulseMs = 1000;
constexpr int setWindowDelayMs = 1000;
constexpr int rateCount = 3;
constexpr int titleStripHeight = 22;

const QString tileIdle = DirectFaces::frame(1, QStringLiteral("white"));
const QString tileOnProgram = DirectFaces::frame(1, QStringLiteral("red"));
const QString markerStyle =
    QStringLiteral("QToolButton{background-color:rgb(32,30,32);border:1px solid white;}");

// Marker sizes on the preview area for PIP sizes S, M and L.
const QSize markerSizes[] = {{154, 86}, {205, 115}, {308, 173}};

// The faders' sheets as the window has always written them; only the rules
// for the slider's own orientation with well-formed names take effect.
QString sliderStyle(const char *verticalHandle, const char *horizontalHandle, const char *pageRules)
{
    return QStringLiteral(
               "QSlider::vertical{background:transparent;padding-top:12px;padding-bottom:3px;min-width:25px;}"
               "QSlider::groove:vertical {background:rgb(45,152,255);width:4px;}"
               "QSlider::handle:hertical {background:%1;height: 10px;border-radius:5px;margin:0px -8px;}"
               "QSlider::handle:pressed:vertical {background-color:white;}"
               "QSlider::add-page:Vertial{background-color: rgb(45,152,255);}"
               "QSlider::sub-page:Vertial {background-color:gray;}"
               "QSlider::horizontal{background:transparent;min-height:25px;}"
               "QSlider::groove:horizontal {background:rgb(45,152,255);height:4px;}"
               "QSlider::handle:horizontal {background:%2;width: 10px;border-radius:5px;margin:-8px 0px;}"
               "QSlider::handle:pressed:horizontal {background-color:white;}"
               "%3"
               "QLabel{color:rgb(45,152,255);}")
        .arg(QLatin1String(verticalHandle), QLatin1String(horizontalHandle), QLatin1String(pageRules));
}

const char *const channelPages = "QSlider::add-page:vorizontal{background-color: rgb(25,232,0);}"
                                 "QSlider::sub-page:vorizontal {background-color:gray;}";
const char *const tbarPages = "QSlider::add-page:horizontal{background-color: rgb(240,46,0);}"
                              "QSlider::sub-page:horizontal {background-color:rgb(25,232,0);}";

int nextPosition(int index, int count)
{
    return index + 1 < count ? index + 1 : 0;
}

} // namespace

Ivrel::Ivrel(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      ui(new Ui::Ivrel),
      deletionDeferral(new DeletionDeferral(this)),
      tbar(LeverStroke::Kind::EndMarks, &tbarAtEnd)
{
    ui->setupUi(this);
    setUpWindow();
    workdata = new Estrin_workdata(this);
    ui->tbtn_pip->useLink(workdata);
    setUpSetWindow();
    setUpControls();
    connect(workdata, &Estrin_workdata::on_signals_allData, this, &Ivrel::m_on_toRead_HollinDtat);
    connect(workdata, &Estrin_workdata::on_signals_allData, setPanel, &Set::showSerialNumber);
}

Ivrel::~Ivrel()
{
    delete ui;
}

void Ivrel::setUpWindow()
{
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(32,32,32);border:0px solid white;}"));
    setWindowTitle(QStringLiteral("Velk"));
    ui->g_upper->setStyleSheet(DirectFaces::frame(2, QStringLiteral("red")));
    ui->g_left1->setStyleSheet(tileIdle);
    ui->g_left2->setStyleSheet(tileOnProgram);
    ui->g_right->setStyleSheet(DirectFaces::frame(0, QStringLiteral("green")));
    for (QToolButton *marker : {static_cast<QToolButton *>(ui->tbtn_pip), ui->tbtn_pop, ui->tbtn_pop_2}) {
        marker->setStyleSheet(markerStyle);
        marker->hide();
    }
    for (QToolButton *tile : {ui->tbtn_in1, ui->tbtn_in2})
        tile->setStyleSheet(QStringLiteral("QToolButton{background-color:rgba(32,30,32,0);}"));

    styleSilver = DirectFaces::gradient(DirectFaces::Gradient::Silver);
    styleRed = DirectFaces::gradient(DirectFaces::Gradient::Red);
    styleGrey = DirectFaces::gradient(DirectFaces::Gradient::Grey);
    const QList<QWidget *> whiteLabels = {
        ui->label_title, ui->label_ch1, ui->label_ch2, ui->label_sliderValue1, ui->label_sliderValue2,
        ui->label_reso, ui->label_micvol, ui->label_fan, ui->label_t, ui->label_pip_size, ui->label_rec,
        ui->label_disk, ui->label_level, ui->label_setRate, ui->label_setaddr, ui->label_rtmp,
    };
    for (QWidget *label : whiteLabels)
        label->setStyleSheet(QStringLiteral("color:white"));
}

// The SET window is a window of its own that the window owns: it, and the
// panel that sends through the window's link, go when the window goes.
void Ivrel::setUpSetWindow()
{
    setWindow = new QWidget(this, Qt::Dialog | Qt::FramelessWindowHint);
    setPanel = new Set(nullptr, workdata);
    setPanel->holdHostDeletion(deletionDeferral);
    auto *column = new QVBoxLayout(setWindow);
    column->setContentsMargins(0, 0, 0, 0);
    auto *strip = new Jorvat_subWinTOP(setWindow);
    strip->setFixedHeight(titleStripHeight);
    column->addWidget(strip);
    column->addWidget(setPanel);
    setWindow->setWindowTitle(QStringLiteral("SET"));
    setWindow->setObjectName(QStringLiteral("setWidget"));
    setWindow->setStyleSheet(QStringLiteral("QWidget#setWidget{background-color:rgb(32,30,32);}"));
    setWindow->resize(300, 268);

    connect(setPanel, &Set::setPIPSZ_Style, this, &Ivrel::setPipSizeLabel);
    connect(setPanel, &Set::setPIPSZ_Style, ui->tbtn_pip, &PipMarker::getPIP_SIZ);
    connect(this, &Ivrel::setenablefalg, setPanel, &Set::setenablefalgSlots);
    connect(this, &Ivrel::setPIP_size_unlock_falg, setPanel, &Set::setPIP_size_unlock_falg_slots);
    connect(this, &Ivrel::setPIP_POST, ui->tbtn_pip, &PipMarker::set_H_Vposition_Style);
}

// The level faders show the device's levels; moving them sends nothing.
void Ivrel::setUpControls()
{
    for (QPushButton *button : {ui->btn_ch1, ui->btn_afv, ui->btn_mute, ui->btn_ch2})
        light(button, false);
    ui->slider_ch1->setStyleSheet(sliderStyle("rgb(240,46,0)", "rgb(45,152,255)", channelPages));
    ui->slider_ch2->setStyleSheet(sliderStyle("rgb(25,232,0)", "rgb(25,250,0)", channelPages));
    ui->slider_auto->setStyleSheet(sliderStyle("rgb(25,232,0)", "white", tbarPages));
    ui->slider_ch1->setRange(0, 100);
    ui->slider_ch2->setRange(0, 100);
    ui->slider_auto->setRange(0, TbarLever::travelTop);
    connect(ui->slider_auto, &QSlider::valueChanged, this, &Ivrel::setTbarUp);

    stillTimer = new QTimer(this);
    connect(stillTimer, &QTimer::timeout, this, &Ivrel::Time_still);
    for (QPushButton *button : {ui->btn_auto, ui->btn_reso, ui->btn_rate, ui->btn_rec, ui->btn_micvol})
        light(button, false);
    setPipState(false);
    setPopState(false);
    for (QPushButton *button : {ui->btn_still, ui->btn_set, ui->btn_rtmp})
        light(button, false);

    mwfGroup = new QButtonGroup(this);
    mwfGroup->addButton(ui->btn_mix, DirectCodes::Mix);
    mwfGroup->addButton(ui->btn_fade, DirectCodes::Fade);
    mwfGroup->addButton(ui->btn_wipe, DirectCodes::Wipe);
    connect(mwfGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_MWF_clicked(uint8_t(id)); });
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe})
        light(button, false);
    ui->btn_micvol->setEnabled(false);
}

void Ivrel::setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t c4, uint8_t c5)
{
    setPanel->showDeviceIp(ip);
    workdata->setMainTarget(ip, b4, b5);
    workdata->setStreamBoardTarget(ip2, c4, c5);
    workdata->requestFullState();
}

// ---- inputs, AUTO and the T-bar -------------------------------------------------

void Ivrel::on_tbtn_in1_clicked()
{
    setPgmChannel(1);
    workdata->sendPgm(1);
}

void Ivrel::on_tbtn_in2_clicked()
{
    setPgmChannel(2);
    workdata->sendPgm(2);
}

void Ivrel::setPgmChannel(int input)
{
    pgmChannel = uint8_t(input);
    if (input != 1 && input != 2)
        return;
    ui->g_left1->setStyleSheet(input == 1 ? tileOnProgram : tileIdle);
    ui->g_left2->setStyleSheet(input == 2 ? tileOnProgram : tileIdle);
}

void Ivrel::swapPgmPvw()
{
    if (pgmChannel == 1 || pgmChannel == 2)
        setPgmChannel(pgmChannel == 1 ? 2 : 1);
}

// A second AUTO while the lever runs finds it running and is ignored as one
// that finds the lever between its ends.
void Ivrel::on_btn_auto_clicked()
{
    const int value = ui->slider_auto->value();
    if (tbar.running() || (value >= 1 && value <= TbarLever::travelTop - 1))
        return;
    DeletionDeferral::Scope keepWindow(*deletionDeferral);
    light(ui->btn_auto, true);
    workdata->sendAuto();
    tbar.runAuto(ui->slider_auto, rateIndex);
    swapPgmPvw();
    light(ui->btn_auto, false);
}

void Ivrel::setTbarUp(int value)
{
    const LeverStroke::Step step =
        tbar.move(workdata, value, ui->slider_auto->minimum(), ui->slider_auto->maximum());
    if (step.swap)
        swapPgmPvw();
    if (step.autoFace != LeverStroke::Face::Unchanged)
        light(ui->btn_auto, step.autoFace == LeverStroke::Face::Lit);
}

// ---- cycling buttons ------------------------------------------------------------

void Ivrel::waitKeepingWindow(int ms)
{
    DeletionDeferral::Scope keepWindow(*deletionDeferral);
    onlyFun::waitMsec(ms);
}

// The step runs after the wait, from whatever a status report set meanwhile.
void Ivrel::pressAndStep(QPushButton *button, const std::function<void()> &step)
{
    light(button, true);
    waitKeepingWindow(pressMs);
    step();
    light(button, false);
}

// The CH buttons only show the next source: which command would carry it is
// not known for this model, so nothing is sent.
void Ivrel::on_btn_ch1_clicked()
{
    pressAndStep(ui->btn_ch1, [this] {
        const CodeTable &sources = DirectCodes::ivrelAudioSources;
        setCh1SourceLabel(sources.codes[nextPosition(ch1SourceIndex, sources.count)]);
    });
}

void Ivrel::on_btn_ch2_clicked()
{
    pressAndStep(ui->btn_ch2, [this] {
        const CodeTable &sources = DirectCodes::ivrelAudioSources;
        setCh2SourceLabel(sources.codes[nextPosition(ch2SourceIndex, sources.count)]);
    });
}

void Ivrel::on_btn_reso_clicked()
{
    pressAndStep(ui->btn_reso, [this] {
        const CodeTable &formats = DirectCodes::outputFormats();
        setResoLabel(formats.codes[nextPosition(resoIndex, formats.count)]);
        workdata->sendResolution(uint8_t(resoIndex));
    });
}

void Ivrel::on_btn_rate_clicked()
{
    pressAndStep(ui->btn_rate, [this] {
        setRateLabel(nextPosition(rateIndex, rateCount));
        workdata->sendRate(uint8_t(rateIndex));
    });
}

void Ivrel::setCh1SourceLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::ivrelAudioSources, code);
    if (position < 0)
        return;
    ui->label_ch1->setText(DirectCodes::audioSourceText(code));
    ch1SourceIndex = position;
}

void Ivrel::setCh2SourceLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::ivrelAudioSources, code);
    if (position < 0)
        return;
    ui->label_ch2->setText(DirectCodes::audioSourceText(code));
    ch2SourceIndex = position;
}

void Ivrel::setResoLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::outputFormats(), code);
    if (position < 0)
        return;
    ui->label_reso->setText(DirectCodes::formatText(code));
    resoIndex = position;
}

void Ivrel::setRateLabel(int rate)
{
    if (rate < 0 || rate >= rateCount)
        return;
    rateIndex = rate;
    ui->btn_rate->setText(QStringLiteral("RARE%1").arg(rate + 1));
}

// The marker takes its new size where it stands.
void Ivrel::setPipSizeLabel(int size)
{
    if (!DirectCodes::isPipSize(size))
        return;
    ui->label_pip_size->setText(QStringLiteral("PIP_SZ:") + QLatin1Char(DirectCodes::pipSizes[size].letter));
    ui->tbtn_pip->setFixedSize(markerSizes[size]);
    setPanel->setPipSizeIndex(size);
    ui->tbtn_pip->setSizeMode(size);
}

// ---- audio ----------------------------------------------------------------------

void Ivrel::on_btn_afv_clicked()
{
    const int mode = afvOn ? 1 : 0;
    setAfvMode(mode);
    workdata->sendAfvMix(uint8_t(mode));
}

void Ivrel::setAfvMode(int mode)
{
    afvOn = false;
    light(ui->btn_afv, false);
    if (mode != 0 && mode != 1)
        return;
    const bool mix = mode == 1;
    if (!mix) {
        afvOn = true;
        light(ui->btn_afv, true);
    }
    for (QWidget *control : {static_cast<QWidget *>(ui->btn_ch1), static_cast<QWidget *>(ui->btn_ch2),
                             static_cast<QWidget *>(ui->slider_ch2)})
        control->setEnabled(mix);
    const QString channelFace = mix ? styleSilver : styleGrey;
    ui->btn_ch1->setStyleSheet(channelFace);
    ui->btn_ch2->setStyleSheet(channelFace);
}

void Ivrel::on_btn_mute_clicked()
{
    setMuteState(!muteOn);
    workdata->sendF3();
}

void Ivrel::setMuteState(bool on)
{
    muteOn = on;
    light(ui->btn_mute, on);
}

// ---- transitions ----------------------------------------------------------------

void Ivrel::setTransitionType(int type)
{
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe})
        light(button, false);
    if (type != DirectCodes::Mix && type != DirectCodes::Fade && type != DirectCodes::Wipe)
        return;
    light(qobject_cast<QPushButton *>(mwfGroup->button(type)), true);
}

uint8_t Ivrel::setWipeDirection(int code)
{
    const int direction = DirectCodes::position(DirectCodes::ivrelWipeValues, code);
    if (direction < 0)
        return uint8_t(code);
    ui->btn_wipe->setText(QString::fromLatin1(DirectCodes::wipeDirections[direction].text));
    wipeDirection = direction;
    return DirectCodes::wipeDirections[direction].type;
}

// The first WIPE after MIX or FADE repeats the direction; each further one
// turns to the next, L, U, R, D.
void Ivrel::m_on_btnGrp_MWF_clicked(uint8_t idx)
{
    setTransitionType(idx);
    if (idx == DirectCodes::Wipe) {
        const CodeTable &directions = DirectCodes::ivrelWipeValues;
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

// ---- STILL, PIP, POP ------------------------------------------------------------

void Ivrel::on_btn_still_clicked()
{
    setStillState(!stillOn);
    workdata->sendStill();
}

void Ivrel::setStillState(bool on)
{
    light(ui->btn_still, on);
    stillOn = on;
    if (on)
        stillTimer->start(stillPulseMs);
    else
        stillTimer->stop();
}

// Once a second the button is red for 200 ms.
void Ivrel::Time_still()
{
    light(ui->btn_still, true);
    waitKeepingWindow(pressMs);
    light(ui->btn_still, false);
}

// Switching PIP or POP on switches the other off on the screen only; just
// the clicked one is sent.
void Ivrel::on_btn_pip_clicked()
{
    if (pipOn) {
        setPipState(false);
        workdata->sendPip(0);
        return;
    }
    setPipState(true);
    setPopState(false);
    workdata->sendPip(1);
}

void Ivrel::on_btn_pop_clicked()
{
    if (popOn) {
        setPopState(false);
        workdata->sendPop(0);
        return;
    }
    setPopState(true);
    setPipState(false);
    workdata->sendPop(1);
}

void Ivrel::setPipState(bool on)
{
    light(ui->btn_pip, on);
    ui->tbtn_pip->setVisible(on);
    pipOn = on;
    emit setPIP_size_unlock_falg(on);
}

void Ivrel::setPopState(bool on)
{
    light(ui->btn_pop, on);
    popOn = on;
    ui->tbtn_pop->setVisible(on);
    ui->tbtn_pop_2->setVisible(on);
}

// ---- recording and streaming (the window's own states) --------------------------

void Ivrel::on_btn_rec_clicked()
{
    recOn = !recOn;
    light(ui->btn_rec, recOn);
    workdata->sendRec(recOn ? 1 : 0);
}

void Ivrel::on_btn_rtmp_clicked()
{
    rtmpOn = !rtmpOn;
    workdata->sendRtmp(rtmpOn ? 1 : 0);
    light(ui->btn_rtmp, rtmpOn);
}

// ---- the SET window -------------------------------------------------------------

// The window shows a second after the click. A click during that second
// hides it again, and the waiting click then leaves it hidden.
void Ivrel::on_btn_set_clicked()
{
    if (setShown) {
        setShown = false;
        emit setenablefalg(false);
        setWindow->hide();
        light(ui->btn_set, false);
        return;
    }
    setShown = true;
    emit setenablefalg(true);
    waitKeepingWindow(setWindowDelayMs);
    if (!setShown)
        return;
    setWindow->show();
    light(ui->btn_set, true);
}

// ---- status reader --------------------------------------------------------------
// Applies one full status in a fixed order. Nothing it calls sends, and the
// level faders are kept quiet while they take the device's levels.

void Ivrel::m_on_toRead_HollinDtat(QByteArray data)
{
    const StatusFrame status(data);
    const QSignalBlocker quietCh1(ui->slider_ch1);
    const QSignalBlocker quietCh2(ui->slider_ch2);
    setPgmChannel(status.pgm());
    setAfvMode(status.afvMix());
    setCh1SourceLabel(status.ch1Source());
    ui->slider_ch1->setValue(status.ch1Level());
    setCh2SourceLabel(status.ch2Source());
    ui->slider_ch2->setValue(status.ch2Level());
    setTransitionType(status.transitionType());
    setWipeDirection(status.transitionPattern());
    setPipState(status.pipOn() != 0);
    setPipSizeLabel(status.pipSize());
    emit setPIP_POST(status.pipHPosition(), status.pipVPosition());
    setStillState(status.still() != 0);
    setMuteState(status.mute() != 0);
    setRateLabel(status.transitionRate());
    setResoLabel(status.outputFormat());
}

void Ivrel::light(QPushButton *button, bool on) const
{
    button->setStyleSheet(on ? styleRed : styleSilver);
}
