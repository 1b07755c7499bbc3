#pragma once
// The control window of the Ivrel switcher: two input tiles of which the one
// on program is framed red, the preview area with the PIP and POP markers,
// two audio channels, the T-bar with AUTO, MIX/FADE/WIPE, PIP, POP, STILL,
// recording and streaming, resolution and rate, and the SET side window.
// It owns its command link and sends through it directly; the switcher's
// full status is applied without sending anything back.

#include "tbarlever.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

class DeletionDeferral;
class Estrin_workdata;
class QButtonGroup;
class QPushButton;
class QTimer;
class Set;

namespace Ui {
class Ivrel;
}

class Ivrel : public QWidget
{
    Q_OBJECT

public:
    explicit Ivrel(QWidget *parent = nullptr);
    ~Ivrel() override;

    // Shows ip on the set panel, aims the link at the device (main board,
    // then second board) and asks for the full state once.
    void setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t c4, uint8_t c5);

    // The T-bar stood at one of its ends at its last change; one flag for all
    // Ivrel windows.
    static bool tbarAtEnd;

    // Read by tests.
    Estrin_workdata *link() const { return workdata; }
    uint8_t pgmInput() const { return pgmChannel; }
    int rate() const { return rateIndex; }
    bool setWindowShown() const { return setShown; }
    const LeverStroke &lever() const { return tbar.stroke(); }

signals:
    void setPIP_POST(uint16_t sumx, uint16_t sumy);
    void setenablefalg(bool bl);
    void setPIP_size_unlock_falg(bool bl);

private slots:
    void on_btn_ch1_clicked();
    void on_btn_ch2_clicked();
    void on_btn_mute_clicked();
    void on_btn_afv_clicked();
    void on_btn_reso_clicked();
    void on_btn_rate_clicked();
    void on_btn_rec_clicked();
    void on_btn_auto_clicked();
    void on_btn_set_clicked();
    void on_btn_rtmp_clicked();
    void on_btn_pip_clicked();
    void on_btn_pop_clicked();
    void on_btn_still_clicked();
    void Time_still();
    void m_on_btnGrp_MWF_clicked(uint8_t idx);
    void m_on_toRead_HollinDtat(QByteArray data);
    void on_tbtn_in1_clicked();
    void on_tbtn_in2_clicked();

private:
    void setUpWindow();
    void setUpSetWindow();
    void setUpControls();

    void setPgmChannel(int input);
    void swapPgmPvw();
    void setTbarUp(int value);

    // A press on a cycling button: red face, a wait, the step, silver face.
    void pressAndStep(QPushButton *button, const std::function<void()> &step);
    void setCh1SourceLabel(int code);
    void setCh2SourceLabel(int code);
    void setResoLabel(int code);
    void setRateLabel(int rate);
    void setPipSizeLabel(int size);
    uint8_t setWipeDirection(int code);
    void setTransitionType(int type);
    void setAfvMode(int mode);
    void setPipState(bool on);
    void setPopState(bool on);
    void setStillState(bool on);
    void setMuteState(bool on);

    // Gradient faces: red when lit, silver when not.
    void light(QPushButton *button, bool on) const;
    // A wait during which the window's deletion, if asked for, is held back.
    void waitKeepingWindow(int ms);

    Ui::Ivrel *ui;
    DeletionDeferral *deletionDeferral;
    Estrin_workdata *workdata = nullptr;
    TbarLever tbar;
    QWidget *setWindow = nullptr;
    Set *setPanel = nullptr;
    bool setShown = false;
    QButtonGroup *mwfGroup = nullptr;
    QString styleSilver;
    QString styleRed;
    QString styleGrey;
    QTimer *stillTimer = nullptr;
    int ch1SourceIndex = 0;
    int ch2SourceIndex = 0;
    int resoIndex = 0;
    int rateIndex = 0;
    int wipeDirection = 0;
    bool wipeSelected = true;
    bool recOn = false;
    bool rtmpOn = false;
    bool stillOn = false;
    bool afvOn = false;
    bool muteOn = false;
    bool pipOn = false;
    bool popOn = false;
    uint8_t pgmChannel = 0;
};
