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
    // REC, PAUSE and STREAM usable only on a model with a streaming board.
    void adaptToModel() override;

    // The face step of MUTE (run by its press row).
    void on_btn_mute_clicked();

    // The device's MASTER state: 1 (on) MUTE idle, 0 (off) MUTE lit; other
    // values change nothing.
    void set_MUTE_style(uint8_t Enable);

    void applyChannelOn(Channel channel, uint8_t state) override;

    bool muteOn = false;

private:
    static Description describe();

    Ui::Garvik *ui;
};
