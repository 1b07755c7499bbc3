#pragma once
// Drag strip at the top of the direct-link windows' F1 and SET sub-windows:
// the dark gradient and the logo, no buttons. The left button drags the
// sub-window.

#include "dragbar.h"

class QLabel;

class Jorvat_subWinTOP : public DragBar
{
    Q_OBJECT

public:
    explicit Jorvat_subWinTOP(QWidget *parent);

protected:
    // A plain QWidget subclass paints its style sheet only when asked to.
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *logoLabel;
};
