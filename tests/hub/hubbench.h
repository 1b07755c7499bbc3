#pragma once
// A hub aimed at the test switcher on 127.0.0.2:7000, with its heartbeat and
// watchdog timers stopped so that only the commands a test causes go out.

#include "testswitcher.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class onlyFun;

class HubBench
{
public:
    explicit HubBench(int modelId);
    ~HubBench();
    HubBench(const HubBench &) = delete;
    HubBench &operator=(const HubBench &) = delete;

    // A fresh hub for the model; program-wide tables back at their start.
    void rebuild(int modelId);

    onlyFun *hub() const { return m_hub; }
    // The hub's parent, standing in for its window; a test may delete it.
    QObject *owner() const { return m_owner; }
    TestSwitcher &switcher() { return m_switcher; }

    // Every frame the switcher received since the last call, as code and
    // parameters in hex ("80 03"), heartbeats left out. Sends a marker
    // command and waits for it, so the list is complete.
    QStringList received();

    // Code and parameters of one frame in hex.
    static QString describe(const QByteArray &frame);

private:
    void destroyHub();

    TestSwitcher m_switcher;
    QPointer<QObject> m_owner;
    onlyFun *m_hub = nullptr;
};
