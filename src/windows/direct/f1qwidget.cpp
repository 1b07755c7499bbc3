#include "f1qwidget.h"
#include "ui_f1qwidget.h"

#include "panelpress.h"

#include <QPushButton>

namespace {
constexpr int pressMs = 200;
}

F1QWidget::F1QWidget(QWidget *parent, Estrin_workdata *link)
    : QWidget(parent), ui(new Ui::F1QWidget), link(link)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("F1"));
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(PanelPress::idleFace());
}

F1QWidget::~F1QWidget()
{
    delete ui;
}

void F1QWidget::showDeviceIp(const QString &ip)
{
    ui->label_IP->setText(QStringLiteral("IP:") + ip);
}

void F1QWidget::setDiskFace(bool on) { PanelPress::showFace(ui->btn_disk, on); }
void F1QWidget::setLeuelFace(bool on) { PanelPress::showFace(ui->btn_leuel, on); }
void F1QWidget::setRateAddFace(bool on) { PanelPress::showFace(ui->btn_rate_add, on); }
void F1QWidget::setRateSubFace(bool on) { PanelPress::showFace(ui->btn_rate_sub, on); }
void F1QWidget::setAddrAddFace(bool on) { PanelPress::showFace(ui->btn_addr_add, on); }
void F1QWidget::setAddrSubFace(bool on) { PanelPress::showFace(ui->btn_addr_sub, on); }

// All six are disabled; a press would only flash the face.
void F1QWidget::on_btn_disk_clicked() { PanelPress::press(ui->btn_disk, pressMs); }
void F1QWidget::on_btn_leuel_clicked() { PanelPress::press(ui->btn_leuel, pressMs); }
void F1QWidget::on_btn_rate_add_clicked() { PanelPress::press(ui->btn_rate_add, pressMs); }
void F1QWidget::on_btn_rate_sub_clicked() { PanelPress::press(ui->btn_rate_sub, pressMs); }
void F1QWidget::on_btn_addr_add_clicked() { PanelPress::press(ui->btn_addr_add, pressMs); }
void F1QWidget::on_btn_addr_sub_clicked() { PanelPress::press(ui->btn_addr_sub, pressMs); }
