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

} // namespace BenchStatus
