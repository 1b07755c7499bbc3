#pragma once
// The transition lever (T-bar) of the hub windows, the direct-link windows and
// the strip dialogs, in plain C++: which (direction, position) commands a
// value change sends,
// when the program and preview highlights change places, and what the AUTO
// face shows. The lever runs in strokes: up from the bottom to the top, then
// down again; each end swaps the highlights once per stroke.

#include <cstdint>
#include <vector>

class LeverStroke
{
public:
    // The top of the lever's travel: its slider runs 0 .. travelTop.
    static constexpr int travelTop = 127;
    // The position a command carries, and the device's lever reply reports,
    // once the lever reached the end of its stroke.
    static constexpr uint8_t endMark = 128;

    enum class Kind {
        // Up sends (1, value), down (0, top - value); an end sends the mark
        // 128, and the bottom restarts the up stroke with (1, 0).
        EndMarks,
        // As EndMarks, and the top, which is tested before the stroke, also
        // opens the down stroke with (0, 0).
        EndMarksDownStart,
        // Directions the other way round and no marks: up sends (0, value),
        // down (1, top - value); the down stroke ends one short of the bottom,
        // or wherever below that it lands.
        Reversed,
        // The hub's lever: up sends (0, value), down (1, top - value); each
        // stroke opens with position 1 (unless its first value is 1) and
        // ends with the mark 128 in its own direction; the top is tested
        // before the stroke.
        Opened,
    };

    struct Command
    {
        uint8_t direction;
        uint8_t position;
        bool operator==(const Command &other) const
        {
            return direction == other.direction && position == other.position;
        }
    };

    enum class Face { Unchanged, Lit, Idle };

    // What one value change asks for.
    struct Step
    {
        std::vector<Command> commands; // in send order
        bool swap = false;             // exchange the program and preview highlights
        Face autoFace = Face::Unchanged;
        bool downStroke = false;       // the value was taken as part of a down stroke
    };

    // sharedAtEnd: the "lever stood at an end at its last change" flag, kept
    // per window class and shared by its windows; without one the AUTO face
    // follows every value.
    explicit LeverStroke(Kind kind, bool *sharedAtEnd = nullptr);

    // A new lever value within minimum .. maximum. Nothing while an AUTO run
    // moves the lever.
    Step move(int value, int minimum, int maximum);

    // ---- the AUTO run of the EndMarks windows ---------------------------
    // Top of the run's travel for a transition rate 0..2: 40, 72 or 139.
    static int runTop(int rateIndex);
    bool running() const { return runActive; }
    void setRunning(bool on) { runActive = on; }
    // Moves position one step towards the end the stroke heads for; true once
    // it got there (the stroke then turns; the caller swaps the highlights).
    bool runStep(int &position, int top);

    // Opened: the device moved the lever (direction 0 up, 1 down) and it
    // now stands at value. One it left at an end is continued from that end,
    // away from it; one inside a stroke goes on in that stroke's direction,
    // and the hand's stroke on to the end it heads for ends it there.
    void followDevice(uint8_t direction, int value, int minimum, int maximum);

    bool downMode() const { return down; }
    bool swappedAtTop() const { return topSwapped; }
    bool swappedAtBottom() const { return bottomSwapped; }
    // Opened: the current up and down strokes sent their opening position.
    bool upOpened() const { return upStrokeOpened; }
    bool downOpened() const { return downStrokeOpened; }

private:
    Face autoFaceFor(int value, int minimum, int maximum);
    void moveUp(Step &step, int value, int maximum);
    void moveDown(Step &step, int value, int maximum);
    void moveOpened(Step &step, int value, int minimum, int maximum);
    void moveOpenedDown(Step &step, int value, int minimum, int maximum);
    // Record an arrival at that end; true when the highlights are due a swap.
    bool arriveAtTop();
    bool arriveAtBottom();
    // The state after a stroke ended at that end.
    void endedAtTop();
    void endedAtBottom();

    Kind kind;
    bool *atEnd;
    bool down = false;
    bool topSwapped = false;
    bool bottomSwapped = false;
    bool runActive = false;
    bool upStrokeOpened = false;
    bool downStrokeOpened = false;
};
