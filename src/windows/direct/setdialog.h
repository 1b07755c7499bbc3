#pragma once
// The set panel in the Hollin window's SET sub-window: output resolution
// (RESO), transition rate (RATE), PIP size (PIP_S, only while the host has
// unlocked it) and RESET through the host's link; each new value is also
// reported to the host. It shows the device's IP address and the non-zero
// bytes of the last full status.

#include "panelpress.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

class DeletionDeferral;
class Estrin_workdata;

namespace Ui {
class SetDialog;
}

class SetDialog : public QDialog
{
    Q_OBJECT

public:
    SetDialog(QWidget *parent, Estrin_workdata *link);
    ~SetDialog() override;

    // The host's deferral: its deletion waits for a press that is waiting.
    void holdHostDeletion(DeletionDeferral *deferral) { pressFeedback.holdHostDeletion(deferral); }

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

private:
    Ui::SetDialog *ui;
    Estrin_workdata *link;
    PanelPress pressFeedback;
    int resolutionIndex = 0;
    int rateIndex = 0;
    int pipSizeIndex = 2;
    bool pipSizeUnlock = false;
};
