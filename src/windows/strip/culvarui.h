#pragma once

#include "tbarlever.h"

#include <QDialog>

#include <cstdint>

class AUDIO;
class Devlog;
class Estrin_workdata;
class PGM;
class PIP;
class POP;
class PVW;
class QLabel;
class QPushButton;
class QSlider;
class QTimer;
class Transitions;

// The control dialog of the Culvar switcher: audio, transitions, the two
// buses, the T-bar, CUT and AUTO, and PIP or POP with their settings box in a
// wider layout. It only sends: it reads no status, so what it shows is what
// the operator last did.
class CulvarUI : public QDialog
{
    Q_OBJECT

public:
    explicit CulvarUI(QWidget *parent = nullptr);

    // Aims the link's main board at the device; sends nothing.
    void setDeviceInfo(const QString &ip, uint8_t b4, uint8_t b5);

private slots:
    void setslider0(int value);
    void setBtncut();
    void setBtnAUTO();
    void setBtnPIP();
    void setBtnPOP();
    void setBtnip();
    void setTimercut();

private:
    void initWindow();
    void createChildren();
    void connectChildren();
    void placeChildren();
    void setNarrowLayout();
    void setWideLayout();
    void showOverlay(bool on, QWidget *box, QWidget *other);
    void swapPgmPvw();
    void setCutStyle(bool on);
    void setAutoStyle(bool on);
    void setPipStyle(bool on);
    void setPopStyle(bool on);

    AUDIO *audioBox = nullptr;
    Transitions *transitionsBox = nullptr;
    PGM *pgmBox = nullptr;
    PVW *pvwBox = nullptr;
    Devlog *devlog = nullptr;
    PIP *pipBox = nullptr;
    POP *popBox = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *sideLabel = nullptr;
    QSlider *tbarSlider = nullptr;
    QPushButton *btnPip = nullptr;
    QPushButton *btnPop = nullptr;
    QPushButton *btnCut = nullptr;
    QPushButton *btnAuto = nullptr;
    QPushButton *btnSet = nullptr;
    QPushButton *btnReturn = nullptr;
    Estrin_workdata *workdata = nullptr;
    QTimer *cutTimer = nullptr;
    // Directions the other way round from the other windows, no end marks.
    TbarLever lever{LeverStroke::Kind::Reversed, nullptr};
    bool pipMode = false;
    bool popMode = false;
};
