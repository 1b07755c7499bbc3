#pragma once
// The control window of the 4K edition (model id 0x69): PGM and PVW rows,
// transitions with ten effect groups, audio, function keys F1 to F9, PIP,
// POP, keyers and pattern, and the menu page.

#include <cstdint>

#include "editionwindow.h"

namespace Ui {
class Kestiv;
}

class Kestiv : public EditionWindow
{
    Q_OBJECT

public:
    explicit Kestiv(QWidget *parent = nullptr);
    ~Kestiv() override;

    void setMuteBtnStyle(bool lit);

    void on_btn_mute_clicked();
    // Mute status byte: 0 off, 0xFF on; other values change nothing.
    void set_MUTE_style(uint8_t Enable);
    // F3 after its pulse: the audio page with its microphone rows usable.
    void showMicSettings();

public slots:
    void on_btn_help_clicked();

private:
    static Description describe();
    void connectOwnSignals() override;
    void applyAudioKeys(const StatusFrame &s) override;

    Ui::Kestiv *ui;
};
