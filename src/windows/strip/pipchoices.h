#pragma once

#include <QStringList>

class QSpinBox;

// What the PIP controls of the strip dialogs' side panel and of the Culvar
// dialog offer: the combo items, whose positions are what goes out, and the
// position ranges each size leaves.
class PipChoices
{
public:
    static QStringList sizes();
    static QStringList borderEnables();
    static QStringList borderColours();

    // Narrows the position spins to the size's ranges, which pulls a position
    // that no longer fits down (and runs its slot). Any other index, such as
    // -1 for no size chosen, leaves them as they are.
    static void applySizeRanges(int size, QSpinBox *hPosition, QSpinBox *vPosition);
};
