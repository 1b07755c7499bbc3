#pragma once
// The code tables of the direct-link windows and strip dialogs: the device
// codes their status replies carry, the list positions their commands send,
// and the texts that show them. Output formats are the program-wide HD table.

#include "programwide.h"

#include <QString>
#include <cstdint>

class DirectCodes
{
public:
    // Position of code in the table; -1 when the table has no such code.
    static int position(const CodeTable &table, int code);

    // ---- audio sources ----------------------------------------------------
    // "IN1", "MIC_IN2", ...; a null text for a code without a source.
    static QString audioSourceText(int code);
    // Source codes in the order a window's CH buttons step through them.
    static const CodeTable hollinAudioSources; // 7, 3, 4, 5, 6, 8, 0
    static const CodeTable ivrelAudioSources;  // 3, 4, 8, 0

    // ---- output formats -----------------------------------------------------
    // Codes 7, 11, 9, 1, 3, 13, 5; a format goes out as its position.
    static const CodeTable &outputFormats();
    // "1080P60", ...; empty for a code outside the table.
    static QString formatText(int code);

    // ---- transitions --------------------------------------------------------
    // Transition kinds as the status reports them, and the ids of the MIX,
    // FADE and WIPE buttons.
    enum Transition { Mix = 1, Fade = 2, Wipe = 4 };

    // The wipe directions L, U, R, D in the order WIPE steps through them:
    // the button text and the transition type that is sent.
    struct WipeDirection
    {
        const char *text;
        uint8_t type;
    };
    static const WipeDirection wipeDirections[4];
    // The status value of each direction, per window family.
    static const CodeTable hollinWipeValues; // 0, 2, 4, 6
    static const CodeTable ivrelWipeValues;  // 0, 3, 1, 2

    // ---- PIP sizes ----------------------------------------------------------
    // S, M and L, with the device's position range at that size.
    struct PipSize
    {
        char letter;
        int hRange;
        int vRange;
    };
    static const PipSize pipSizes[3];
    static bool isPipSize(int size) { return size >= 0 && size < 3; }
};
