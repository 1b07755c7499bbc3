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
    : QWidget(parent), ui(new Ui::Set), link(link)
{
    ui->setupUi(this);
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(PanelPress::idleFace());
    for (QWidget *label : {ui->label_data, ui->label_SM, ui->label_time, ui->label_IP})
        label->setStyleSheet(QStringLiteral("color:white"));
    connect(&clockTimer, &QTimer::timeout, this, &Set::show_current_time);
    for (QWidget *button : {ui->btn_disk, ui->btn_leuel, ui->btn_fan, ui->btn_rate_add, ui->btn_rate_sub,
                            ui->btn_addr_add, ui->btn_addr_sub})
        button->setEnabled(false);
}

Set::~Set()
{
    delete ui;
}

void Set::showDeviceIp(const QString &ip)
{
    ui->label_IP->setText(QStringLiteral("IP:") + ip);
}

void Set::showSerialNumber(const QByteArray &data)
{
    ui->label_SM->setText(SerialNumberLine::text(data));
}

void Set::setenablefalgSlots(bool bl)
{
    if (bl)
        clockTimer.start(clockTickMs);
    else
        clockTimer.stop();
}

void Set::setPIP_size_unlock_falg_slots(bool bl)
{
    pipSizeUnlock = bl;
}

void Set::show_current_time()
{
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy.MM.dd hh:mm:ss.zzz ddd"));
    const QStringList parts = now.split(QLatin1Char(' '));
    if (parts.size() < 2)
        return;
    ui->label_data->setText(parts.at(0));
    const QStringList pieces = parts.at(1).split(QLatin1Char('.'));
    if (pieces.size() >= 2)
        ui->label_time->setText(pieces.at(0));
}

void Set::on_btn_pip_sz_clicked()
{
    if (!pipSizeUnlock)
        return;
    PanelPress::press(ui->btn_pip_sz, pressMs, [this] {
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
void Set::setDiskFace(bool on) { PanelPress::showFace(ui->btn_disk, on); }
void Set::setLeuelFace(bool on) { PanelPress::showFace(ui->btn_leuel, on); }
void Set::setFanFace(bool on) { PanelPress::showFace(ui->btn_fan, on); }
void Set::setPipSzFace(bool on) { PanelPress::showFace(ui->btn_pip_sz, on); }
void Set::setRateAddFace(bool on) { PanelPress::showFace(ui->btn_rate_add, on); }
void Set::setRateSubFace(bool on) { PanelPress::showFace(ui->btn_rate_sub, on); }
void Set::setAddrAddFace(bool on) { PanelPress::showFace(ui->btn_addr_add, on); }
void Set::setAddrSubFace(bool on) { PanelPress::showFace(ui->btn_addr_sub, on); }

// The buttons below are disabled; a press would only flash the face.
void Set::on_btn_disk_clicked() { PanelPress::press(ui->btn_disk, pressMs); }
void Set::on_btn_leuel_clicked() { PanelPress::press(ui->btn_leuel, pressMs); }
void Set::on_btn_fan_clicked() { PanelPress::press(ui->btn_fan, fanPressMs); }
void Set::on_btn_rate_add_clicked() { PanelPress::press(ui->btn_rate_add, pressMs); }
void Set::on_btn_rate_sub_clicked() { PanelPress::press(ui->btn_rate_sub, pressMs); }
void Set::on_btn_addr_add_clicked() { PanelPress::press(ui->btn_addr_add, pressMs); }
void Set::on_btn_addr_sub_clicked() { PanelPress::press(ui->btn_addr_sub, pressMs); }
