#pragma once

#include <QGroupBox>

class Estrin_workdata;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The Culvar dialog's audio box: AFV or MIX, the sources and levels of CH1
// and CH2, and the program output format. Every change is sent at once; a
// level waits for its channel's source. The box reads nothing back.
class AUDIO : public QGroupBox
{
    Q_OBJECT

public:
    AUDIO(QWidget *parent, Estrin_workdata *workdata);
    ~AUDIO() override;

private slots:
    void on_btnGrp_clicked(int index);
    void setboxch1(int index);
    void setboxch2(int index);
    void setboxch1_vol(int value);
    void setboxch2_vol(int value);
    void setboxPGM_OUT(int index);

private:
    void buildLayout();
    void placeChildren();
    void connectControls();
    QLabel *makeLabel(const QString &text);
    QComboBox *makeCombo(const char *name, const char *const *items, int count);
    QSpinBox *makeLevel(const char *name);
    void setAudioModeStyle(int mode);
    void setAfvFace(bool on);
    void setMixFace(bool on);
    // Sends the level when the channel has a source; else warns and sends
    // nothing, and the spin keeps the level.
    void sendLevel(uint8_t channel, QComboBox *source, int value, const QString &warning);

    QPushButton *btnAfv = nullptr;
    QPushButton *btnMix = nullptr;
    QButtonGroup *modeGroup = nullptr;
    QLabel *titleLabel = nullptr;
    QLabel *ch1Label = nullptr;
    QLabel *ch2Label = nullptr;
    QLabel *ch1VolLabel = nullptr;
    QLabel *ch2VolLabel = nullptr;
    QLabel *modeLabel = nullptr;
    QLabel *pgmOutLabel = nullptr;
    QComboBox *ch1Source = nullptr;
    QComboBox *ch2Source = nullptr;
    QSpinBox *ch1Volume = nullptr;
    QSpinBox *ch2Volume = nullptr;
    QComboBox *pgmOut = nullptr;
    QPushButton *modeDisplay = nullptr;
    Estrin_workdata *workdata;
};
