#pragma once
// The panel in the Hollin window's F1 sub-window: the device's IP address and
// six buttons that are disabled; none of them sends anything.

#include "flashkeypanel.h"

class Estrin_workdata;

namespace Ui {
class F1QWidget;
}

class F1QWidget : public FlashKeyPanel
{
    Q_OBJECT

public:
    // The panel keeps the host's link; none of its keys sends yet.
    F1QWidget(QWidget *parent, Estrin_workdata *link);
    ~F1QWidget() override;

    // Read by tests.
    Estrin_workdata *hostLink() const { return link; }

private:
    Ui::F1QWidget *ui;
    Estrin_workdata *link;
};
