#pragma once

#include "busbox.h"

// The Culvar dialog's preview bus: a click lights the source in green and
// selects it on the preview bus.
class PVW : public BusBox
{
    Q_OBJECT

public:
    PVW(QWidget *parent, Estrin_workdata *workdata);

private slots:
    void on_btnGrp_clicked(uint8_t index);
};
