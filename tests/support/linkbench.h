#pragma once
// A command link aimed at the test switcher on 127.0.0.2:7000 (address
// bytes A5 FF), for the panels and strips that send through the link of the
// window holding them. A test class takes it as a base: init() opens it
// before building the widget under test, cleanup() closes it after deleting
// that widget, so every test starts with a fresh switcher and link.

#include "testswitcher.h"

#include <QString>
#include <QStringList>

class Estrin_workdata;

class LinkBench
{
public:
    LinkBench() = default;
    ~LinkBench();
    LinkBench(const LinkBench &) = delete;
    LinkBench &operator=(const LinkBench &) = delete;

    // Code and parameters of every frame the switcher got, in hex ("A3 01").
    static QStringList received(const TestSwitcher &switcher);
    // Sends a marker frame (F8, which no strip or strip dialog sends) through
    // the sender's link and returns, as received() does, what the switcher
    // got before it; the switcher is cleared for the next look.
    QStringList receivedBeforeMarker(Estrin_workdata *sender);
    // As received(), once all that was sent so far has arrived (by a marker
    // the switcher sends itself); the switcher is not cleared.
    QStringList settledFrames();

protected:
    // False when the switcher could not bind its port (linkError says why).
    bool openLink();
    // The switcher alone, for a dialog that opens a link of its own.
    bool openSwitcher();
    QString linkError() const;
    void closeLink();

    TestSwitcher *switcher = nullptr;
    Estrin_workdata *link = nullptr;
};
