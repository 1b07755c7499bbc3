#include "expecteddialog.h"

#include <QWidget>

bool ExpectedDialog::claims(const QWidget *window) const
{
    return window->metaObject() == &type;
}
