/*
 * Connects the form's keys to the link and its labels to the clock and the device status. A
 * working key goes through PanelPress::press, which runs the link call after the wait. The PIP
 * size index is shared between the key and the host, each press stepping on from the last value
 * either of them stored.
 */
#include "set.h"
#include "ui_set.h"

#include "estrin_workdata.h"
#include "panelpress.h"
#include "serialnumberline.h"

#include <QDateTime>

namespace {
constexpr int pressMs = 200;
constexpr int fanPressMs = 600;
constexpr int clockTickMs = 1000;
constexpr int pipSizeCount = 3;
} // namespace

Set::Set(QWidget *parent, Estrin_workdata *link)
    : FlashKeyPanel(parent), ui(new Ui::Set), link(link), clockTimer(this)
{
    clockTimer.setInterval(clockTickMs);
    ui->setupUi(this);
    // The form's widgets exist only after setupUi, so handing them over and styling them must
    // follow it.
    takeFormKeys({ui->label_IP, ui->btn_disk, ui->btn_leuel, ui->btn_rate_add, ui->btn_rate_sub,
                  ui->btn_addr_add, ui->btn_addr_sub});
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(PanelPress::idleFace());
    for (QWidget *label : {ui->label_data, ui->label_SM, ui->label_time, ui->label_IP})
        label->setStyleSheet(QStringLiteral("color:white"));
    connect(&clockTimer, &QTimer::timeout, this, &Set::show_current_time);
    // These keys are shown but cannot be clicked; PIP size and RESET are left enabled.
    for (QWidget *button : {ui->btn_disk, ui->btn_leuel, ui->btn_fan, ui->btn_rate_add, ui->btn_rate_sub,
                            ui->btn_addr_add, ui->btn_addr_sub})
        button->setEnabled(false);
}

Set::~Set()
{
    delete ui;
}

void Set::showSerialNumber(const QByteArray &data)
{
    ui->label_SM->setText(SerialNumberLine::text(data));
}

void Set::setenablefalgSlots(bool bl)
{
    // The first tick comes one full interval after the start, so the labels keep their old text
    // until then.
    if (bl)
        clockTimer.start();
    else
        clockTimer.stop();
}

void Set::setClockPeriod(int ms)
{
    clockTimer.setInterval(ms);
}

void Set::setPIP_size_unlock_falg_slots(bool bl)
{
    pipSizeUnlock = bl;
}

void Set::show_current_time()
{
    // For example "2031.02.03 04:05:06.789 Mon": the first blank-separated part is the date, the
    // second the time, and the weekday is not used.
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz ddd"));
    const QStringList parts = now.split(QLatin1Char(' '));
    if (parts.size() < 2)
        return;
    ui->label_data->setText(parts.at(0));
    // Splitting "04:05:06.789" at the dot drops the milliseconds and shows "04:05:06".
    const QStringList pieces = parts.at(1).split(QLatin1Char('.'));
    if (pieces.size() >= 2)
        ui->label_time->setText(pieces.at(0));
}

void Set::on_btn_pip_sz_clicked()
{
    // While locked, a click neither flashes the key nor changes the index.
    if (!pipSizeUnlock)
        return;
    PanelPress::press(ui->btn_pip_sz, pressMs, [this] {
        // Steps 0, 1, 2 and back to 0. This runs after the wait, so an index the host sets
        // meanwhile is the one stepped from. The signal goes out before the command.
        pipSizeIndex = pipSizeIndex + 1 < pipSizeCount ? pipSizeIndex + 1 : 0;
        emit setPIPSZ_Style(pipSizeIndex);
        link->sendPipSize(uint8_t(pipSizeIndex));
    });
}

void Set::on_btn_reset_clicked()
{
    PanelPress::press(ui->btn_reset, pressMs, [this] { link->sendReset(); });
}

void Set::setResetFace(bool on) { PanelPress::showFace(ui->btn_reset, on); }
void Set::setFanFace(bool on) { PanelPress::showFace(ui->btn_fan, on); }
void Set::setPipSzFace(bool on) { PanelPress::showFace(ui->btn_pip_sz, on); }

// The fan key is disabled; a press would only flash the face.
void Set::on_btn_fan_clicked() { PanelPress::press(ui->btn_fan, fanPressMs); }
