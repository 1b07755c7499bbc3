#pragma once
// The control window of the Hollin switcher: four inputs with PGM and PVW
// buttons, the T-bar with CUT and AUTO, MIX/FADE/WIPE, the PIP, KEY and POP
// keyers with their markers, two audio channels, FTB, STILL, colour bar,
// recording and streaming, status labels, and the F1 and SET side windows.
// It owns its command link and sends through it directly; the switcher's
// full status is applied without sending anything back.

#include "tbarlever.h"

#include <QByteArray>
#include <QString>
#include <QWidget>
#include <cstdint>

class DeletionDeferral;
class Estrin_workdata;
class F1QWidget;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QTimer;
class SetDialog;

namespace Ui {
class Hollin;
}

class Hollin : public QWidget
{
    Q_OBJECT

public:
    explicit Hollin(QWidget *parent = nullptr);
    ~Hollin() override;

    // Shows ip on both side panels, aims the link at the device (main board,
    // then second board) and asks for the full state once.
    void setDeviceInfo(QString ip, uint8_t b4, uint8_t b5, QString ip2, uint8_t b4b, uint8_t b5b);

    // The T-bar stood at one of its ends at its last change; one flag for all
    // Hollin windows.
    static bool tbarAtEnd;

    // Read by tests.
    Estrin_workdata *link() const { return workdata; }
    uint8_t pgmInput() const { return pgmChannel; }
    uint8_t pvwInput() const { return pvwChannel; }
    int rate() const { return rateIndex; }
    const LeverStroke &lever() const { return tbar.stroke(); }

signals:
    void setPIP_POST(uint16_t sumx, uint16_t sumy);
    void setPIP_size_unlock_falg(bool bl);

private slots:
    void m_on_btnGrp_PGM_clicked(uint8_t idx);
    void m_on_btnGrp_PVW_clicked(uint8_t idx);
    void m_on_btnGrp_MWF_clicked(uint8_t idx);
    void on_btn_cut_clicked();
    void on_btn_auto_clicked();
    void on_btn_f1_clicked();
    void on_btn_afv_clicked();
    void on_btn_ch1_clicked();
    void on_btn_ch2_clicked();
    void on_btn_set_clicked();
    void on_btn_mute_clicked();
    void on_btn_rec_clicked();
    void on_btn_rtmp_clicked();
    void on_btn_ftb_clicked();
    void on_btn_still_clicked();
    void on_btn_bar_clicked();
    void m_on_toRead_HollinDtat(QByteArray data);
    void on_btn_pip_clicked();
    void on_btn_key_clicked();
    void on_btn_pop_clicked();
    void set_X_Yposition_Style(uint8_t Hnum1, uint8_t Lnum1, uint8_t Hnum2, uint8_t Lnum2);
    void on_btn_pause_clicked();

private:
    void setUpWindow();
    void setUpSideWindows();
    // A frameless window of the window's own: the drag strip over the panel.
    QWidget *sideWindow(const QString &title, const QString &objectName, QWidget *panel, int height);
    void setUpBuses();
    void setUpControls();
    void setUpSliders();

    // Buses, CUT and the T-bar.
    void setPgmChannel(uint8_t ch);
    void setPvwChannel(uint8_t ch);
    void drawBus(QButtonGroup *group, const QString &litFace, uint8_t ch, uint8_t other,
                 const QString &otherFrame, const QString &ownFrame);
    void swapPgmPvw();
    void cutFaceTimeout();
    void setTbarUp(int value);

    // Audio, transitions, keyers, labels.
    void stepSource(int &index, QPushButton *button, void (Hollin::*show)(int),
                    void (Estrin_workdata::*send)(uint8_t));
    void setCh1SourceLabel(int code);
    void setCh2SourceLabel(int code);
    void setAfvMode(uint8_t mode);
    void setAfvText(bool on);
    void setTransitionType(uint8_t type);
    uint8_t setWipeDirection(int value);
    void setFtbState(bool on);
    void ftbBlinkTick();
    void setStillState(bool on);
    void setMuteState(bool on);
    void setPauseFace(bool on);
    void setPipState(bool on);
    void setPopState(bool on);
    void setKeyOff();
    void setRateLabel(int idx);
    void setResoLabel(int code);
    void setPipSizeLabel(int sz);

    // Gradient faces: red when lit, silver when not.
    void light(QPushButton *button, bool on) const;
    // Dark faces with red text when lit.
    void lightText(QPushButton *button, bool on) const;
    // A wait during which the window's deletion, if asked for, is held back.
    void waitKeepingWindow(int ms);

    QGroupBox *inputFrame(int input) const;

    Ui::Hollin *ui;
    DeletionDeferral *deletionDeferral;
    Estrin_workdata *workdata = nullptr;
    QButtonGroup *pgmGroup = nullptr;
    QButtonGroup *pvwGroup = nullptr;
    QButtonGroup *mwfGroup = nullptr;
    QWidget *f1Window = nullptr;
    F1QWidget *f1Panel = nullptr;
    bool f1Shown = false;
    QWidget *setWindow = nullptr;
    SetDialog *setPanel = nullptr;
    bool setShown = false;
    QString styleDark;
    QString styleRedText;
    QString styleGreenText;
    QString styleSilver;
    QString styleRed;
    QString styleGrey;
    uint8_t pgmChannel = 0;
    uint8_t pvwChannel = 0;
    QTimer *cutTimer = nullptr;
    QTimer *ftbTimer = nullptr;
    int ch1SourceIndex = 1;
    int ch2SourceIndex = 1;
    int wipeDirection = 0;
    bool wipeSelected = true;
    bool pipOn = false;
    bool keyOn = false;
    bool popOn = false;
    bool ftbOn = false;
    bool stillOn = false;
    bool afvOn = false;
    bool muteOn = false;
    bool recOn = false;
    bool rtmpOn = false;
    bool pauseOn = false;
    bool barOn = false;
    // KEY, PIP or POP was switched on by its button: CUT leaves the
    // highlights alone.
    bool keyerActive = false;
    int rateIndex = 0;
    TbarLever tbar;
};
