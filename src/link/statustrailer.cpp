/*
 * Splits the packed status bytes into separate fields by shift and mask: b4 0x93, for instance,
 * gives rtmpRate 9 and videoQuality 3.
 */
#include "statustrailer.h"

StatusTrailer StatusTrailer::fromBytes(uint8_t b0, uint8_t b1, uint8_t b2,
                                       uint8_t b3, uint8_t b4)
{
    StatusTrailer t;
    t.rec = (b0 >> 1) & 1;
    t.recordState = (b0 >> 3) & 3;
    t.stream = (b1 >> 2) & 1;
    t.slotIndex = b3 & 7;
    t.rtmpRate = b4 >> 4;
    t.videoQuality = b4 & 15;
    t.encoding = (b3 >> 4) & 3;
    t.storage = (b1 >> 3) & 3;
    t.b0 = b0;
    t.b1 = b1;
    t.b2 = b2;
    return t;
}
