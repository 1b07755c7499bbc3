#pragma once
// The DravonUI strip dialog: the strip frame with Dravon_Upper_Widget and
// Dravon_Middle_widget; its status reader also shows the recording,
// streaming and F8 state from the status trailer.

#include "stripdialog.h"

class Dravon_Upper_Widget;

class DravonUI : public StripDialog
{
    Q_OBJECT

public:
    explicit DravonUI(QWidget *parent = nullptr);

    // The T-bar stood at one of its ends at its last change; one flag for all
    // DravonUI dialogs.
    static bool tbarAtEnd;

signals:
    // Back to the device list: the upper strip's return key.
    void ExitSignals();

protected:
    void emitReturn() override;
    void applyOwnFields(const StatusFrame &status) override;
    void statusApplied(const StatusFrame &status) override;

private:
    Dravon_Upper_Widget *dravonUpper() const;
};
