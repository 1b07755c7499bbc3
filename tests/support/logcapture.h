#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

// Collects every debug-log message while it lives and still passes each one
// on to the handler that was installed before it. Captures nest.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    bool contains(const QString &text) const;
    // The lines that contain the text, in their order.
    QStringList linesContaining(const QString &text) const;
    // Index of the first line at or after `from` that contains the text, or -1.
    int indexOf(const QString &text, int from = 0) const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);
    void deliver(QtMsgType type, const QMessageLogContext &context, const QString &message);

    mutable QMutex m_mutex;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
    LogCapture *m_outer = nullptr;
};
