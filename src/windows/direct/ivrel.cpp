/*
 * Runs a two-input switcher panel that remembers the program input alone, since with two inputs
 * the other one follows from it. Tile clicks, swaps and status all go through setPgmChannel, and
 * just the click handlers send. The cycling buttons and the STILL pulse use the base's
 * pressAndStep, with a step that moves to the next position and sends it, or with none for a mere
 * flash. The SET window opens after a wait, during which setShown records whether it is still
 * wanted. The constructor builds the form first, then hands the controls to the base, then creates
 * the SET panel that later connections need.
 */
#include "ivrel.h"
#include "ui_ivrel.h"

#include "directcodes.h"
#include "directfaces.h"
#include "estrin_workdata.h"
#include "guardedwait.h"
#include "restyle.h"
#include "set.h"
#include "statusframe.h"

#include <QTimer>

bool Ivrel::tbarAtEnd = true;

namespace {

constexpr int setWindowDelayMs = 1000;

// Built during static initialisation, like the sheets in the profile's neighbours, so no
// application object can be relied on here.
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
// The sub-page is the part before the handle, green here, and the add-page the part after it, red.
const char *const tbarPages = "QSlider::add-page:horizontal{background-color: rgb(240,46,0);}"
                              "QSlider::sub-page:horizontal {background-color:rgb(25,232,0);}";

// CH1 and CH2 show the first source before any status; the AFV key keeps
// its form's text.
const int firstSourceIndex = 0;
const bool afvKeyRenamed = false;

const DirectWindow::Profile ivrelProfile = {
    &Ivrel::tbarAtEnd, &DirectCodes::ivrelAudioSources, firstSourceIndex, &DirectCodes::ivrelWipeValues,
    markerSizes, afvKeyRenamed,
};

// The side window of the SET key.
const QSize setWindowSize(300, 268);

} // namespace

Ivrel::Ivrel(QWidget *parent)
    : DirectWindow(parent, ivrelProfile),
      ui(new Ui::Ivrel),
      setWindowWait(setWindowDelayMs)
{
    ui->setupUi(this);
    setUpWindow();
    ui->tbtn_pip->useLink(workdata);
    // The order of the entries decides which role each widget plays. This window has two POP
    // markers, so that entry is a list of two.
    useControls({ui->slider_auto, ui->btn_auto, ui->btn_mix, ui->btn_fade, ui->btn_wipe, ui->btn_ch1,
                 ui->btn_ch2, ui->label_ch1, ui->label_ch2, ui->slider_ch1, ui->slider_ch2, ui->btn_afv,
                 ui->btn_mute, ui->btn_pip, ui->btn_pop, ui->tbtn_pip, {ui->tbtn_pop, ui->tbtn_pop_2},
                 ui->label_pip_size, ui->btn_still, ui->btn_rec, ui->btn_rtmp, ui->label_reso});
    setUpSetWindow();
    setUpControls();
    // Has to follow setUpSetWindow, which creates setPanel; a null receiver would leave the signal
    // unconnected.
    connect(workdata, &Estrin_workdata::on_signals_allData, setPanel, &Set::showSerialNumber);
}

Ivrel::~Ivrel()
{
    delete ui;
}

void Ivrel::setUpWindow()
{
    // The selector names no object, so the dark background reaches the child widgets too. Those
    // that should look different get their own sheet below, which takes precedence.
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(32,32,32);border:0px solid white;}"));
    setWindowTitle(QStringLiteral("Velk"));
    ui->g_upper->setStyleSheet(DirectFaces::frame(2, QStringLiteral("red")));
    ui->g_left1->setStyleSheet(tileIdle);
    // Until an input is clicked or reported, the second tile carries the red program frame.
    ui->g_left2->setStyleSheet(tileOnProgram);
    ui->g_right->setStyleSheet(DirectFaces::frame(0, QStringLiteral("green")));
    for (QToolButton *marker : {static_cast<QToolButton *>(ui->tbtn_pip), ui->tbtn_pop, ui->tbtn_pop_2}) {
        marker->setStyleSheet(markerStyle);
        marker->hide();
    }
    // Alpha 0 makes the tile buttons transparent; without it they would take the solid background
    // of the window's sheet.
    for (QToolButton *tile : {ui->tbtn_in1, ui->tbtn_in2})
        tile->setStyleSheet(QStringLiteral("QToolButton{background-color:rgba(32,30,32,0);}"));
    const QList<QWidget *> whiteLabels = {
        ui->label_title, ui->label_ch1, ui->label_ch2, ui->label_sliderValue1, ui->label_sliderValue2,
        ui->label_reso, ui->label_micvol, ui->label_fan, ui->label_t, ui->label_pip_size, ui->label_rec,
        ui->label_disk, ui->label_level, ui->label_setRate, ui->label_setaddr, ui->label_rtmp,
    };
    for (QWidget *label : whiteLabels)
        label->setStyleSheet(QStringLiteral("color:white"));
}

void Ivrel::setUpSetWindow()
{
    // Created before the connections below, which use the panel as sender or receiver. It works on
    // the same link object as the window.
    setPanel = new Set(nullptr, workdata);
    setWindow = sideWindow(QStringLiteral("SET"), QStringLiteral("setWidget"), setPanel, setWindowSize,
                           SideSize::Resizable);

    connect(setPanel, &Set::setPIPSZ_Style, this, &Ivrel::setPipSizeLabel);
    connect(setPanel, &Set::setPIPSZ_Style, ui->tbtn_pip, &PipMarker::getPIP_SIZ);
    connect(this, &Ivrel::setenablefalg, setPanel, &Set::setenablefalgSlots);
    connect(this, &Ivrel::setPIP_size_unlock_falg, setPanel, &Set::setPIP_size_unlock_falg_slots);
    connect(this, &Ivrel::setPIP_POST, ui->tbtn_pip, &PipMarker::set_H_Vposition_Style);
}

void Ivrel::setUpControls()
{
    for (QPushButton *button : {ui->btn_ch1, ui->btn_afv, ui->btn_mute, ui->btn_ch2})
        light(button, false);
    ui->slider_ch1->setStyleSheet(sliderStyle("rgb(240,46,0)", "rgb(45,152,255)", channelPages));
    ui->slider_ch2->setStyleSheet(sliderStyle("rgb(25,232,0)", "rgb(25,250,0)", channelPages));
    ui->slider_auto->setStyleSheet(sliderStyle("rgb(25,232,0)", "white", tbarPages));
    // The pulse reaches Time_still for the whole life of the window; showStill switches the
    // pulsing on and off.
    connect(pulseTimer(), &QTimer::timeout, this, &Ivrel::Time_still);
    for (QPushButton *button : {ui->btn_auto, ui->btn_reso, ui->btn_rate, ui->btn_rec, ui->btn_micvol})
        light(button, false);
    // Both calls work on buttons the base received in useControls, so this setup has to run after
    // that call.
    setPipState(false);
    setPopState(false);
    for (QPushButton *button : {ui->btn_still, ui->btn_set, ui->btn_rtmp})
        light(button, false);
    for (QPushButton *button : {ui->btn_mix, ui->btn_fade, ui->btn_wipe})
        light(button, false);
    ui->btn_micvol->setEnabled(false);
}

void Ivrel::showDeviceIp(const QString &ip)
{
    setPanel->showDeviceIp(ip);
}

// ---- inputs ---------------------------------------------------------------------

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
    // The value is stored even when it is neither 1 nor 2, but the frames then keep their last
    // look. After a status with program 0, for instance, the old tile stays red while swapPgmPvw
    // does nothing.
    pgmChannel = uint8_t(input);
    if (input != 1 && input != 2)
        return;
    restyle(ui->g_left1, input == 1 ? tileOnProgram : tileIdle);
    restyle(ui->g_left2, input == 2 ? tileOnProgram : tileIdle);
}

void Ivrel::swapPgmPvw()
{
    // Swapping means taking the other input: 1 becomes 2 and 2 becomes 1. With any other value
    // there is no other input to name, so nothing changes.
    if (pgmChannel == 1 || pgmChannel == 2)
        setPgmChannel(pgmChannel == 1 ? 2 : 1);
}

// ---- cycling buttons ------------------------------------------------------------

void Ivrel::on_btn_reso_clicked()
{
    pressAndStep(ui->btn_reso, [this] {
        const CodeTable &formats = DirectCodes::outputFormats();
        // The label takes the format code found at the next position, while the command below
        // carries the position itself. nextPosition gets the table's length as its limit.
        setResoLabel(formats.codes[nextPosition(resoIndex, formats.count)]);
        // Sent last, so that it carries resoIndex as it stands after the label has been set.
        workdata->sendResolution(uint8_t(resoIndex));
    });
}

void Ivrel::on_btn_rate_clicked()
{
    pressAndStep(ui->btn_rate, [this] {
        // Rates have no code table here: the position goes to the label directly, and the command
        // then carries rateIndex.
        setRateLabel(nextPosition(rateIndex, rateCount));
        workdata->sendRate(uint8_t(rateIndex));
    });
}

// MICVOL is disabled from construction on; a press would only flash it.
void Ivrel::on_btn_micvol_clicked()
{
    pressAndStep(ui->btn_micvol, nullptr);
}

void Ivrel::showRate(int rate)
{
    // The position counts from 0 and the text from 1, so rate 0 reads "RARE1". The button itself
    // serves as the label.
    ui->btn_rate->setText(QStringLiteral("RARE%1").arg(rate + 1));
}

void Ivrel::pipSizeShown(int size)
{
    setPanel->setPipSizeIndex(size);
}

// ---- STILL ----------------------------------------------------------------------

void Ivrel::showStill(bool on)
{
    light(ui->btn_still, on);
    // The pulse follows the state, so Time_still flashes the button for as long as STILL is on.
    setPulsing(on);
}

// Once a second the button is red for 200 ms.
void Ivrel::Time_still()
{
    // There is no step to run, so a pulse changes the face and sends nothing.
    pressAndStep(ui->btn_still, nullptr);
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
    // Set before the wait, so that a click arriving during it finds the flag true and takes the
    // hide branch above. The panel is told at once too, before its window is visible.
    setShown = true;
    emit setenablefalg(true);
    // The order of the two tests matters: setShown is a member and may be read only once the wait
    // has reported that the window still exists.
    if (GuardedWait::keepingWindow(this, setWindowWait) == GuardedWait::Outcome::Gone || !setShown)
        return;
    setWindow->show();
    light(ui->btn_set, true);
}

// ---- faces ----------------------------------------------------------------------

// The AFV key of this window has no text to change.
void Ivrel::setAfvFace(bool on) { showAfv(on); }
void Ivrel::setRateFace(bool on) { light(ui->btn_rate, on); }
void Ivrel::setResoFace(bool on) { light(ui->btn_reso, on); }
// Changes the face without starting or stopping the pulse, which showStill does as well.
void Ivrel::setStillFace(bool on) { light(ui->btn_still, on); }
void Ivrel::setMicVolFace(bool on) { light(ui->btn_micvol, on); }

void Ivrel::setSetFace(bool on)
{
    // Only the flag and the face change. After setSetFace(true) with the window hidden, the next
    // SET click takes the hide branch and does not open it.
    setShown = on;
    light(ui->btn_set, on);
}

// ---- status reader --------------------------------------------------------------

void Ivrel::applyBuses(const StatusFrame &status)
{
    // Takes the program input alone, as this window keeps no preview channel. setPgmChannel sends
    // nothing, so a status does not go back as a command.
    setPgmChannel(status.pgm());
}
