#pragma once
// The control window of the Garvik HD switcher: four inputs and a colour bar
// on the PGM and PVW rows, CH1, CH2 and MASTER faders with a source key and
// VOL+ and VOL- for each channel, an AFV/MIX pair and MUTE, MIX, FADE and
// ten effect buttons, the lever with three rates, PIP, POP, three keyers,
// STILL, FTB, MIC CFG and LINE CFG with the audio page, REC, PAUSE and
// STREAM (usable only on models with a streaming board), the resolution key
// and two blank keys. It has no camera keys: its camera page is kept up to
// date but never shown. It reads the status trailer only for model 0x53.

#include "hubmodelwindow.h"

namespace Ui {
class Garvik;
}

class Garvik : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Garvik(QWidget *parent = nullptr);
    ~Garvik() override;

protected:
    void facesShown() override;
    void groupsBuilt() override;
    void connectOwnSignals() override;

    // ---- face steps of the keys (run by the press rows) ------------------------
    void m_on_btnGrp_AFVorMix_clicked(uint8_t idx);
    void on_btn_mute_clicked();

    // 0 AFV lit and the source keys not usable, 1 MIX lit and the source keys
    // usable; other values show both idle and leave the source keys as they are.
    void setBtnAFVorMIXStyle(uint8_t idx);
    // The device's MASTER state: 1 (on) MUTE idle, 0 (off) MUTE lit; other
    // values change nothing.
    void set_MUTE_style(uint8_t Enable);

    void applyAudioMode(uint8_t mode) override;
    void applyChannelOn(Channel channel, uint8_t state) override;

    bool muteOn = false;

private:
    static Description describe();

    Ui::Garvik *ui;
};
