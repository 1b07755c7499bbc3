/*
 * Turns the id of a clicked button into an 8-bit source index, selects it in the box and then
 * sends it.
 */
#include "pgm.h"

#include "estrin_workdata.h"

#include <QButtonGroup>

PGM::PGM(QWidget *parent, Estrin_workdata *workdata)
    : BusBox(parent, workdata, {"PGM", "red", true, 0})
{
    connect(group(), &QButtonGroup::idClicked, this, [this](int id) { on_btnGrp_clicked(uint8_t(id)); });
}

void PGM::on_btnGrp_clicked(uint8_t index)
{
    selectSource(index);
    link()->sendPgm(index);
}
