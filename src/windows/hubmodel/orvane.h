#pragma once
// The control window of the Orvane HD switcher: twelve inputs on the PGM and
// PVW rows, three audio channels with source keys and a master fader, MIX,
// FADE and ten effect groups, the lever with three rates, PIP, POP, three
// keyers, STILL, FTB, recording, streaming and an auxiliary output, and a
// camera block with a numeric keypad, a camera-group switch and three preset
// keys that blink while their operation runs. While the auxiliary output is
// on, the PVW row shows the auxiliary output's source in yellow.

#include <QHash>

#include "blink.h"
#include "hubmodelwindow.h"

namespace Ui {
class Orvane;
}

class Orvane : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Orvane(QWidget *parent = nullptr);
    ~Orvane() override;

    // FTB's and the three preset keys'.
    void setBlinkPeriod(int ms) override;

protected:
    void addOwnFaces() override;
    void connectOwnSignals() override;

    // With the auxiliary output on, the lit key shows the yellow AUX face.
    void setPVWStyle(uint8_t idx) override;
    // Turning the camera keys off also stops the three preset blinks and
    // puts the hub's camera group off (GRPSW idle), with nothing sent.
    void setCameraKeysEnabled(bool b) override;
    // The hub's camera-group signal.
    void setGroupSwitchStyle(bool bl);
    // The hub's AUX signal: any non-zero value turns the mode on.
    void set_aux_state(uint8_t Enable);

    // ---- preset keys: a click stops the other two blinks and toggles its own
    void on_btn_set_preset_clicked();
    void on_btn_clear_preset_clicked();
    void on_btn_goto_preset_clicked();
    // 1 starts the blink, 0 stops it with the key idle; other values change
    // nothing. The phase carries over from the last blink.
    void setSetPresetBlink(uint8_t state);
    void setClearPresetBlink(uint8_t state);
    void setGotoPresetBlink(uint8_t state);

    // The auxiliary output first, so the PVW row is drawn in its colour.
    void applyBuses(const StatusFrame &s) override;
    void applyOwnBytes(const StatusFrame &s) override;

    Blink setPresetBlink;
    Blink clearPresetBlink;
    Blink gotoPresetBlink;
    bool auxMode = false;

private:
    static Description describe();
    void blinkTick(Blink &blink, const char *key);

    Ui::Orvane *ui;
    // The PVW keys' yellow faces, by object name.
    QHash<QString, ButtonFace> auxFaces;
};
