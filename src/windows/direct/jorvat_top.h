#pragma once
// Title bar of the direct-link main windows: logo, an empty text label,
// minimise and close over a dark gradient. Dragging it moves the window;
// minimise minimises that window; close ends the program.

#include "dragbar.h"

class QLabel;
class QPushButton;

class Jorvat_TOP : public DragBar
{
    Q_OBJECT

public:
    explicit Jorvat_TOP(QWidget *parent);

private slots:
    void on_btnclicked_min();

private:
    QLabel *logoLabel;
    QLabel *textLabel;
    QPushButton *minButton;
    QPushButton *closeButton;
};
