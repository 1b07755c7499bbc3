#pragma once
// One record of the discovery table: 48 bytes, fields without gaps.

#include <QString>
#include <cstdint>

#pragma pack(push, 1)
struct SWITCHER_INFO
{
    static constexpr int NameCapacity = 32;

    uint32_t ipv4;            // sender, first octet in the most significant byte
    uint8_t addressByte1;     // reply byte 4
    uint8_t addressByte2;     // reply byte 5
    char name[NameCapacity];  // device name, NUL-padded, not always terminated
    uint8_t modelId;          // reply byte 14
    uint8_t tailBytes[3];     // the three reply bytes ahead of the checksum
    uint32_t secondIpv4;      // second board; discovery leaves it 0
    uint8_t secondByte1;
    uint8_t secondByte2;

    // The name as text, never read beyond its 32 bytes.
    QString nameText() const;
    // Dotted text of ipv4 and of secondIpv4 ("0.0.0.0" when unset).
    QString ipText() const;
    QString secondIpText() const;
};
#pragma pack(pop)

static_assert(sizeof(SWITCHER_INFO) == 48, "a device record is 48 bytes");
