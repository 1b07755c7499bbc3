#pragma once
// The recording, streaming and storage state and the current stream
// settings, decoded from the five trailer bytes of a full-status reply.

#include <cstdint>

struct StatusTrailer
{
    uint8_t rec = 0;           // b0 bit 1: recording on
    uint8_t recordState = 0;   // b0 bits 3-4: 2 paused
    uint8_t stream = 0;        // b1 bit 2: streaming on
    uint8_t storage = 0;       // b1 bits 3-4: 0 Micro SD Card, 1 USB, 2 HARD
    uint8_t slotIndex = 0;     // b3 bits 0-2: stream slot 0 .. 7
    uint8_t encoding = 0;      // b3 bits 4-5: 0 CBR, 1 VBR
    uint8_t videoQuality = 0;  // b4 bits 0-3: 0 Low .. 3 Uitra High
    uint8_t rtmpRate = 0;      // b4 bits 4-7: 0 .. 9 for 1 .. 10 Mbps
    // The first three bytes as sent, for the strip dialogs, whose setters
    // decode them by their own rules.
    uint8_t b0 = 0;
    uint8_t b1 = 0;
    uint8_t b2 = 0;

    static StatusTrailer fromBytes(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3, uint8_t b4);

    // Pause shows only while recording with record state 2.
    bool isPaused() const { return rec == 1 && recordState == 2; }
};
