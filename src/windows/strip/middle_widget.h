/*
 * Declares a QWidget whose controls work in two directions. Private slots take the user's clicks,
 * picks and spun values, while the public FromDevice setters take raw byte codes and bring the
 * same buttons, combos and spins in line with them. Subclasses pass their own right margin to the
 * protected constructor and reach the row, the link and the key helpers through the protected
 * part.
 */
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

class Estrin_workdata;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QSpinBox;

// The middle strip of the strip dialogs: AUDIO (sources, levels, AFV/MIX),
// TRANSITIONS and FUNC (PIP, STILL). A user's action sends one command; the
// status setters show the device's state and send nothing back.
class Middle_widget : public QWidget
{
    Q_OBJECT

public:
    Middle_widget(QWidget *parent, Estrin_workdata *link);

    bool pipOn = false;
    bool stillOn = false;

    void setAudioModeStyle(uint8_t mode);
    void setCh1SourceFromDevice(uint8_t code);
    void setCh1VolumeFromDevice(uint8_t level);
    void setCh2SourceFromDevice(uint8_t code);
    void setCh2VolumeFromDevice(uint8_t level);
    void setTransitionFromDevice(uint8_t type, uint8_t wipe);
    void setPipFromDevice(uint8_t on);
    void setStillFromDevice(uint8_t on);

signals:
    void on_Singnale_btnPIP(bool checked);
    void on_ch1_vol(uint8_t value);
    void on_ch2_vol(uint8_t value);

protected:
    // The variants widen the row's right margin to their own.
    Middle_widget(QWidget *parent, Estrin_workdata *link, int rightMargin);

    QPushButton *makeKey(const char *name, int side);
    void showFace(QPushButton *key, bool selected);
    // Null until the row has been built, so a subclass may add to it only after that.
    QHBoxLayout *row() const { return m_row; }
    Estrin_workdata *link() const { return m_link; }

private slots:
    void on_btnclicked_AFV();
    void on_btnclicked_MIX();
    void on_Coboxch1_IndexChanged(int idx);
    void on_Coboxch2_IndexChanged(int idx);
    // A spin box reports an int, and eight bits remain of it here: 256 would arrive as 0, so the
    // level spins have to stay within 0 to 255.
    void on_SpinBoxch1_valueChanged(uint8_t value);
    void on_SpinBoxch2_valueChanged(uint8_t value);
    void on_btnGrp_clicked(uint8_t idx);
    void on_btnclicked_PIP();
    void on_btnclicked_STILL();

private:
    void buildLayout(int rightMargin);
    void buildAudioBox();
    void buildTransitionsBox();
    void buildFuncBox();
    QGroupBox *makeTitledBox(const QString &title);
    QComboBox *makeSourceCombo(const char *name);
    QSpinBox *makeLevelSpin(const char *name);
    void showTransition(int id);
    void showSource(QComboBox *combo, uint8_t code);
    void showLevel(QSpinBox *spin, uint8_t level);

    QGroupBox *m_audioBox = nullptr;
    QGroupBox *m_transitionsBox = nullptr;
    QGroupBox *m_funcBox = nullptr;
    QButtonGroup *m_transitionGroup = nullptr;
    QPushButton *m_afv = nullptr;
    QPushButton *m_mix = nullptr;
    QComboBox *m_ch1Source = nullptr;
    QComboBox *m_ch2Source = nullptr;
    QSpinBox *m_ch1Level = nullptr;
    QSpinBox *m_ch2Level = nullptr;
    QPushButton *m_pip = nullptr;
    QPushButton *m_still = nullptr;
    QHBoxLayout *m_row = nullptr;
    // The one pointer without a default, so a constructor has to set it before any slot uses it.
    Estrin_workdata *m_link;
};
