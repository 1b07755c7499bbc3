#include "leverstroke.h"

#include <iterator>

namespace {
// Distance from the top at which a down stroke is over: the whole travel.
constexpr int markedStrokeLength = LeverStroke::travelTop;
constexpr int reversedStrokeLength = 125;
constexpr int runTops[] = {40, 72, 139};
} // namespace

LeverStroke::LeverStroke(Kind kind, bool *sharedAtEnd)
    : kind(kind), atEnd(sharedAtEnd)
{
}

LeverStroke::Step LeverStroke::move(int value, int minimum, int maximum)
{
    Step step;
    if (runActive)
        return step;
    step.autoFace = autoFaceFor(value, minimum, maximum);
    if (kind == Kind::Opened) {
        moveOpened(step, value, minimum, maximum);
        return step;
    }
    if (kind == Kind::EndMarks) {
        step.downStroke = down;
        if (down)
            moveDown(step, value, maximum);
        else
            moveUp(step, value, maximum);
        return step;
    }
    // The other kinds test the top before the stroke.
    if (value == maximum) {
        step.swap = arriveAtTop();
        down = true;
        if (kind == Kind::EndMarksDownStart)
            step.commands.push_back({1, endMark});
    }
    step.downStroke = down;
    if (down)
        moveDown(step, value, maximum);
    else
        step.commands.push_back({uint8_t(kind == Kind::Reversed ? 0 : 1), uint8_t(value)});
    return step;
}

LeverStroke::Face LeverStroke::autoFaceFor(int value, int minimum, int maximum)
{
    Face face = Face::Unchanged;
    if (!atEnd || *atEnd) {
        if (value < maximum || value > minimum)
            face = Face::Lit;
        if (atEnd)
            *atEnd = false;
    }
    if (value == maximum || value == minimum) {
        face = Face::Idle;
        if (atEnd)
            *atEnd = true;
    }
    return face;
}

void LeverStroke::moveUp(Step &step, int value, int maximum)
{
    if (value != maximum) {
        step.commands.push_back({1, uint8_t(value)});
        return;
    }
    step.swap = arriveAtTop();
    down = true;
    step.commands.push_back({1, endMark});
}

void LeverStroke::moveDown(Step &step, int value, int maximum)
{
    const int travelled = maximum - value;
    if (kind == Kind::Reversed) {
        step.commands.push_back({1, uint8_t(travelled)});
        // A jump past its end (a page step, a click in the groove) ends the
        // stroke too; otherwise the lever would stay in down mode at the
        // bottom and later up moves would go out inverted.
        if (travelled >= reversedStrokeLength) {
            step.swap = arriveAtBottom();
            down = false;
        }
        return;
    }
    if (travelled == markedStrokeLength) {
        step.swap = arriveAtBottom();
        down = false;
        step.commands.push_back({0, endMark});
        step.commands.push_back({1, 0});
        return;
    }
    step.commands.push_back({0, uint8_t(travelled)});
}

void LeverStroke::moveOpened(Step &step, int value, int minimum, int maximum)
{
    if (value == maximum && arriveAtTop()) {
        step.swap = true;
        down = true;
        downStrokeOpened = false;
        step.commands.push_back({0, endMark});
        return;
    }
    if (!upStrokeOpened) {
        if (value != 1)
            step.commands.push_back({0, 1});
        upStrokeOpened = true;
    }
    step.downStroke = down;
    if (down)
        moveOpenedDown(step, value, minimum, maximum);
    else if (value != maximum)
        step.commands.push_back({0, uint8_t(value)});
}

void LeverStroke::moveOpenedDown(Step &step, int value, int minimum, int maximum)
{
    if (value == minimum) {
        if (arriveAtBottom()) {
            step.swap = true;
            down = false;
            upStrokeOpened = false;
            step.commands.push_back({1, endMark});
        } else if (!downStrokeOpened) {
            step.commands.push_back({1, 1});
            downStrokeOpened = true;
        }
        return;
    }
    if (!downStrokeOpened) {
        if (value != 1)
            step.commands.push_back({1, 1});
        downStrokeOpened = true;
    }
    step.commands.push_back({1, uint8_t(maximum - value)});
}

void LeverStroke::followDevice(uint8_t direction, int value, int minimum, int maximum)
{
    if (direction > 1)
        return;
    // Where the lever stands tells which stroke the device ended: its end
    // reply (position 128) leaves the lever at the far end of that stroke,
    // and its start reply at the near end of the other.
    if (value == maximum) {
        endedAtTop();
        return;
    }
    if (value == minimum) {
        endedAtBottom();
        return;
    }
    // A stroke in progress has left the end it came from and not yet reached
    // the one it heads for: the hand's stroke on to that end marks it.
    down = direction == 1;
    topSwapped = down;
    bottomSwapped = !down;
    // A down stroke in progress goes on down: no up opener before it.
    if (down)
        upStrokeOpened = true;
}

void LeverStroke::endedAtTop()
{
    down = true;
    topSwapped = true;
    bottomSwapped = false;
    downStrokeOpened = false;
    // As after an up stroke of our own: the next movement opens the down
    // stroke, with no up opener before it.
    upStrokeOpened = true;
}

void LeverStroke::endedAtBottom()
{
    down = false;
    topSwapped = false;
    bottomSwapped = true;
    upStrokeOpened = false;
}

bool LeverStroke::arriveAtTop()
{
    if (topSwapped)
        return false;
    topSwapped = true;
    bottomSwapped = false;
    return true;
}

bool LeverStroke::arriveAtBottom()
{
    if (bottomSwapped)
        return false;
    bottomSwapped = true;
    topSwapped = false;
    return true;
}

int LeverStroke::runTop(int rateIndex)
{
    // The windows keep their rate within 0..2.
    return rateIndex >= 0 && rateIndex < int(std::size(runTops)) ? runTops[rateIndex] : runTops[0];
}

bool LeverStroke::runStep(int &position, int top)
{
    if (down) {
        if (--position > 0)
            return false;
        down = false;
        arriveAtBottom();
        return true;
    }
    if (++position < top)
        return false;
    down = true;
    arriveAtTop();
    return true;
}
