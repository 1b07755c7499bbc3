#pragma once
// Counts the events of one type each watched widget gets while installed.

#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

class QWidget;

class EventCounter : public QObject
{
public:
    EventCounter(const QList<QWidget *> &widgets, QEvent::Type type);
    int count(QObject *o) const { return counts.value(o); }
    // "class name: count" of every widget that got any.
    QStringList counted() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const QEvent::Type type;
    QHash<QObject *, int> counts;
};
