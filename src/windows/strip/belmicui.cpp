#include "belmicui.h"

#include "middle_widget.h"
#include "upper_widget.h"

bool BelmicUI::tbarAtEnd = true;

BelmicUI::BelmicUI(QWidget *parent)
    : StripDialog(parent, &tbarAtEnd, [](QWidget *dialog, Estrin_workdata *link) {
          return CentreStrips{new Upper_Widget(dialog, link), new Middle_widget(dialog, link)};
      })
{
}

void BelmicUI::emitReturn()
{
    emit m_on_Singnals_returnloginwin();
}
