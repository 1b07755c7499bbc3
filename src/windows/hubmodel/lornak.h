#pragma once
// The control window of the Lornak UHD switcher: four inputs and a colour
// bar on the PGM and PVW rows, two audio channels with source keys and a
// master fader, MIX, FADE and ten effect buttons, the lever with three
// rates, PIP, POP, three keyers, STILL, FTB, HDR on/off and a camera block.
// It has no audio page and reads no status trailer.

#include "hubmodelwindow.h"

namespace Ui {
class Lornak;
}

class Lornak : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Lornak(QWidget *parent = nullptr);
    ~Lornak() override;

protected:
    void connectOwnSignals() override;
    // The hub's HDR signal.
    void setHdrOnStyle(bool bl);

private:
    static Description describe();

    Ui::Lornak *ui;
};
