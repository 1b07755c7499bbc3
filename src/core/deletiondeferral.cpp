#include "deletiondeferral.h"

#include <QCoreApplication>
#include <QEvent>

DeletionDeferral::DeletionDeferral(QObject *watched)
    : QObject(watched), watched(watched)
{
    watched->installEventFilter(this);
}

DeletionDeferral *DeletionDeferral::nearest(QObject *object)
{
    // A deferral is born a child of the object it watches.
    for (; object; object = object->parent()) {
        if (auto *deferral = object->findChild<DeletionDeferral *>(QString(), Qt::FindDirectChildrenOnly))
            return deferral;
    }
    return nullptr;
}

bool DeletionDeferral::eventFilter(QObject *object, QEvent *event)
{
    if (object == watched && event->type() == QEvent::DeferredDelete && depth > 0) {
        pending = true;
        return true;
    }
    return QObject::eventFilter(object, event);
}

bool DeletionDeferral::deletionPending()
{
    // A close handled in the last turn of a wait has posted its deletion, and
    // the loop ended before delivering it; delivered now, while a scope is
    // open, it is taken back here like any other.
    if (depth > 0 && !pending)
        QCoreApplication::sendPostedEvents(watched, QEvent::DeferredDelete);
    return pending;
}

void DeletionDeferral::carryOutDeletion()
{
    // Asking the window for deleteLater() a second time is not enough: Qt
    // drops a deferred deletion for an object that asked for one before
    // whenever that object has other events queued, which it has after a
    // redraw in the wait, and the window would stay. A fresh object's
    // deferred deletion is never dropped and is carried out at the same
    // point of the event loop; the window goes with it.
    auto *token = new QObject;
    connect(token, &QObject::destroyed, this, [this] {
        if (depth > 0)
            pending = true; // a new scope opened meanwhile: it carries it out
        else
            delete watched;
    });
    token->deleteLater();
}

DeletionDeferral::Scope::Scope(DeletionDeferral &deferral)
    : deferral(&deferral)
{
    ++deferral.depth;
}

DeletionDeferral::Scope::~Scope()
{
    if (!deferral)
        return;
    if (--deferral->depth == 0 && deferral->pending) {
        deferral->pending = false;
        deferral->carryOutDeletion();
    }
}
