#pragma once
// Title strip of the strip dialogs: logo, an empty model label, minimise,
// maximise/restore and close. Dragging it moves the dialog; the minimise and
// maximise buttons only signal, the dialog acts on them; close ends the
// program.

#include "dragbar.h"

#include <cstdint>

class QLabel;
class QPushButton;

class Plane_Top : public DragBar
{
    Q_OBJECT

public:
    // type: the dialogs pass 0; nothing reads it.
    Plane_Top(QWidget *parent, int type);

    // The model label for a device type (0x21 Belmic, 0x26 BelmicP, 0x22
    // Culvar); other types leave it. The dialogs do not call it.
    void setDeviceTypeLabel(uint8_t type);

signals:
    // false: maximise, true: restore; alternates from false on.
    void on_signals_setWinmax(bool bl);
    void on_signals_setWinmin();
    void setWinmaxSignals();
    void setWinminSignals();

public slots:
    void on_btnclicked_max();
    void on_btnclicked_min();
    void on_btnclicked_max_forGarvik();
    void on_btnclicked_min_forGarvik();

private:
    QLabel *logoLabel;
    QLabel *modelLabel;
    QPushButton *maxButton;
    QPushButton *minButton;
    QPushButton *closeButton;
    bool maxToggle = false;
};
