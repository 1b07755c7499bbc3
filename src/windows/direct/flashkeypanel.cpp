/*
 * Writes the device address and sets the faces of six keys through the pointers a derived panel
 * hands over. Those pointers are null until takeFormKeys has run, so that call must come before
 * any other use. The setters pick a face from a flag, while the click slots leave the whole press
 * to PanelPress with one shared duration.
 */
#include "flashkeypanel.h"

#include "panelpress.h"

#include <QLabel>

namespace {
constexpr int pressMs = 200;
}

FlashKeyPanel::FlashKeyPanel(QWidget *parent)
    : QWidget(parent)
{
}

void FlashKeyPanel::showDeviceIp(const QString &ip)
{
    // Replaces the whole text, prefix included; an empty ip leaves just the prefix.
    form.ip->setText(QStringLiteral("IP:") + ip);
}

void FlashKeyPanel::setDiskFace(bool on) { PanelPress::showFace(form.disk, on); }
void FlashKeyPanel::setLeuelFace(bool on) { PanelPress::showFace(form.leuel, on); }
void FlashKeyPanel::setRateAddFace(bool on) { PanelPress::showFace(form.rateAdd, on); }
void FlashKeyPanel::setRateSubFace(bool on) { PanelPress::showFace(form.rateSub, on); }
void FlashKeyPanel::setAddrAddFace(bool on) { PanelPress::showFace(form.addrAdd, on); }
void FlashKeyPanel::setAddrSubFace(bool on) { PanelPress::showFace(form.addrSub, on); }

// All six are disabled; a press would only flash the face.
void FlashKeyPanel::on_btn_disk_clicked() { PanelPress::press(form.disk, pressMs); }
void FlashKeyPanel::on_btn_leuel_clicked() { PanelPress::press(form.leuel, pressMs); }
void FlashKeyPanel::on_btn_rate_add_clicked() { PanelPress::press(form.rateAdd, pressMs); }
void FlashKeyPanel::on_btn_rate_sub_clicked() { PanelPress::press(form.rateSub, pressMs); }
void FlashKeyPanel::on_btn_addr_add_clicked() { PanelPress::press(form.addrAdd, pressMs); }
void FlashKeyPanel::on_btn_addr_sub_clicked() { PanelPress::press(form.addrSub, pressMs); }
