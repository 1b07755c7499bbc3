#pragma once

#include "modalexpectation.h"

struct QMetaObject;

// While it lives, a dialog of the one class it names (not a subclass) may run
// modally: the test drives it and closes it itself, e.g.
//     ExpectedDialog expected(IPDialog::staticMetaObject);
// made right before the click that opens it.
class ExpectedDialog : public ModalExpectation
{
public:
    explicit ExpectedDialog(const QMetaObject &type) : type(type) {}

protected:
    bool claims(const QWidget *window) const override;

private:
    const QMetaObject &type;
};
