#pragma once
// Keeps the echo guard raised for the lifetime of the scope.
//
// Readers run nested inside the feedback waits of other readers, so the guard
// is a depth count: an inner reader that finishes must not reopen the gate
// while the outer one is still moving widgets.
//
//   void Kestiv::getDate(QByteArray by) {
//       EchoGuardScope guard;
//       ... widget updates that reach guarded hub members ...
//   }

#include "programwide.h"

class EchoGuardScope
{
public:
    EchoGuardScope() { ++sendSuppressed; }
    ~EchoGuardScope() { --sendSuppressed; }

    EchoGuardScope(const EchoGuardScope &) = delete;
    EchoGuardScope &operator=(const EchoGuardScope &) = delete;
};
