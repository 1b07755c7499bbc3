/*
 * Swallows the watched object's deleteLater event while at least one Scope is open, and asks for
 * the deletion again when the last one closes. A direct delete is not held back.
 */
#include "deletiondeferral.h"

#include <QEvent>

DeletionDeferral::DeletionDeferral(QObject *watched)
    : QObject(watched), watched(watched)
{
    watched->installEventFilter(this);
}

bool DeletionDeferral::eventFilter(QObject *object, QEvent *event)
{
    if (object == watched && event->type() == QEvent::DeferredDelete && depth > 0) {
        deletionPending = true;
        return true;
    }
    return QObject::eventFilter(object, event);
}

DeletionDeferral::Scope::Scope(DeletionDeferral &deferral)
    : deferral(deferral)
{
    ++deferral.depth;
}

DeletionDeferral::Scope::~Scope()
{
    // With two nested scopes, closing the inner one takes depth from 2 to 1 and does nothing.
    // Several held requests end in one deleteLater.
    if (--deferral.depth == 0 && deferral.deletionPending) {
        deferral.deletionPending = false;
        deferral.watched->deleteLater();
    }
}
