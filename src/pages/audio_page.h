/*
 * Declares the audio page, whose controls both send the user's edits and take on values reported
 * by the device.
 */
#pragma once
// Line gain, microphone volume and microphone high-pass filter.

#include <cstdint>

#include "settingspage.h"

class AUDIO_PAGE : public SettingsPage
{
    Q_OBJECT
public:
    AUDIO_PAGE(QWidget *parent, onlyFun *fun);

    void setLineGainFromDevice(uint8_t value);
    void setMicVolumeFromDevice(uint8_t value);
    void setMicHpfFromDevice(uint8_t value);

    void setMicControlsEnabled(bool enable);
    void setLineControlsEnabled(bool enable);

private slots:
    // These receive the widgets' int signals narrowed to a byte, so a negative mic volume arrives
    // modulo 256, -1 as 255.
    void setLineGainvalue(uint8_t value);
    void setMicValumevalue(uint8_t value);
    void setMicHPFSValue(uint8_t value);

private:
    myLable *titleStrip;
    QLabel *lineGainLabel;
    QLabel *micVolumeLabel;
    QLabel *micHpfsLabel;
    QSpinBox *lineGain;
    QSpinBox *micVolume;
    QComboBox *micHpfs;
};
