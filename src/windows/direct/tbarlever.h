#pragma once
// The T-bar of a direct-link window: the lever machine on a slider and a
// command link. Each value change sends its commands at once; the AUTO run
// moves the slider by itself and sends nothing.

#include "leverstroke.h"

class Estrin_workdata;
class QSlider;

class TbarLever
{
public:
    TbarLever(LeverStroke::Kind kind, bool *sharedAtEnd);

    // A new lever value: its commands leave through link in order; the step
    // says what the window shows.
    LeverStroke::Step move(Estrin_workdata *link, int value, int minimum, int maximum);

    // Runs the lever across its travel, one step per millisecond of waiting
    // (events are handled meanwhile), over a travel stretched to the rate's
    // run top, and leaves it at an end of the normal travel. The caller keeps
    // the window, and with it the slider, alive until this returns.
    void runAuto(QSlider *tbar, int rateIndex);

    bool running() const { return lever.running(); }
    const LeverStroke &stroke() const { return lever; }

private:
    LeverStroke lever;
};
