#pragma once
// The set panel in the Ivrel window's SET sub-window: PIP size (PIP_SZ, only
// while the host has unlocked it) and RESET through the host's link, the
// device's IP address, the non-zero bytes of the last full status and a
// clock of the PC's date and time that runs while the host keeps it started.

#include <QByteArray>
#include <QString>
#include <QTimer>

#include "flashkeypanel.h"

class Estrin_workdata;

namespace Ui {
class Set;
}

class Set : public FlashKeyPanel
{
    Q_OBJECT

public:
    Set(QWidget *parent, Estrin_workdata *link);
    ~Set() override;

    void showSerialNumber(const QByteArray &data);
    // The host tells the panel the device's size, so the next press goes on
    // from it.
    void setPipSizeIndex(int index) { pipSizeIndex = index; }

    // For tests: the clock's tick; a running clock starts anew on it, a
    // stopped one stays stopped.
    void setClockPeriod(int ms);

    // Face setters of the panel's own keys, as those the six share.
    void setResetFace(bool on);
    void setFanFace(bool on);
    void setPipSzFace(bool on);

signals:
    void setPIPSZ_Style(int idx);

public slots:
    void setenablefalgSlots(bool bl);
    void setPIP_size_unlock_falg_slots(bool bl);
    void show_current_time();

private slots:
    void on_btn_pip_sz_clicked();
    void on_btn_fan_clicked();
    void on_btn_reset_clicked();

private:
    Ui::Set *ui;
    Estrin_workdata *link;
    int pipSizeIndex = 0;
    // A child, so that tests find it among the panel's timers.
    QTimer clockTimer;
    bool pipSizeUnlock = false;
};
