#include "directwindow.h"

#include "deletiondeferral.h"
#include "directcodes.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "jorvat_subwintop.h"
#include "pipmarker.h"
#include "restyle.h"
#include "statusframe.h"
#include "warningbox.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int pulseMs = 1000;
constexpr int titleStripHeight = 22;

} // namespace

DirectWindow::DirectWindow(QWidget *parent, const Profile &profile)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint),
      workdata(new Estrin_workdata(this)),
      styleSilver(DirectFaces::gradient(DirectFaces::Gradient::Silver)),
      styleRed(DirectFaces::gradient(DirectFaces::Gradient::Red)),
      styleGrey(DirectFaces::gradient(DirectFaces::Gradient::Grey)),
      ch1SourceIndex(profile.firstSourceIndex),
      ch2SourceIndex(profile.firstSourceIndex),
      profile(profile),
      tbar(LeverStroke::Kind::EndMarks, profile.tbarAtEnd),
      pulse(new QTimer(this))
{
    // A pulse never comes before its second (a coarse timer may fire a
    // twentieth of its period early).
    pulse->setTimerType(Qt::PreciseTimer);
    pulse->setInterval(pulseMs);
    // The waits of the window, its side windows and their panels hold its
    // deletion back with it.
    new DeletionDeferral(this);
    connect(workdata, &Estrin_workdata::on_signals_allData, this, &DirectWindow::m_on_toRead_HollinDtat);
    WarningBox::whenUp(this, workdata->commandPortWarning());
}

// The level sliders show the device's levels; moving them sends nothing.
void DirectWindow::useControls(const Controls &form)
{
    controls = form;
    controls.ch1Level->setRange(0, 100);
    controls.ch2Level->setRange(0, 100);
    controls.tbar->setRange(0, LeverStroke::travelTop);
    connect(controls.ch1Level, &QSlider::valueChanged, this, &DirectWindow::levelSliderMoved);
    connect(controls.ch2Level, &QSlider::valueChanged, this, &DirectWindow::levelSliderMoved);
    connect(controls.tbar, &QSlider::valueChanged, this, &DirectWindow::setTbarUp);

    mwfGroup = new QButtonGroup(this);
    mwfGroup->addButton(controls.mix, DirectCodes::Mix);
    mwfGroup->addButton(controls.fade, DirectCodes::Fade);
    mwfGroup->addButton(controls.wipe, DirectCodes::Wipe);
    connect(mwfGroup, &QButtonGroup::idClicked, this, [this](int id) { m_on_btnGrp_MWF_clicked(uint8_t(id)); });
}

// The side windows are windows of their own that the window owns: they, and
// the panels that send through its link, go when it goes.
QWidget *DirectWindow::sideWindow(const QString &title, const QString &objectName, QWidget *panel, QSize size,
                                  SideSize sizing)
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
    if (sizing == SideSize::Fixed)
        window->setFixedSize(size);
    else
        window->resize(size);
    return window;
}

void DirectWindow::setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t c4, uint8_t c5)
{
    showDeviceIp(ip);
    workdata->setMainTarget(ip, b4, b5);
    workdata->setStreamBoardTarget(ip2, c4, c5);
    workdata->requestFullState();
}

// ---- AUTO and the T-bar ---------------------------------------------------------

// A second AUTO while the lever runs finds it running and is ignored as one
// that finds the lever between its ends.
void DirectWindow::on_btn_auto_clicked()
{
    const int value = controls.tbar->value();
    if (tbar.running() || (value >= 1 && value <= LeverStroke::travelTop - 1))
        return;
    light(controls.autoKey, true);
    workdata->sendAuto();
    // Deleted outright during the run, the window has nothing left to show.
    if (GuardedWait::keepingWindow(this, [this] { tbar.runAuto(controls.tbar, rateIndex); })
        == GuardedWait::Outcome::Gone)
        return;
    swapPgmPvw();
    light(controls.autoKey, false);
}

void DirectWindow::setTbarUp(int value)
{
    const LeverStroke::Step step =
        tbar.move(workdata, value, controls.tbar->minimum(), controls.tbar->maximum());
    if (step.swap)
        swapPgmPvw();
    if (step.autoFace != LeverStroke::Face::Unchanged)
        light(controls.autoKey, step.autoFace == LeverStroke::Face::Lit);
}

// ---- presses and pulses -----------------------------------------------------

int DirectWindow::nextPosition(int index, int count)
{
    return index + 1 < count ? index + 1 : 0;
}

void DirectWindow::pressAndStep(QPushButton *button, const std::function<void()> &step)
{
    light(button, true);
    // On its way out the window still finishes the press; deleted outright
    // it has nothing left to step.
    if (GuardedWait::keepingWindow(this, pressMs) == GuardedWait::Outcome::Gone)
        return;
    if (step)
        step();
    light(button, false);
}

// Statuses come faster than once a second: one that repeats "on" must not
// restart the beat, or the key would never pulse.
void DirectWindow::setPulsing(bool on)
{
    if (!on)
        pulse->stop();
    else if (!pulse->isActive())
        pulse->start();
}

void DirectWindow::setPulsePeriod(int ms)
{
    pulse->setInterval(ms);
}

void DirectWindow::light(QPushButton *button, bool on) const
{
    restyle(button, on ? styleRed : styleSilver);
}

void DirectWindow::setAutoFace(bool on) { light(controls.autoKey, on); }
void DirectWindow::setCh1Face(bool on) { light(controls.ch1, on); }
void DirectWindow::setCh2Face(bool on) { light(controls.ch2, on); }
void DirectWindow::lightMix() { light(controls.mix, true); }
void DirectWindow::lightFade() { light(controls.fade, true); }
void DirectWindow::lightWipe() { light(controls.wipe, true); }

void DirectWindow::setRecFace(bool on)
{
    recOn = on;
    light(controls.rec, on);
}

void DirectWindow::setRtmpFace(bool on)
{
    rtmpOn = on;
    light(controls.rtmp, on);
}

void DirectWindow::emitPipPosition(uint8_t hHigh, uint8_t hLow, uint8_t vHigh, uint8_t vLow)
{
    emit setPIP_POST(uint16_t(hHigh * 256 + hLow), uint16_t(vHigh * 256 + vLow));
}

// ---- audio ------------------------------------------------------------------

void DirectWindow::on_btn_ch1_clicked()
{
    stepSource(1, controls.ch1, controls.ch1Label, ch1SourceIndex);
}

void DirectWindow::on_btn_ch2_clicked()
{
    stepSource(2, controls.ch2, controls.ch2Label, ch2SourceIndex);
}

// The position advances after the wait, from whatever a status report set
// meanwhile.
void DirectWindow::stepSource(int channel, QPushButton *key, QLabel *label, int &index)
{
    pressAndStep(key, [this, channel, label, &index] {
        const CodeTable &sources = *profile.audioSources;
        showSource(label, index, sources.codes[nextPosition(index, sources.count)]);
        sourceStepped(channel, index);
    });
}

void DirectWindow::setCh1SourceLabel(int code)
{
    showSource(controls.ch1Label, ch1SourceIndex, code);
}

void DirectWindow::setCh2SourceLabel(int code)
{
    showSource(controls.ch2Label, ch2SourceIndex, code);
}

void DirectWindow::showSource(QLabel *label, int &index, int code)
{
    const int position = DirectCodes::position(*profile.audioSources, code);
    if (position < 0)
        return;
    label->setText(DirectCodes::audioSourceText(code));
    index = position;
}

void DirectWindow::showAfv(bool on)
{
    afvOn = on;
    if (profile.afvNamesMode)
        controls.afv->setText(on ? QStringLiteral("AFV") : QStringLiteral("MIX"));
    light(controls.afv, on);
}

// AFV is lit for mode 0 only; an unknown mode leaves the channels as they are.
void DirectWindow::setAfvMode(int mode)
{
    showAfv(mode == 0);
    if (mode != 0 && mode != 1)
        return;
    const bool mix = mode == 1;
    for (QWidget *control : {static_cast<QWidget *>(controls.ch1), static_cast<QWidget *>(controls.ch2),
                             static_cast<QWidget *>(controls.ch2Level)})
        control->setEnabled(mix);
    const QString channelFace = mix ? styleSilver : styleGrey;
    restyle(controls.ch1, channelFace);
    restyle(controls.ch2, channelFace);
}

void DirectWindow::on_btn_afv_clicked()
{
    const int mode = afvOn ? 1 : 0;
    setAfvMode(mode);
    workdata->sendAfvMix(uint8_t(mode));
}

void DirectWindow::on_btn_mute_clicked()
{
    setMuteState(!muteOn);
    workdata->sendF3();
}

void DirectWindow::setMuteState(bool on)
{
    muteOn = on;
    light(controls.mute, on);
}

// ---- transitions ------------------------------------------------------------

void DirectWindow::setTransitionType(int type)
{
    const QAbstractButton *selected = mwfGroup->button(type);
    for (QPushButton *button : {controls.mix, controls.fade, controls.wipe})
        light(button, button == selected);
}

// A value outside the table changes nothing and is given back.
uint8_t DirectWindow::setWipeDirection(int code)
{
    const int direction = DirectCodes::position(*profile.wipeValues, code);
    if (direction < 0)
        return uint8_t(code);
    controls.wipe->setText(QString::fromLatin1(DirectCodes::wipeDirections[direction].text));
    wipeDirection = direction;
    return DirectCodes::wipeDirections[direction].type;
}

// The first WIPE after MIX or FADE repeats the direction; each further one
// turns to the next, L, U, R, D.
void DirectWindow::m_on_btnGrp_MWF_clicked(uint8_t idx)
{
    setTransitionType(idx);
    if (idx == DirectCodes::Wipe) {
        const CodeTable &directions = *profile.wipeValues;
        if (wipeSelected)
            wipeDirection = nextPosition(wipeDirection, directions.count);
        const uint8_t type = setWipeDirection(directions.codes[wipeDirection]);
        wipeSelected = true;
        workdata->sendTransition(type);
    } else if (idx == DirectCodes::Mix || idx == DirectCodes::Fade) {
        wipeSelected = false;
        controls.wipe->setText(QStringLiteral("WIPE"));
        workdata->sendTransition(idx);
    }
}

// ---- STILL, PIP, POP --------------------------------------------------------

void DirectWindow::on_btn_still_clicked()
{
    setStillState(!stillOn);
    workdata->sendStill();
}

void DirectWindow::setStillState(bool on)
{
    stillOn = on;
    showStill(on);
}

void DirectWindow::on_btn_pip_clicked()
{
    switchKeyer(pipOn, &DirectWindow::setPipState, &DirectWindow::setPopState, &Estrin_workdata::sendPip);
}

void DirectWindow::on_btn_pop_clicked()
{
    switchKeyer(popOn, &DirectWindow::setPopState, &DirectWindow::setPipState, &Estrin_workdata::sendPop);
}

// Switching a keyer on by its key switches the other off on the screen only;
// just the clicked one is sent.
void DirectWindow::switchKeyer(bool wasOn, void (DirectWindow::*setOwn)(bool), void (DirectWindow::*setOther)(bool),
                               void (Estrin_workdata::*send)(uint8_t))
{
    (this->*setOwn)(!wasOn);
    if (!wasOn)
        (this->*setOther)(false);
    keyerSwitched(!wasOn);
    (workdata->*send)(wasOn ? 0 : 1);
}

void DirectWindow::setPipState(bool on)
{
    light(controls.pip, on);
    controls.pipMarker->setVisible(on);
    pipOn = on;
    emit setPIP_size_unlock_falg(on);
}

void DirectWindow::setPopState(bool on)
{
    light(controls.pop, on);
    popOn = on;
    for (QWidget *marker : controls.popMarkers)
        marker->setVisible(on);
}

// ---- recording and streaming (the window's own states) ----------------------

void DirectWindow::on_btn_rec_clicked()
{
    recOn = !recOn;
    light(controls.rec, recOn);
    recordingSwitched(recOn);
    workdata->sendRec(recOn ? 1 : 0);
}

void DirectWindow::on_btn_rtmp_clicked()
{
    rtmpOn = !rtmpOn;
    workdata->sendRtmp(rtmpOn ? 1 : 0);
    light(controls.rtmp, rtmpOn);
}

// ---- labels -----------------------------------------------------------------

void DirectWindow::setRateLabel(int rate)
{
    if (rate < 0 || rate >= rateCount)
        return;
    rateIndex = rate;
    showRate(rate);
}

void DirectWindow::setResoLabel(int code)
{
    const int position = DirectCodes::position(DirectCodes::outputFormats(), code);
    if (position < 0)
        return;
    controls.resoLabel->setText(DirectCodes::formatText(code));
    resoIndex = position;
    resoShown(position);
}

// The marker takes its new size where it stands.
void DirectWindow::setPipSizeLabel(int size)
{
    if (!DirectCodes::isPipSize(size))
        return;
    controls.pipSizeLabel->setText(QStringLiteral("PIP_SZ:") + QLatin1Char(DirectCodes::pipSizes[size].letter));
    controls.pipMarker->setFixedSize(profile.markerSizes[size]);
    pipSizeShown(size);
    controls.pipMarker->setSizeMode(size);
}

// ---- status reader ----------------------------------------------------------
// Applies one full status in a fixed order. Nothing it calls sends, and the
// level sliders are kept quiet while they take the device's levels.

void DirectWindow::m_on_toRead_HollinDtat(QByteArray data)
{
    const StatusFrame status(data);
    const QSignalBlocker quietCh1(controls.ch1Level);
    const QSignalBlocker quietCh2(controls.ch2Level);
    applyBuses(status);
    setAfvMode(status.afvMix());
    setCh1SourceLabel(status.ch1Source());
    controls.ch1Level->setValue(status.ch1Level());
    setCh2SourceLabel(status.ch2Source());
    controls.ch2Level->setValue(status.ch2Level());
    setTransitionType(status.transitionType());
    setWipeDirection(status.transitionPattern());
    applyAfterTransition(status);
    setPipState(status.pipOn() != 0);
    setPipSizeLabel(status.pipSize());
    emit setPIP_POST(status.pipHPosition(), status.pipVPosition());
    setStillState(status.still() != 0);
    setMuteState(status.mute() != 0);
    setRateLabel(status.transitionRate());
    setResoLabel(status.outputFormat());
}
