#pragma once

#include "placementbox.h"

// The Culvar dialog's PIP box: size, position and border of the
// picture-in-picture window. Every change is sent at once; a size narrows
// the position ranges, and a position that no longer fits goes out clamped
// before the size.
class PIP : public PlacementBox
{
    Q_OBJECT

public:
    PIP(QWidget *parent, Estrin_workdata *link);

private slots:
    void setSpboxHPosition(int value);
    void setSpboxVPosition(int value);
    void setCoboxSize(int index);
    void setCoboxBorder_Enable(int index);
    void setSpboxBorder_Width(int value);
    void setCoboxBorder_Color(int index);

private:
    QComboBox *sizeCombo = nullptr;
    QComboBox *borderEnableCombo = nullptr;
};
