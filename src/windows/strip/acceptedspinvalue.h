#pragma once

class QSpinBox;

// The value a spin box last had accepted. A refused change is put back
// without running the spin's slots again, so the box never shows a value the
// device was not sent.
class AcceptedSpinValue
{
public:
    explicit AcceptedSpinValue(QSpinBox *spin);

    void accept();
    void putBack();

private:
    QSpinBox *spin;
    int value;
};
