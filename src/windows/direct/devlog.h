#pragma once
// Title bar of the Culvar dialog: logo and close. Dragging it with any
// button moves the dialog; close ends the program.

#include "dragbar.h"

class Estrin_workdata;
class QLabel;
class QPushButton;

class Devlog : public DragBar
{
    Q_OBJECT

public:
    // The dialog hands in its link; the bar sends nothing.
    Devlog(QWidget *parent, Estrin_workdata *workdata);

private:
    QLabel *logoLabel;
    QPushButton *btnClose;
};
