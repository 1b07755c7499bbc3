#pragma once
// The control window of the Nolvix UHD switcher: six inputs and a colour bar
// on the PGM and PVW rows, each row with its own STILL key; three audio
// channels with source keys and faders and the master fader; MIX, FADE and
// ten effect groups; PIP, POP, three keyers and SHIFT; a camera block with
// the joystick, a ten-digit keypad, CAM, ENTER, the preset, zoom and focus
// keys; the media keys, whose SSD and USB faces are also the lamps of the
// selected storage. It reads no status trailer.

#include <QHash>

#include "buttonface.h"
#include "hubmodelwindow.h"

class QTimer;

namespace Ui {
class Nolvix;
}

class Nolvix : public HubModelWindow
{
    Q_OBJECT
    friend class HubModelProbe;

public:
    explicit Nolvix(QWidget *parent = nullptr);
    ~Nolvix() override;

protected:
    void addOwnFaces() override;

    // The PVW row's selector. With SHIFT engaged, PVW 3..6 flash their
    // SHIFT face for 200 ms (the click waits for it) and every other key
    // keeps its face.
    void m_on_btnGrp_PVW_clicked(uint8_t idx);
    void on_btn_shift_clicked();
    void on_btn_pvw_Still_clicked();

    // ---- status setters: other values than those named change nothing ------
    // 0 off, 1 on.
    void setPvwStillState(uint8_t state);
    // 0 no storage, 1 USB, 2 SSD.
    void setStorageLamps(uint8_t v);

    void applyBuses(const StatusFrame &s) override;
    void applyKeyStates(const StatusFrame &s) override;
    void applyOwnBytes(const StatusFrame &s) override;

    bool pvwStillOn = false;
    bool shiftOn = false;

private:
    static Description describe();
    // A key of the PVW row that SHIFT flashes.
    static bool flashesUnderShift(uint8_t idx);
    void startShiftFlash(uint8_t idx);
    // The key goes idle unless something else changed its face meanwhile.
    void endShiftFlash(uint8_t idx);

    Ui::Nolvix *ui;
    QHash<int, ButtonFace> shiftFaces;
    // The end of a flash a status reply started: readers do not wait.
    QHash<int, QTimer *> shiftFlashEnds;
};
