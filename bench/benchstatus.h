#pragma once

#include <QByteArray>
#include <QVector>

// The full statuses the status benchmarks apply, built field by field.
namespace BenchStatus {

// One status with every field the benchmarks vary at its first value.
QByteArray steady();

// Two statuses that differ in PGM, PVW, AFV/MIX, the three faders, the
// transition type (MIX, FADE), PIP and the rate, so each reply applied after the other
// changes all of them.
QVector<QByteArray> alternating();

// `count` statuses, each with every field a window applies drawn at random
// from its range (the same draw in every run) and its own position in bytes
// 121 to 124, which no reader uses: no two are alike.
QVector<QByteArray> random(int count);

} // namespace BenchStatus
