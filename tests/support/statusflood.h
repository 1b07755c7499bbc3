#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QThread>
#include <QVector>
#include <atomic>

// Sends the given datagrams in turn, `perSecond` a second for `seconds`, from
// `from` (the switcher's address) to port 7000 of `to`. It runs on a thread of
// its own so that a window that stalls its event loop cannot slow the flood.
// Going, it ends the flood first, so a test that fails half-way is not cut
// short by a thread still running.
class StatusFlood : public QThread
{
public:
    StatusFlood(QVector<QByteArray> datagrams, const QHostAddress &from, const QHostAddress &to,
                int perSecond, double seconds);
    ~StatusFlood() override;

    int sent() const { return m_sent.load(); }

protected:
    void run() override;

private:
    const QVector<QByteArray> m_datagrams;
    const QHostAddress m_from;
    const QHostAddress m_to;
    const int m_perSecond;
    const double m_seconds;
    std::atomic<int> m_sent{0};
};
