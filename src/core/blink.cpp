#include "blink.h"

void Blink::start()
{
    if (!blinkTimer->isActive())
        blinkTimer->start(period);
}

void Blink::setPeriod(int ms)
{
    period = ms;
    if (blinkTimer->isActive())
        blinkTimer->start(period);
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
