/*
 * Compares the sheets as plain text, so even a difference in spacing sets the sheet again.
 */
#include "restyle.h"

#include <QString>
#include <QWidget>

bool restyle(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() == sheet)
        return false;
    widget->setStyleSheet(sheet);
    return true;
}
