/*
 * Shows the PIP settings as spin boxes and combos, whose changes reach the private slots, while
 * raw status bytes come in through the FromDevice setters. StripDialog hides the panel once it is
 * built, shows it while PIP is on, and calls the setters for each full status it receives.
 */
#pragma once

#include <QWidget>

#include <cstdint>

class Estrin_workdata;
class QComboBox;
class QGroupBox;
class QSpinBox;

// The PIP side panel of the strip dialogs: size, position and border. A
// user's change is sent at once; the status setters only show the device's
// state and send nothing back.
class Plane_Right : public QWidget
{
    Q_OBJECT

public:
    Plane_Right(QWidget *parent, Estrin_workdata *link);

    void setBorderEnableFromDevice(uint8_t value);
    void setBorderColorFromDevice(uint8_t value);
    void setBorderWidthFromDevice(uint8_t value);
    void setSizeFromDevice(uint8_t value);
    // A 16-bit position comes split into two bytes: 300 arrives as high 1 and low 44, since 1 *
    // 256 + 44 = 300.
    void setHPositionFromDevice(uint8_t high, uint8_t low);
    void setVPositionFromDevice(uint8_t high, uint8_t low);

    QSpinBox *hPosition() const { return hPositionSpin; }
    QSpinBox *vPosition() const { return vPositionSpin; }
    QComboBox *size() const { return sizeCombo; }
    QComboBox *borderEnable() const { return borderEnableCombo; }
    QSpinBox *borderWidth() const { return borderWidthSpin; }
    QComboBox *borderColor() const { return borderColorCombo; }

private slots:
    void on_coboxIndexChanged_Size(int idx);
    void on_spboxValueChanged_Hposition(int value);
    void on_spboxValueChanged_Vposition(int value);
    void on_coboxIndexChanged_BorderColor(int idx);
    void on_spboxValueChanged_BorderWidth(int value);
    void on_coboxIndexChanged_BorderEnable(int idx);

private:
    void buildLayout();
    void connectControls();
    bool sizeChosen();

    QGroupBox *m_group = nullptr;
    QSpinBox *hPositionSpin = nullptr;
    QSpinBox *vPositionSpin = nullptr;
    QComboBox *sizeCombo = nullptr;
    QComboBox *borderEnableCombo = nullptr;
    QSpinBox *borderWidthSpin = nullptr;
    QComboBox *borderColorCombo = nullptr;
    // StripDialog creates the link as its own child and passes it in. There is no default here, so
    // the constructor has to set it.
    Estrin_workdata *m_link;
};
