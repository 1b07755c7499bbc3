#pragma once
// A device that reports a key's state more often than the key blinks: the
// faces the key shows meanwhile.

#include <QString>
#include <QStringList>
#include <functional>

// Runs repeat() every repeatMs for ms while events are handled, reads face()
// at every turn of the loop, and returns the faces in the order shown, each
// change once (the first entry is the face before the first repeat).
QStringList facesWhileRepeated(const std::function<void()> &repeat, const std::function<QString()> &face,
                               int ms = 3200, int repeatMs = 150);
// Whether faces are two faces in turn, changed at least four times: a blink
// that kept its beat through the repeats.
bool keptBlinking(const QStringList &faces);
