#pragma once
// The BelmicUI strip dialog: the strip frame with Upper_Widget and
// Middle_widget.

#include "stripdialog.h"

class BelmicUI : public StripDialog
{
    Q_OBJECT

public:
    explicit BelmicUI(QWidget *parent = nullptr);

    // The T-bar stood at one of its ends at its last change; one flag for all
    // BelmicUI dialogs.
    static bool tbarAtEnd;

signals:
    // Back to the device list: the upper strip's return key.
    void m_on_Singnals_returnloginwin();

protected:
    void emitReturn() override;
};
