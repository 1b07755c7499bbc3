#include "logcapture.h"

#include <QMutexLocker>

namespace {
// Message handlers are plain functions; this is the capture they report to.
LogCapture *current = nullptr;
}

LogCapture::LogCapture() : m_outer(current)
{
    current = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(m_previous);
    current = m_outer;
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&m_mutex);
    return m_lines;
}

bool LogCapture::contains(const QString &text) const
{
    return indexOf(text) >= 0;
}

QStringList LogCapture::linesContaining(const QString &text) const
{
    QMutexLocker lock(&m_mutex);
    QStringList found;
    for (const QString &line : m_lines) {
        if (line.contains(text))
            found << line;
    }
    return found;
}

int LogCapture::indexOf(const QString &text, int from) const
{
    QMutexLocker lock(&m_mutex);
    for (int i = qMax(0, from); i < m_lines.size(); ++i) {
        if (m_lines.at(i).contains(text))
            return i;
    }
    return -1;
}

void LogCapture::clear()
{
    QMutexLocker lock(&m_mutex);
    m_lines.clear();
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (current)
        current->deliver(type, context, message);
}

void LogCapture::deliver(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&m_mutex);
        m_lines.append(message);
    }
    // An enclosing capture sees the line too; the outermost one hands it to
    // the handler that was there before any capture.
    if (m_outer)
        m_outer->deliver(type, context, message);
    else if (m_previous)
        m_previous(type, context, message);
}
