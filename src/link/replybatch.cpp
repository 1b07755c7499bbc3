/*
 * Collects replies in arrival order and blanks a status when a newer one of its kind arrives.
 */
#include "replybatch.h"

void ReplyBatch::add(const QByteArray &reply, Kind kind)
{
    if (kind != Kind::Other) {
        int &latest = newest[kind == Kind::FullStatus ? 0 : 1];
        // Emptied, not removed, so the other kind's index stays right.
        if (latest >= 0)
            replies[latest].clear();
        latest = replies.size();
    }
    replies.append(reply);
}

QVector<QByteArray> ReplyBatch::toPassOn() const
{
    QVector<QByteArray> passed;
    passed.reserve(replies.size());
    for (const QByteArray &reply : replies) {
        if (!reply.isEmpty())
            passed.append(reply);
    }
    return passed;
}
