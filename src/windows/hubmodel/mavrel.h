#pragma once
// The control window of the Mavrel UHD switcher: six inputs and a colour bar
// on the PGM and PVW rows, each row with a STILL key; three audio channels
// with source keys and a master fader; MIX, FADE, WIPE, INV and four effect
// keys; PIP, POP and two keyers; six camera keys with the camera menu, the
// joystick and zoom; MIC CFG with the audio page; and a media block that
// only some models of the family have. It reads no status trailer.

#include "hubmodelwindow.h"

namespace Ui {
class Mavrel;
}

class Mavrel : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Mavrel(QWidget *parent = nullptr);
    ~Mavrel() override;

    // KEY2 stands for the pattern function too: this panel has no key of
    // its own for it.
    void set_Function_Enable(uint8_t idx, bool pip_e, bool pop_e, bool key1_e, bool key2_e,
                             bool key3_e) override;

protected:
    void addOwnFaces() override;
    // The media block, as the model has it or blank.
    void adaptToModel() override;

private:
    static Description describe();

    Ui::Mavrel *ui;
};
