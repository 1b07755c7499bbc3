#include "buttonface.h"

#include <QWidget>

#include "programwide.h"
#include "restyle.h"

ButtonFace::ButtonFace(QWidget *widget, const QString &idleSheet, const QString &litSheet,
                       int effectGroup)
    : button(widget), idleSheet(idleSheet), litSheet(litSheet), effectGroup(effectGroup)
{
    if (effectGroup == 0)
        return;
    const PatternRange &range = transitionPatternRange[effectGroup - 1];
    for (int number = range.lo; number <= range.hi; ++number) {
        idleByNumber.append(idleSheet.arg(number));
        litByNumber.append(litSheet.arg(number));
    }
}

void ButtonFace::show(bool lit) const
{
    if (button)
        restyle(button, sheet(lit));
}

QString ButtonFace::sheet(bool lit) const
{
    if (effectGroup == 0)
        return lit ? litSheet : idleSheet;
    // A number outside the group names no image; it is shown as the
    // group's first effect, as the hub steps it.
    const int group = effectGroup - 1;
    const int index = effectNumberInGroup(group, transitionPattern[group]) - transitionPatternRange[group].lo;
    return lit ? litByNumber[index] : idleByNumber[index];
}
