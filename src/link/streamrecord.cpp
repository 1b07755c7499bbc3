/*
 * Converts a stream slot's settings between loose buffers, the fixed-size record and its wire
 * layout. fromBytes clamps the lengths while readFrom takes them as sent, so a record that was
 * read needs a pass through fromBytes to bring its lengths within the fields.
 */
#include "streamrecord.h"

#include <algorithm>
#include <cstring>

StreamRecord StreamRecord::fromBytes(uint8_t slotIndex, const char *name, int nameLength,
                                     const char *url, int urlLength)
{
    StreamRecord record;
    record.slotIndex = slotIndex;
    // A negative length becomes 0 here; cast to size_t it would be a huge memcpy count.
    const int nameBytes = name ? std::clamp(nameLength, 0, NameCapacity) : 0;
    const int urlBytes = url ? std::clamp(urlLength, 0, UrlCapacity) : 0;
    record.nameLength = uint8_t(nameBytes);
    record.urlLength = uint16_t(urlBytes);
    if (nameBytes > 0)
        std::memcpy(record.name, name, size_t(nameBytes));
    if (urlBytes > 0)
        std::memcpy(record.url, url, size_t(urlBytes));
    return record;
}

void StreamRecord::writeTo(uint8_t *dest) const
{
    dest[0] = slotIndex;
    dest[1] = nameLength;
    // The name goes out at full capacity, so the URL length stays at bytes 18 and 19 whatever
    // nameLength is.
    std::memcpy(dest + 2, name, NameCapacity);
    dest[2 + NameCapacity] = uint8_t(urlLength & 0xFF);
    dest[3 + NameCapacity] = uint8_t(urlLength >> 8);
    std::memcpy(dest + 4 + NameCapacity, url, UrlCapacity);
}

StreamRecord StreamRecord::readFrom(const uint8_t *src)
{
    StreamRecord record;
    record.slotIndex = src[0];
    record.nameLength = src[1];
    std::memcpy(record.name, src + 2, NameCapacity);
    record.urlLength = uint16_t(src[2 + NameCapacity] | (src[3 + NameCapacity] << 8));
    std::memcpy(record.url, src + 4 + NameCapacity, UrlCapacity);
    return record;
}
