/*
 * Steps the device through its output formats, rates and PIP sizes. Each of these keys follows one
 * path: PanelPress::press waits, the stored index moves on and wraps, a signal tells the host,
 * then the link sends the index. The host can overwrite the indexes, so they stand for the last
 * value known from either side, not for a count of presses.
 */
#include "setdialog.h"
#include "ui_setdialog.h"

#include "directcodes.h"
#include "estrin_workdata.h"
#include "panelpress.h"
#include "removedefaultkeys.h"
#include "serialnumberline.h"

#include <QKeyEvent>

namespace {
constexpr int pressMs = 200;
constexpr int fanPressMs = 600;
constexpr int rateCount = 3;
constexpr int pipSizeCount = 3;

// Cyclic step: with a count of 3, index 1 gives 2 and 2 gives 0. An index already past the end
// also returns to 0.
int next(int index, int count)
{
    return index + 1 < count ? index + 1 : 0;
}
} // namespace

SetDialog::SetDialog(QWidget *parent, Estrin_workdata *link)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui(new Ui::SetDialog), link(link)
{
    ui->setupUi(this);
    setWindowTitle(QStringLiteral("Set"));
    // The search finds only buttons that setupUi has already created, so it has to come after it.
    for (QPushButton *button : findChildren<QPushButton *>())
        button->setStyleSheet(PanelPress::idleFace());
    // Enter would press the focused key, RESET first of all.
    removeDefaultKeys(this);
}

SetDialog::~SetDialog()
{
    delete ui;
}

void SetDialog::keyPressEvent(QKeyEvent *event)
{
    // QDialog's own handler would call reject() on Esc; other keys keep its handling.
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        QDialog::keyPressEvent(event);
}

void SetDialog::showDeviceIp(const QString &ip)
{
    ui->label_IP->setText(QStringLiteral("IP:") + ip);
}

void SetDialog::showSerialNumber(const QByteArray &data)
{
    ui->label_SM->setText(SerialNumberLine::text(data));
}

void SetDialog::setPIP_size_unlock_falg_slots(bool bl)
{
    // Takes effect at the next click; a press already waiting still does its work.
    pipSizeUnlock = bl;
}

void SetDialog::on_btn_reso_clicked()
{
    PanelPress::press(ui->btn_reso, pressMs, [this] {
        // The number of steps comes from the table itself, so a longer table needs no change here.
        const CodeTable &formats = DirectCodes::outputFormats();
        resolutionIndex = next(resolutionIndex, formats.count);
        // The host gets the format's code while the device gets its position in the table; the two
        // numbers must not be swapped.
        emit setRESO_Style(formats.codes[resolutionIndex]);
        link->sendResolution(uint8_t(resolutionIndex));
    });
}

void SetDialog::on_btn_rate_clicked()
{
    PanelPress::press(ui->btn_rate, pressMs, [this] {
        // The index is read after the wait, so a rate the host reports during it is the starting
        // point.
        rateIndex = next(rateIndex, rateCount);
        emit setRATE_Style(rateIndex);
        link->sendRate(uint8_t(rateIndex));
    });
}

void SetDialog::on_btn_pip_s_clicked()
{
    // Checked before the press, so a locked key does not even turn red.
    if (!pipSizeUnlock)
        return;
    PanelPress::press(ui->btn_pip_s, pressMs, [this] {
        // The index starts at 2, so unless the host has set another, the first press wraps to 0.
        pipSizeIndex = next(pipSizeIndex, pipSizeCount);
        emit setPIPSZ_Style(pipSizeIndex);
        link->sendPipSize(uint8_t(pipSizeIndex));
    });
}

void SetDialog::on_btn_reset_clicked()
{
    // Carries no index: RESET leaves the panel's stored values as they are.
    PanelPress::press(ui->btn_reset, pressMs, [this] { link->sendReset(); });
}

// These setters change the face at once, without the wait or the work of a press.
void SetDialog::setResetFace(bool on) { PanelPress::showFace(ui->btn_reset, on); }
void SetDialog::setResoFace(bool on) { PanelPress::showFace(ui->btn_reso, on); }
void SetDialog::setMicVolFace(bool on) { PanelPress::showFace(ui->btn_micvol, on); }
void SetDialog::setFanFace(bool on) { PanelPress::showFace(ui->btn_fan, on); }
void SetDialog::setRateFace(bool on) { PanelPress::showFace(ui->btn_rate, on); }
void SetDialog::setPipSFace(bool on) { PanelPress::showFace(ui->btn_pip_s, on); }
void SetDialog::setKeyFace(bool on) { PanelPress::showFace(ui->btn_key, on); }
void SetDialog::setL1Face(bool on) { PanelPress::showFace(ui->btn_l_1, on); }
void SetDialog::setL2Face(bool on) { PanelPress::showFace(ui->btn_l_2, on); }

// The buttons below are disabled; a press would only flash the face.
void SetDialog::on_btn_micvol_clicked() { PanelPress::press(ui->btn_micvol, pressMs); }
void SetDialog::on_btn_fan_clicked() { PanelPress::press(ui->btn_fan, fanPressMs); }
void SetDialog::on_btn_key_clicked() { PanelPress::press(ui->btn_key, pressMs); }
void SetDialog::on_btn_l_1_clicked() { PanelPress::press(ui->btn_l_1, pressMs); }
void SetDialog::on_btn_l_2_clicked() { PanelPress::press(ui->btn_l_2, pressMs); }
