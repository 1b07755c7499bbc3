#pragma once

#include "placementbox.h"

// The Culvar dialog's POP box: which of the two POP windows, its position
// and its border. Positions go out only once a window was chosen; the
// window and border keys alternate with every click.
class POP : public PlacementBox
{
    Q_OBJECT

public:
    POP(QWidget *parent, Estrin_workdata *link);
    ~POP() override;

    bool windowToggle() const { return m_windowToggle; }

private slots:
    void setlwindowindex();
    void setSpboxHPosition(int value);
    void setSpboxVPosition(int value);
    void setbtnBorder_Enable();
    void setSpboxBorder_Width(int value);
    void setCoboxBorder_Color(int index);

private:
    // A position before any window was chosen is refused: warned about and
    // not sent; the spin keeps it.
    bool windowIsChosen();

    QPushButton *sizeButton = nullptr;
    QPushButton *borderButton = nullptr;
    bool m_windowToggle = false;
    bool windowChosen = false;
    bool borderOn = false;
};
