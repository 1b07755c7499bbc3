#pragma once
// DirectWindow: the frame of the windows that own their command link and send
// through it directly, without a hub (Hollin and Ivrel).
//
// It owns the link and the T-bar with AUTO, and runs what both windows do
// alike: MIX/FADE/WIPE with the wipe cycle, the audio channel keys, AFV/MIX
// and MUTE, the PIP and POP keyers, STILL, recording and streaming, the
// rate, resolution and PIP size labels, the timer of the key that pulses
// while it is on, the side windows' frame, and the status reader in its
// order. A window builds its form, names its controls and tables, and says
// what it does differently through the virtual hooks.

#include "tbarlever.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "programwide.h"

class Estrin_workdata;
class PipMarker;
class QButtonGroup;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class StatusFrame;

class DirectWindow : public QWidget
{
    Q_OBJECT

public:
    // The window family's tables.
    struct Profile {
        bool *tbarAtEnd;                // the family's lever flag
        const CodeTable *audioSources;  // in the order CH1 and CH2 step through them
        int firstSourceIndex;           // CH1 and CH2 position before any status
        const CodeTable *wipeValues;    // status value of each wipe direction L, U, R, D
        const QSize *markerSizes;       // the PIP marker at sizes S, M and L
        bool afvNamesMode;              // the AFV key reads "AFV" or "MIX"
    };

    // The form's controls the shared slots work on.
    struct Controls {
        QSlider *tbar;
        QPushButton *autoKey;
        QPushButton *mix;
        QPushButton *fade;
        QPushButton *wipe;
        QPushButton *ch1;
        QPushButton *ch2;
        QLabel *ch1Label;
        QLabel *ch2Label;
        QSlider *ch1Level;
        QSlider *ch2Level;
        QPushButton *afv;
        QPushButton *mute;
        QPushButton *pip;
        QPushButton *pop;
        PipMarker *pipMarker;
        QList<QWidget *> popMarkers;
        QLabel *pipSizeLabel;
        QPushButton *still;
        QPushButton *rec;
        QPushButton *rtmp;
        QLabel *resoLabel;
    };

    DirectWindow(QWidget *parent, const Profile &profile);

    // Shows ip on the side panels, aims the link at the device (main board,
    // then second board) and asks for the full state once.
    void setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t c4, uint8_t c5);

    // For tests: the period of the key that pulses; a running beat starts
    // anew on it, a stopped one stays stopped.
    void setPulsePeriod(int ms);

    // Read by tests (the pulse timer also by the windows, for their tick).
    Estrin_workdata *link() const { return workdata; }
    uint8_t pgmInput() const { return pgmChannel; }
    int rate() const { return rateIndex; }
    const LeverStroke &lever() const { return tbar.stroke(); }
    QTimer *pulseTimer() const { return pulse; }

    // Face setters of the keys both windows have: lit (red) or idle
    // (silver), with the key's flag where it has one. The handlers set the
    // same faces themselves; nothing calls these yet.
    void setAutoFace(bool on);
    void setCh1Face(bool on);
    void setCh2Face(bool on);
    void setRecFace(bool on);
    void setRtmpFace(bool on);
    void lightMix();
    void lightFade();
    void lightWipe();

    // The PIP position from its four bytes, high byte first: H, then V.
    void emitPipPosition(uint8_t hHigh, uint8_t hLow, uint8_t vHigh, uint8_t vLow);

signals:
    void setPIP_POST(uint16_t sumx, uint16_t sumy);
    void setPIP_size_unlock_falg(bool bl);

protected slots:
    void on_btn_auto_clicked();
    void on_btn_ch1_clicked();
    void on_btn_ch2_clicked();
    void on_btn_afv_clicked();
    void on_btn_mute_clicked();
    void on_btn_pip_clicked();
    void on_btn_pop_clicked();
    void on_btn_still_clicked();
    void on_btn_rec_clicked();
    void on_btn_rtmp_clicked();
    void m_on_btnGrp_MWF_clicked(uint8_t idx);
    void m_on_toRead_HollinDtat(QByteArray data);

protected:
    static constexpr int pressMs = 200;
    static constexpr int rateCount = 3;

    // Takes the form's controls: the level and lever ranges, the lever's
    // slot and the MIX/FADE/WIPE group.
    void useControls(const Controls &controls);
    // A frameless window of the window's own: the drag strip over the panel,
    // of a fixed size or resizable from that size.
    enum class SideSize { Fixed, Resizable };
    QWidget *sideWindow(const QString &title, const QString &objectName, QWidget *panel, QSize size,
                        SideSize sizing);

    // ---- hooks ----
    virtual void showDeviceIp(const QString &ip) = 0;
    // Swaps program and preview as an end of the lever does; sends nothing.
    virtual void swapPgmPvw() = 0;
    // The buses from a status, and the window's status steps between the
    // wipe direction and PIP.
    virtual void applyBuses(const StatusFrame &status) = 0;
    virtual void applyAfterTransition(const StatusFrame &) {}
    // A CH key stepped channel 1 or 2 to a source position.
    virtual void sourceStepped(int, int) {}
    virtual void showRate(int rate) = 0;
    virtual void resoShown(int) {}
    virtual void pipSizeShown(int size) = 0;
    virtual void showStill(bool on) = 0;
    // PIP or POP switched by its key: on, or off.
    virtual void keyerSwitched(bool) {}
    virtual void recordingSwitched(bool) {}

    // ---- what the hooks and the window's own slots use ----
    static int nextPosition(int index, int count);
    // Gradient faces: red when lit, silver when not.
    void light(QPushButton *button, bool on) const;
    // A press: red face, a wait, the step (if any), silver face. The step
    // runs after the wait, from whatever a status report set meanwhile.
    void pressAndStep(QPushButton *button, const std::function<void()> &step);
    // The key that pulses once a second while it is on; the beat starts when
    // the key turns on and keeps going while it stays on.
    void setPulsing(bool on);

    void showAfv(bool on);
    void setPipState(bool on);
    void setPopState(bool on);
    void setRateLabel(int rate);
    void setResoLabel(int code);
    void setPipSizeLabel(int size);

    Estrin_workdata *workdata;
    uint8_t pgmChannel = 0;
    int rateIndex = 0;
    int resoIndex = 0;

private:
    // Moving a level slider sends nothing: the levels are the device's.
    void levelSliderMoved(int) {}
    void setTbarUp(int value);
    void setCh1SourceLabel(int code);
    void setCh2SourceLabel(int code);
    void setAfvMode(int mode);
    void setMuteState(bool on);
    void setTransitionType(int type);
    uint8_t setWipeDirection(int code);
    void setStillState(bool on);
    // A CH key's press: the next source of the family's list.
    void stepSource(int channel, QPushButton *key, QLabel *label, int &index);
    // A source code on a channel's label and position; codes outside the
    // list change nothing.
    void showSource(QLabel *label, int &index, int code);
    void switchKeyer(bool wasOn, void (DirectWindow::*setOwn)(bool), void (DirectWindow::*setOther)(bool),
                     void (Estrin_workdata::*send)(uint8_t));

    QString styleSilver;
    QString styleRed;
    QString styleGrey;
    int ch1SourceIndex;
    int ch2SourceIndex;
    const Profile &profile;
    Controls controls{};
    TbarLever tbar;
    QTimer *pulse;
    QButtonGroup *mwfGroup = nullptr;
    int wipeDirection = 0;
    bool wipeSelected = true;
    bool pipOn = false;
    bool popOn = false;
    bool stillOn = false;
    bool afvOn = false;
    bool muteOn = false;
    bool recOn = false;
    bool rtmpOn = false;
};
