#pragma once
// The control window of the Estrin HD switcher: six inputs and a colour bar
// on the PGM and PVW rows, two audio channels with source keys and a master
// fader, MIX, FADE and ten effect buttons, the lever with three rates, PIP,
// POP, three keyers, STILL, FTB, a camera block with the joystick, REC,
// PAUSE and STREAM, LINE CFG, MIC CFG with the audio page, and AUX. It reads
// the recording state from every full status, whatever the model.

#include "hubmodelwindow.h"

namespace Ui {
class Estrin;
}

class Estrin : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Estrin(QWidget *parent = nullptr);
    ~Estrin() override;

private:
    static Description describe();

    Ui::Estrin *ui;
};
