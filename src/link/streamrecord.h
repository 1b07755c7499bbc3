#pragma once
// The settings of one stream slot as the switcher stores them: carried by the
// stream-settings commands (0x67) and by the stream-slot reply (0x6A).

#include <cstdint>

struct StreamRecord
{
    static constexpr int NameCapacity = 16;
    static constexpr int UrlCapacity = 768;
    // Bytes on the wire: index, name length, name, URL length (2), URL.
    static constexpr int WireSize = 1 + 1 + NameCapacity + 2 + UrlCapacity;

    uint8_t slotIndex = 0;
    uint8_t nameLength = 0;              // 0 .. 16
    uint8_t name[NameCapacity] = {};     // zero-padded behind nameLength
    uint16_t urlLength = 0;              // 0 .. 768, sent low byte first
    uint8_t url[UrlCapacity] = {};       // zero-padded behind urlLength

    // Builds a record from raw bytes, cutting a name beyond 16 bytes and a
    // URL beyond 768 bytes so nothing is ever written past the fields.
    // A null pointer counts as no bytes.
    static StreamRecord fromBytes(uint8_t slotIndex, const char *name, int nameLength,
                                  const char *url, int urlLength);

    // Writes the record in wire order (WireSize bytes) to dest.
    void writeTo(uint8_t *dest) const;

    // Reads a record in wire order from src (WireSize bytes). Lengths above
    // the capacities are kept as sent; the bytes read stay within the fields.
    static StreamRecord readFrom(const uint8_t *src);
};
