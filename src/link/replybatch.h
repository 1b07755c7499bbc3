#pragma once
// The replies of one batch of the command socket's reading, in arrival
// order. A full status carries the switcher's whole state, so one that a
// later full status of the same batch supersedes is left out, and however
// fast statuses come, a batch passes on one of each status kind, the newest.
// Every other reply is passed on, each at its place in the order, so a
// heartbeat reply never waits behind stale statuses.
//
// Leaving the older one out changes nothing an operator sees only where
// every field of the newer one holds a value its reader knows. A reader
// ignores an unknown value and keeps what the last known one set: where the
// newer status holds one, what shows is the older status's value had the
// older one been applied, and the value from before it once it is left out.

#include <QByteArray>
#include <QVector>

class ReplyBatch
{
public:
    // Which later replies of the same read supersede a reply: each status
    // kind only its own, so neither hides the other.
    enum class Kind {
        Other,          // never superseded
        FullStatus,     // bytes 16 and 17 = 0x0A 0x00
        // Emitted as a full status too, with another byte 17: the hub
        // windows' readers ignore it, the direct windows' apply it.
        UnmarkedStatus,
    };

    // reply: not empty (the link passes on nothing under 20 bytes).
    void add(const QByteArray &reply, Kind kind);
    // The replies not superseded, in arrival order.
    QVector<QByteArray> toPassOn() const;

private:
    // A superseded reply is left here empty, so the order needs no search.
    QVector<QByteArray> replies;
    // Index in replies of the newest FullStatus and UnmarkedStatus; -1: none.
    int newest[2] = {-1, -1};
};
