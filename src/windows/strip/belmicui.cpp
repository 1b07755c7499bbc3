/*
 * Gives StripDialog the shared T-bar flag and a function that builds the two centre strips, and
 * emits the return signal.
 */
#include "belmicui.h"

#include "middle_widget.h"
#include "upper_widget.h"

bool BelmicUI::tbarAtEnd = true;

BelmicUI::BelmicUI(QWidget *parent)
    : StripDialog(parent, &tbarAtEnd, [](QWidget *column, Estrin_workdata *link) {
          return CentreStrips{new Upper_Widget(column, link), new Middle_widget(column, link)};
      })
{
}

void BelmicUI::emitReturn()
{
    emit m_on_Singnals_returnloginwin();
}
