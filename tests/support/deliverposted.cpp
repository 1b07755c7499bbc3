/*
 * Handles pending events first, then the deferred deletions, which processEvents() leaves queued.
 */
#include "deliverposted.h"

#include <QCoreApplication>
#include <QEvent>

void deliverPosted()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
