/*
 * Installs itself as event filter on each widget and tallies matching events by receiver, before
 * the widget handles them.
 */
#include "eventcounter.h"

#include <QWidget>

EventCounter::EventCounter(const QList<QWidget *> &widgets, QEvent::Type type)
    : type(type)
{
    for (QWidget *w : widgets)
        w->installEventFilter(this);
}

QStringList EventCounter::counted() const
{
    QStringList lines;
    // The keys are dereferenced here, so counted widgets must still exist; the hash gives the
    // lines no fixed order.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        lines << QStringLiteral("%1 %2: %3")
                     .arg(QLatin1String(it.key()->metaObject()->className()), it.key()->objectName())
                     .arg(it.value());
    return lines;
}

bool EventCounter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == type)
        ++counts[watched];
    return QObject::eventFilter(watched, event);
}
