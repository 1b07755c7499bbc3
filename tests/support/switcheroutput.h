#pragma once

#include "printedframe.h"

#include <QByteArray>

class QProcess;

// Reads what a kx-test-switcher process says, in the order it says it, while
// the event loop keeps running for the code under test.
class SwitcherOutput
{
public:
    explicit SwitcherOutput(QProcess *switcher);

    // The waits end as soon as what they wait for comes; their timeouts only
    // bound a failure, long enough for two programs to start on a machine
    // whose every CPU is busy.
    // Until the switcher reports that it listens; false on timeout.
    bool waitUntilListening(int timeoutMs = 60000);
    // Drops every frame printed so far.
    void skipPrinted();
    // Takes frames until one with the code comes; false on timeout.
    bool waitForCode(quint8 code, PrintedFrame *found, int timeoutMs = 60000);

private:
    bool takeUntil(quint8 code, PrintedFrame *found);

    QProcess *switcher;
    QByteArray pending;
};
