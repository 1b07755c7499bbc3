#include "stripdialog.h"

#include "below_widget.h"
#include "deletiondeferral.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "middle_widget.h"
#include "plane_botton.h"
#include "plane_right.h"
#include "plane_top.h"
#include "qslider_left.h"
#include "qslider_right.h"
#include "removedefaultkeys.h"
#include "screenfit.h"
#include "statusframe.h"
#include "upper_widget.h"
#include "warningbox.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTimer>

namespace {

constexpr int stripHeight = 30;
// The lever run stops at 126 on the way up (one short of the top), and at 1
// on the way down it drops the lever to the bottom.
constexpr uint8_t runUpLast = 126;
constexpr uint8_t runDownLast = 1;
constexpr int runStepMs = 20;

} // namespace

StripDialog::StripDialog(QWidget *parent, bool *tbarAtEnd, const StripMaker &makeStrips)
    : QDialog(parent)
    , tbar(LeverStroke::Kind::EndMarksDownStart, tbarAtEnd)
{
    // The waits of the dialog and its strips hold its deletion back with it.
    new DeletionDeferral(this);
    setWindowTitle(QStringLiteral("Velk"));
    setWindowIcon(QIcon(QStringLiteral(":/images/StyleSheet/DEVapplication.png")));
    setGeometry(centredOnDesktop(QSize(normalWidth, normalHeight)));
    setMinimumSize(normalWidth, normalHeight);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("dialog"));
    setStyleSheet(QStringLiteral("QDialog#dialog{background-color:rgb(8,8,8);}"));
    buildLayout(makeStrips);
    removeDefaultKeys(this);
}

QRect StripDialog::centredOnDesktop(const QSize &size) const
{
    const QSize desktop = ScreenFit::desktopSize();
    const QPoint centred((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);
    return QRect(ScreenFit::keptInside(centred, size, screen()->availableGeometry()), size);
}

void StripDialog::buildLayout(const StripMaker &makeStrips)
{
    workdata = new Estrin_workdata(this);
    WarningBox::whenUp(this, workdata->commandPortWarning());
    topStrip = new Plane_Top(this, 0);
    centreSplitter = new QSplitter(Qt::Horizontal, this);
    // The columns are born in the splitter: moved in from the dialog, each
    // would be polished again under its new parent.
    centre = new QWidget(centreSplitter);
    rightPanel = new Plane_Right(centreSplitter, workdata);
    faders = new QSlider_Left(centreSplitter);
    tbarSide = new QSlider_Right(centreSplitter);
    bottomStrip = new Plane_Botton(this, workdata);
    topStrip->setFixedHeight(stripHeight);
    bottomStrip->setFixedHeight(stripHeight);
    buildCentreColumn(makeStrips);

    centreSplitter->setStyleSheet(QStringLiteral(
        "QSplitter::handle:Horizontal{width:1px;border-image:url(:/images/StyleSheet/limit.png);}"
        "QSplitter{background-color:rgb(58,58,58);}"));
    QWidget *const columns[] = {faders, centre, tbarSide, rightPanel};
    const int stretches[] = {1, 2, 1, 1};
    // The splitter took its columns in as they were built; put them in
    // order first, then stretch each at its place.
    for (QWidget *column : columns)
        centreSplitter->addWidget(column);
    for (int i = 0; i < 4; ++i)
        centreSplitter->setStretchFactor(i, stretches[i]);

    auto *outer = new QVBoxLayout;
    outer->setSpacing(0);
    outer->setContentsMargins(1, 0, 1, 0);
    outer->addWidget(topStrip, 0);
    outer->addWidget(centreSplitter, 0);
    outer->addWidget(bottomStrip, 0);
    rightPanel->hide();
    setLayout(outer);
    connectStrips();
}

void StripDialog::buildCentreColumn(const StripMaker &makeStrips)
{
    // Born in their column, as the columns are in the splitter.
    const CentreStrips strips = makeStrips(centre, workdata);
    upper = strips.upper;
    middle = strips.middle;
    below = new Below_Widget(centre, workdata);

    auto *column = new QVBoxLayout(centre);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(upper, 1);
    column->addWidget(middle, 2);
    column->addWidget(below, 3);

    connect(middle, &Middle_widget::on_Singnale_btnPIP, this, &StripDialog::on_Middle_Singnale_btnPIP);
    connect(upper, &Upper_Widget::on_Singnals_returnloginwin, this, &StripDialog::leaveForList);
    connect(below, &Below_Widget::on_get_slider_vol, this, &StripDialog::btnAuto_and_slider);
}

void StripDialog::connectStrips()
{
    connect(topStrip, &Plane_Top::on_signals_setWinmax, this, &StripDialog::on_Topwidge_Singnale_btnwinmax);
    connect(topStrip, &Plane_Top::on_signals_setWinmin, this, &StripDialog::showMinimized);
    connect(workdata, &Estrin_workdata::on_signals_allData, this, &StripDialog::on_toRead_BelmicDtat);
    connect(tbarSide, &QSlider_Right::on_slider_auto, this, [this](uint8_t value) { setslider0(value); });
    // The audio faders only move; the switcher's levels are set elsewhere.
    connect(faders, &QSlider_Left::on_slider_ch1_vol, this, &StripDialog::set_audio_vol);
    connect(faders, &QSlider_Left::on_slider_ch2_vol, this, &StripDialog::set_audio_vol);
    connect(faders, &QSlider_Left::on_slider_mastre_vol, this, &StripDialog::set_audio_vol);
}

void StripDialog::setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t b6, uint8_t b7)
{
    workdata->setMainTarget(ip, b4, b5);
    workdata->setStreamBoardTarget(ip2, b6, b7);
    workdata->requestFullState();
}

// The device list deletes the dialog once it is back; until then nothing of
// it may keep polling or blinking.
void StripDialog::leaveForList()
{
    stopTimers();
    emitReturn();
}

void StripDialog::stopTimers()
{
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
}

void StripDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

// ---- window size -------------------------------------------------------------

int StripDialog::currentWidth() const
{
    return middle->pipOn ? pipWidth : normalWidth;
}

void StripDialog::on_Topwidge_Singnale_btnwinmax(bool bl)
{
    upper->normalSize = bl;
    bottomStrip->normalSize = bl;
    const QSize normal(currentWidth(), normalHeight);
    if (bl) {
        resize(normal);
        setGeometry(centredOnDesktop(normal));
        maximised = false;
    } else {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.isEmpty())
            return;
        // The whole available area, its origin included, so a panel at the
        // top or left of the screen does not cover the title strip.
        setGeometry(screens.first()->availableGeometry());
        maximised = true;
    }
    unshifted = !middle->pipOn;
}

void StripDialog::on_Middle_Singnale_btnPIP(bool bl)
{
    below->pipMode = bl;
    if (maximised) {
        rightPanel->setVisible(bl);
        return;
    }
    // The columns are laid out once the loop runs again, for the panel's
    // new state: laid out at the resize, they would be laid out for the old
    // one, on every reply of a burst. A reply that changes neither lays out
    // nothing.
    const bool reshapes = size() != QSize(bl ? pipWidth : normalWidth, normalHeight) || rightPanel->isHidden() == bl;
    QLayout *const outer = layout();
    outer->setEnabled(false);
    if (bl) {
        resize(pipWidth, normalHeight);
        rightPanel->show();
        if (unshifted) {
            unshifted = false;
            move(x() - pipShift, y());
        }
    } else {
        resize(normalWidth, normalHeight);
        rightPanel->hide();
        if (!unshifted) {
            unshifted = true;
            move(x() + pipShift, y());
        }
    }
    outer->setEnabled(true);
    if (reshapes)
        outer->invalidate();
}

void StripDialog::set_audio_vol()
{
}

// ---- T-bar -------------------------------------------------------------------

void StripDialog::setslider0(int value)
{
    const QSlider *slider = tbarSide->lever();
    const LeverStroke::Step step = tbar.move(workdata, value, slider->minimum(), slider->maximum());
    if (step.autoFace != LeverStroke::Face::Unchanged)
        below->setAutoActive(step.autoFace == LeverStroke::Face::Lit);
    if (step.swap)
        setPGM_PVWCH();
}

void StripDialog::setPGM_PVWCH()
{
    below->swapHighlights();
}

// Each step goes through the T-bar strip's signal, so it is sent as a hand
// move would be; the stroke is read again before every step, so the run
// turns at an end.
void StripDialog::btnAuto_and_slider()
{
    uint8_t v = tbarSide->sliderValue();
    for (;;) {
        const bool down = tbar.stroke().downMode();
        v = down ? uint8_t(v - 1) : uint8_t(v + 1);
        tbarSide->setSliderValue(v);
        if (GuardedWait::keepingWindow(this, runStepMs) != GuardedWait::Outcome::Stays)
            return;
        if (down && v == runDownLast) {
            tbarSide->setSliderValue(0);
            return;
        }
        if (!down && v == runUpLast)
            return;
    }
}

// ---- status --------------------------------------------------------------------

void StripDialog::on_toRead_BelmicDtat(QByteArray data)
{
    const StatusFrame status(data);
    below->setPgmHighlight(status.pgm());
    below->setPvwHighlight(status.pvw());
    middle->setAudioModeStyle(status.afvMix());
    middle->setCh1SourceFromDevice(status.ch1Source());
    middle->setCh1VolumeFromDevice(status.ch1Level());
    middle->setCh2SourceFromDevice(status.ch2Source());
    middle->setCh2VolumeFromDevice(status.ch2Level());
    middle->setTransitionFromDevice(status.transitionType(), status.transitionPattern());
    upper->setFtbFromDevice(status.ftb());
    applyOwnFields(status);
    middle->setPipFromDevice(status.pipOn());
    rightPanel->setBorderEnableFromDevice(status.pipBorderEnable());
    rightPanel->setBorderColorFromDevice(status.pipBorderColor());
    rightPanel->setBorderWidthFromDevice(status.pipBorderWidth());
    rightPanel->setSizeFromDevice(status.pipSize());
    rightPanel->setHPositionFromDevice(status.pipHPosition() >> 8, status.pipHPosition() & 0xFF);
    rightPanel->setVPositionFromDevice(status.pipVPosition() >> 8, status.pipVPosition() & 0xFF);
    middle->setStillFromDevice(status.still());
    below->setRateHighlight(status.transitionRate());
    upper->setFormatFromDevice(status.outputFormat());
    upper->setMuteFromDevice(status.mute());
    statusApplied(status);
}

void StripDialog::applyOwnFields(const StatusFrame &)
{
}

void StripDialog::statusApplied(const StatusFrame &)
{
}
