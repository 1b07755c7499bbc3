/*
 * Controls a key's blink timer and phase, which only nextFace() flips.
 */
#include "blink.h"

void Blink::start()
{
    // Restarting a running timer would postpone its tick.
    if (!blinkTimer->isActive())
        blinkTimer->start();
}

void Blink::setPeriod(int ms)
{
    blinkTimer->setInterval(ms);
}

void Blink::stop()
{
    blinkTimer->stop();
}

bool Blink::isRunning() const
{
    return blinkTimer->isActive();
}

bool Blink::nextFace()
{
    const bool lit = litNext;
    litNext = !litNext;
    return lit;
}
