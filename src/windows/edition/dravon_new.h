#pragma once
// The control window of the Kel edition (model ids 0x27 and 0x28): PGM and
// PVW rows, transitions with four effect groups, audio, function keys F1 to
// F8 (with recording, pause and streaming on F4 to F6), PIP and the menu page.

#include <cstdint>

#include "editionwindow.h"

namespace Ui {
class Dravon_NEW;
}

class Dravon_NEW : public EditionWindow
{
    Q_OBJECT

public:
    explicit Dravon_NEW(QWidget *parent = nullptr);
    ~Dravon_NEW() override;

    // Mute status byte: 0 clears the F3 state, 1 sets it; any non-zero value
    // lights the face.
    void setF3State(uint8_t value);
    void on_btn_F3_clicked();
    // The transition button's face after the hub has sent its command.
    void m_on_btnGrp_TRANSITONS_clicked(uint8_t idx);
    // F7 works one keyer page: its face and that page follow its state.
    void setF7Widget(uint8_t idx, bool state1, bool state2);

private:
    static Description describe();
    void connectOwnSignals() override;
    int wipeButton(uint8_t wipe, const uint8_t groups[10]) const override;
    void applyKeyStates(const StatusFrame &s) override;
    void applyOwnBytes(const StatusFrame &s) override;

    Ui::Dravon_NEW *ui;
};
