/*
 * Builds a hub on shortened timer periods and turns its signals into counters. Each watchdog
 * timeout raises one count; the exit and heartbeat-answer slots copy that count, so a test can
 * measure the distance between events in checks, not in time.
 */
#include "watchedhub.h"

#include "estrin_workdata.h"
#include "heartbeatwatchdog.h"
#include "onlyfun.h"
#include "programwide.h"
#include "testswitcher.h"

#include <QTimer>

WatchedHub::WatchedHub()
{
    currentModelId = modelId4KEdition;
    hub = new onlyFun(&owner);
    hub->watchdog->setIntervals(ms(HeartbeatWatchdog::HeartbeatMs), ms(HeartbeatWatchdog::WatchdogMs));
    hub->setDeviceInfo(QStringLiteral("127.0.0.2"), 0xA5, 0xFF, QStringLiteral("0.0.0.0"), 0, 0);
    // Connected before any test's own slot: a test's slot on a check sees it
    // counted.
    QObject::connect(hub->watchdogTimer, &QTimer::timeout, &owner, [this] { ++checkCount; });
    QObject::connect(hub, &onlyFun::ExitSignals, &owner, [this] {
        ++exitCount;
        checksAtExitCount = checkCount;
    });
    QObject::connect(hub->link, &Estrin_workdata::on_signals_heartData, &owner,
                     [this] { checksAtLastAnswerCount = checkCount; });
}

void WatchedHub::silenceAfterTheFirstAnswerRead(TestSwitcher &switcher)
{
    QObject::connect(hub->watchdogTimer, &QTimer::timeout, &owner, [this, &switcher] {
        // The constructor's slot was connected first and has already counted this check; until an
        // answer is read the value stays -1.
        if (checksAtLastAnswerCount >= 0)
            switcher.setAnswersHeartbeat(false);
    });
}
