#pragma once
// The control window of the Hollin switcher: four inputs with PGM and PVW
// buttons, the T-bar with CUT and AUTO, MIX/FADE/WIPE, the PIP, KEY and POP
// keyers with their markers, two audio channels, FTB, STILL, colour bar,
// recording and streaming, status labels, and the F1 and SET side windows.
// It owns its command link and sends through it directly; the switcher's
// full status is applied without sending anything back.

#include "directwindow.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class F1QWidget;
class QButtonGroup;
class QGroupBox;
class QPushButton;
class QTimer;
class SetDialog;

namespace Ui {
class Hollin;
}

class Hollin : public DirectWindow
{
    Q_OBJECT

public:
    explicit Hollin(QWidget *parent = nullptr);
    ~Hollin() override;

    // The T-bar stood at one of its ends at its last change; one flag for all
    // Hollin windows.
    static bool tbarAtEnd;

    // Read by tests.
    uint8_t pvwInput() const { return pvwChannel; }
    bool f1Works() const { return f1Enabled; }

    // A model variant by its device sub-type: 0x51 has no recording,
    // streaming or F1 window, 0x52 shows RTMP, 0x56 hides it. Nothing calls
    // it yet.
    void setDeviceSubType(uint8_t type);

    // Face setters of the window's own keys, with the key's flag where it
    // has one; nothing calls these yet.
    void setCutFace(bool on);
    void setFtbFace(bool on);
    void setBarFace(bool on);
    void setKeyFace(bool on);
    void setF1Face(bool on);
    void setSetFace(bool on);

private slots:
    void m_on_btnGrp_PGM_clicked(uint8_t idx);
    void m_on_btnGrp_PVW_clicked(uint8_t idx);
    void on_btn_cut_clicked();
    void on_btn_f1_clicked();
    void on_btn_set_clicked();
    void on_btn_ftb_clicked();
    void on_btn_bar_clicked();
    void on_btn_key_clicked();
    void set_X_Yposition_Style(uint8_t Hnum1, uint8_t Lnum1, uint8_t Hnum2, uint8_t Lnum2);
    void on_btn_pause_clicked();

private:
    void setUpWindow();
    void setUpSideWindows();
    void setUpBuses();
    void setUpControls();
    void setUpSliders();

    // Buses, CUT and the T-bar.
    void setPgmChannel(uint8_t ch);
    void setPvwChannel(uint8_t ch);
    void setChannels(uint8_t pgm, uint8_t pvw);
    void showPgmKeys(uint8_t ch);
    void showPvwKeys(uint8_t ch);
    void drawKeys(QButtonGroup *group, const QString &litFace, uint8_t ch);
    void drawFrames(uint8_t top, const QString &topFrame, uint8_t other, const QString &otherFrame);
    void cutFaceTimeout();

    void setFtbState(bool on);
    void ftbBlinkTick();
    void setPauseFace(bool on);
    void setKeyOff();

    // What the Hollin family does beside the shared frame.
    void showDeviceIp(const QString &ip) override;
    void swapPgmPvw() override;
    void applyBuses(const StatusFrame &status) override;
    void applyAfterTransition(const StatusFrame &status) override;
    void sourceStepped(int channel, int index) override;
    void showRate(int rate) override;
    void resoShown(int position) override;
    void pipSizeShown(int size) override;
    void showStill(bool on) override;
    void keyerSwitched(bool on) override;
    void recordingSwitched(bool on) override;

    // Dark faces with red text when lit.
    void lightText(QPushButton *button, bool on) const;

    QGroupBox *inputFrame(int input) const;

    Ui::Hollin *ui;
    QButtonGroup *pgmGroup = nullptr;
    QButtonGroup *pvwGroup = nullptr;
    QWidget *f1Window = nullptr;
    F1QWidget *f1Panel = nullptr;
    bool f1Shown = false;
    bool f1Enabled = true;
    QWidget *setWindow = nullptr;
    SetDialog *setPanel = nullptr;
    bool setShown = false;
    QString styleDark;
    QString styleRedText;
    QString styleGreenText;
    uint8_t pvwChannel = 0;
    QTimer *cutTimer = nullptr;
    bool keyOn = false;
    bool ftbOn = false;
    bool pauseOn = false;
    bool barOn = false;
    // KEY, PIP or POP was switched on by its button: CUT leaves the
    // highlights alone.
    bool keyerActive = false;
};
