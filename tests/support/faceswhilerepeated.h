#pragma once
// A device that reports a key's state more often than the key blinks: the
// faces the key shows meanwhile.

#include <QString>
#include <QStringList>
#include <functional>

// The blink period a test gives the window before facesWhileRepeated(): the
// repeats come ten times a beat.
constexpr int repeatedBlinkMs = 100;

// Runs repeat() every tenth of repeatedBlinkMs while events are handled and
// reads face() at every turn of the loop, until the face has changed four
// times (or ten seconds passed); returns the faces in the order shown,
// each change once (the first entry is the face before the first repeat).
// A blink that each repeat started anew would never tick: the repeats come
// sooner than its next tick.
QStringList facesWhileRepeated(const std::function<void()> &repeat, const std::function<QString()> &face);
// Whether faces are two faces in turn, changed at least four times: a blink
// that kept its beat through the repeats.
bool keptBlinking(const QStringList &faces);
