/*
 * Handles a click in the button group by lighting that source first, then sending its id over the
 * link.
 */
#include "pvw.h"

#include "estrin_workdata.h"

#include <QButtonGroup>

PVW::PVW(QWidget *parent, Estrin_workdata *workdata)
    : BusBox(parent, workdata, {"PVW", "green", false, 5})
{
    connect(group(), &QButtonGroup::idClicked, this, [this](int id) { on_btnGrp_clicked(uint8_t(id)); });
}

void PVW::on_btnGrp_clicked(uint8_t index)
{
    selectSource(index);
    link()->sendPvw(index);
}
