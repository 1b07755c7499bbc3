#pragma once
// Widgets a window's tables name are looked up in its form by object name. A
// row naming a widget the form lacks is a slip in the table: a debug build
// stops there and says which name; a release build goes on without it.

#include <QObject>
#include <QString>

// What a debug build stops with: the form's class and the missing name.
QString missingFormChildText(const QObject *form, const QString &name);

template <typename T>
T *formChild(const QObject *form, const QString &name)
{
    T *child = form->findChild<T *>(name);
#ifndef NDEBUG
    if (!child)
        qFatal("%s", qPrintable(missingFormChildText(form, name)));
#endif
    return child;
}
