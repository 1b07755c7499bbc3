#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QThread>
#include <QVector>
#include <atomic>

// A stranger's junk sent faster than a QUdpSocket sends it: the datagrams in
// turn from `from` to port 7000 of `to`, in batches of one system call each,
// `perSecond` a second (0: as fast as one sender can), on a thread of its
// own that takes no share of a processor the benchmark is pinned to. Going,
// it stops first.
class JunkBlast : public QThread
{
public:
    JunkBlast(QVector<QByteArray> datagrams, const QHostAddress &from, const QHostAddress &to,
              int perSecond);
    ~JunkBlast() override;

    qint64 sent() const { return m_sent.load(); }

protected:
    void run() override;

private:
    const QVector<QByteArray> m_datagrams;
    const QHostAddress m_from;
    const QHostAddress m_to;
    const int m_perSecond;
    std::atomic<qint64> m_sent{0};
};
