#pragma once

#include "busbox.h"

// The Culvar dialog's program bus: a click lights the source in red and
// selects it on the program bus.
class PGM : public BusBox
{
    Q_OBJECT

public:
    PGM(QWidget *parent, Estrin_workdata *workdata);

private slots:
    void on_btnGrp_clicked(uint8_t index);
};
