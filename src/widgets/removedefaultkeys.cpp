/*
 * Turns autoDefault off for the dialog's push buttons, nested ones included; buttons created after
 * the call are not covered.
 */
#include "removedefaultkeys.h"

#include <QPushButton>

void removeDefaultKeys(QWidget *dialog)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        button->setAutoDefault(false);
}
