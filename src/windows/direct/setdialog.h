#pragma once
// The set panel in the Hollin window's SET sub-window: output resolution
// (RESO), transition rate (RATE), PIP size (PIP_S, only while the host has
// unlocked it) and RESET through the host's link; each new value is also
// reported to the host. It shows the device's IP address and the non-zero
// bytes of the last full status.

#include <QByteArray>
#include <QDialog>
#include <QString>

class Estrin_workdata;
class QKeyEvent;

namespace Ui {
class SetDialog;
}

class SetDialog : public QDialog
{
    Q_OBJECT

public:
    SetDialog(QWidget *parent, Estrin_workdata *link);
    ~SetDialog() override;

    void showDeviceIp(const QString &ip);
    void showSerialNumber(const QByteArray &data);
    // The host tells the panel the device's values, so the next press goes
    // on from them.
    void setResoIndex(int index) { resolutionIndex = index; }
    void setRateIndex(int index) { rateIndex = index; }
    void setPipSizeIndex(int index) { pipSizeIndex = index; }

    int resoIndex() const { return resolutionIndex; }
    int rate() const { return rateIndex; }
    int pipSize() const { return pipSizeIndex; }
    bool pipSizeUnlocked() const { return pipSizeUnlock; }

    // Face setters, one per key: red (true) or idle. The presses set the
    // faces themselves; nothing calls these yet.
    void setResetFace(bool on);
    void setResoFace(bool on);
    void setMicVolFace(bool on);
    void setFanFace(bool on);
    void setRateFace(bool on);
    void setPipSFace(bool on);
    void setKeyFace(bool on);
    void setL1Face(bool on);
    void setL2Face(bool on);

signals:
    void setPIPSZ_Style(int idx);
    void setRATE_Style(int idx);
    // The format code (not the position) of the new resolution.
    void setRESO_Style(int idx);

public slots:
    void setPIP_size_unlock_falg_slots(bool bl);

private slots:
    void on_btn_reso_clicked();
    void on_btn_micvol_clicked();
    void on_btn_fan_clicked();
    void on_btn_rate_clicked();
    void on_btn_pip_s_clicked();
    void on_btn_key_clicked();
    void on_btn_l_1_clicked();
    void on_btn_l_2_clicked();
    void on_btn_reset_clicked();

protected:
    // Esc does nothing here: it would hide the panel inside its sub-window
    // with no way to show it again.
    void keyPressEvent(QKeyEvent *event) override;

private:
    Ui::SetDialog *ui;
    Estrin_workdata *link;
    int resolutionIndex = 0;
    int rateIndex = 0;
    int pipSizeIndex = 2;
    bool pipSizeUnlock = false;
};
