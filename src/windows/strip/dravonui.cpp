#include "dravonui.h"

#include "dravon_middle_widget.h"
#include "dravon_upper_widget.h"
#include "statusframe.h"

#include <QDebug>
#include <QLoggingCategory>

bool DravonUI::tbarAtEnd = true;

DravonUI::DravonUI(QWidget *parent)
    : StripDialog(parent, &tbarAtEnd, [](QWidget *column, Estrin_workdata *link) {
          return CentreStrips{new Dravon_Upper_Widget(column, link), new Dravon_Middle_widget(column, link)};
      })
{
}

Dravon_Upper_Widget *DravonUI::dravonUpper() const
{
    return static_cast<Dravon_Upper_Widget *>(upperStrip());
}

void DravonUI::emitReturn()
{
    emit ExitSignals();
}

// The trailer sits where the frame's own length puts it; a length that does
// not fit the datagram says nothing about recording or streaming, and reading
// fixed positions of a frame of another length would show some other field
// as their state.
void DravonUI::applyOwnFields(const StatusFrame &status)
{
    const std::optional<StatusTrailer> trailer = status.sentTrailer();
    if (!trailer)
        return;
    dravonUpper()->setRecFromDevice(trailer->b0);
    dravonUpper()->setStreamFromDevice(trailer->b1);
    dravonUpper()->setF8FromDevice(trailer->b2);
}

// The dump is written in the default category; its hexadecimal is made only
// when that category's debug messages are on.
void DravonUI::statusApplied(const StatusFrame &status)
{
    if (QLoggingCategory::defaultCategory()->isDebugEnabled())
        qDebug().noquote() << "data" << status.datagramHex();
}
