/*
 * Sets the box only on a difference; Qt clamps a value beyond the box's range, so such a value
 * counts as different each time.
 */
#include "spinvalue.h"

#include <QSpinBox>

bool setSpinValue(QSpinBox *spin, int value)
{
    if (spin->value() == value)
        return false;
    spin->setValue(value);
    return true;
}
