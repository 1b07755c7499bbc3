#pragma once

class QSpinBox;

// The value a spin box last had accepted, or the one it was built with until
// a change is accepted. A refused change is put back to it without running
// the spin's slots again. A value put back was sent only when it had been
// accepted; the value the box was built with never was.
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
