#include "pipchoices.h"

#include "directcodes.h"

#include <QSpinBox>

// The sizes in the order of the kit's PIP sizes, whose ranges they take.
QStringList PipChoices::sizes()
{
    return {QStringLiteral("Small"), QStringLiteral("Medium"), QStringLiteral("Large")};
}

QStringList PipChoices::borderEnables()
{
    return {QStringLiteral("OFF"), QStringLiteral("ON")};
}

QStringList PipChoices::borderColours()
{
    return {QStringLiteral("White"), QStringLiteral("Red"), QStringLiteral("Blue"), QStringLiteral("Green")};
}

namespace {

// A spin box asks for a new layout pass after every setRange, changed or not.
void narrow(QSpinBox *spin, int top)
{
    if (spin->minimum() != 0 || spin->maximum() != top)
        spin->setRange(0, top);
}

} // namespace

void PipChoices::applySizeRanges(int size, QSpinBox *hPosition, QSpinBox *vPosition)
{
    if (!DirectCodes::isPipSize(size))
        return;
    narrow(hPosition, DirectCodes::pipSizes[size].hRange);
    narrow(vPosition, DirectCodes::pipSizes[size].vRange);
}
