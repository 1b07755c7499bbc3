/*
 * Copies the spin's value on accept() and writes that copy back on putBack(), with its signals
 * blocked.
 */
#include "acceptedspinvalue.h"

#include <QSignalBlocker>
#include <QSpinBox>

AcceptedSpinValue::AcceptedSpinValue(QSpinBox *spin)
    : spin(spin)
    , value(spin->value())
{
}

void AcceptedSpinValue::accept()
{
    value = spin->value();
}

void AcceptedSpinValue::putBack()
{
    const QSignalBlocker quiet(spin);
    spin->setValue(value);
}
