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

void PipChoices::applySizeRanges(int size, QSpinBox *hPosition, QSpinBox *vPosition)
{
    if (!DirectCodes::isPipSize(size))
        return;
    hPosition->setRange(0, DirectCodes::pipSizes[size].hRange);
    vPosition->setRange(0, DirectCodes::pipSizes[size].vRange);
}
