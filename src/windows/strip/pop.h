#pragma once

#include "acceptedspinvalue.h"
#include "placementbox.h"

#include <memory>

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
    // put back.
    bool windowIsChosen(AcceptedSpinValue &position);

    QPushButton *sizeButton = nullptr;
    QPushButton *borderButton = nullptr;
    std::unique_ptr<AcceptedSpinValue> hAccepted;
    std::unique_ptr<AcceptedSpinValue> vAccepted;
    bool m_windowToggle = false;
    bool windowChosen = false;
    bool borderOn = false;
};
