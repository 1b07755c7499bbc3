#pragma once
// The control window of the Ivrel switcher: two input tiles of which the one
// on program is framed red, the preview area with the PIP and POP markers,
// two audio channels, the T-bar with AUTO, MIX/FADE/WIPE, PIP, POP, STILL,
// recording and streaming, resolution and rate, and the SET side window.
// It owns its command link and sends through it directly; the switcher's
// full status is applied without sending anything back.

#include "directwindow.h"

#include <QWidget>
#include <cstdint>

class Set;

namespace Ui {
class Ivrel;
}

class Ivrel : public DirectWindow
{
    Q_OBJECT

public:
    explicit Ivrel(QWidget *parent = nullptr);
    ~Ivrel() override;

    // The T-bar stood at one of its ends at its last change; one flag for all
    // Ivrel windows.
    static bool tbarAtEnd;

    // Read by tests.
    bool setWindowShown() const { return setShown; }
    int setWindowDelay() const { return setWindowWait; }
    // For tests: how long the SET window waits after its next click; a wait
    // under way keeps its length.
    void setSetWindowDelay(int ms) { setWindowWait = ms; }

    // Face setters of the window's own keys, with the key's flag where it
    // has one; nothing calls these yet.
    void setAfvFace(bool on);
    void setSetFace(bool on);
    void setRateFace(bool on);
    void setResoFace(bool on);
    void setStillFace(bool on);
    void setMicVolFace(bool on);

signals:
    void setenablefalg(bool bl);

private slots:
    void on_btn_reso_clicked();
    void on_btn_rate_clicked();
    void on_btn_set_clicked();
    void on_btn_micvol_clicked();
    void Time_still();
    void on_tbtn_in1_clicked();
    void on_tbtn_in2_clicked();

private:
    void setUpWindow();
    void setUpSetWindow();
    void setUpControls();

    void setPgmChannel(int input);

    // What the Ivrel family does beside the shared frame. CH1 and CH2 only
    // show the next source: which command would carry it is not known for
    // this model, so a stepped source is not sent.
    void showDeviceIp(const QString &ip) override;
    void swapPgmPvw() override;
    void applyBuses(const StatusFrame &status) override;
    void showRate(int rate) override;
    void pipSizeShown(int size) override;
    void showStill(bool on) override;

    Ui::Ivrel *ui;
    QWidget *setWindow = nullptr;
    Set *setPanel = nullptr;
    bool setShown = false;
    int setWindowWait;
};
