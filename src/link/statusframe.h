#pragma once
// The 1066-byte status block made from a full-status reply: the datagram's
// bytes at their own offsets, zero beyond its end. Readers query fields by
// name; 16-bit fields come high byte first.

#include "statustrailer.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class StatusFrame
{
public:
    static constexpr int BlockSize = 1066;
    static constexpr int TrailerSize = 5;

    StatusFrame();
    explicit StatusFrame(const QByteArray &datagram);

    // Byte 16 = 0x0A and byte 17 = 0x00.
    bool isFullStatus() const;
    // Byte 16: which kind of reply the block holds.
    uint8_t replyCode() const { return byte(16); }

    int datagramSize() const { return received; }
    // The datagram as received, in the frame log's hexadecimal, for the
    // readers that dump what they took.
    QString datagramHex() const;
    // The frame's own length, bytes 2 and 3, low byte first.
    uint16_t frameLength() const;

    // The trailer at L-8 .. L-4, only when all five bytes lie inside the
    // block (8 <= L <= 1069).
    std::optional<StatusTrailer> trailer() const;
    // The trailer only when the frame's own length also lies within the
    // datagram (8 <= L <= datagramSize()): no byte of it past what was sent.
    std::optional<StatusTrailer> sentTrailer() const;

    uint8_t pgm() const { return byte(18); }
    uint8_t pvw() const { return byte(19); }
    uint8_t afvMix() const { return byte(20); }            // 0 AFV, 1 MIX
    uint8_t ch1On() const { return byte(21); }
    uint8_t ch1Source() const { return byte(22); }         // device source code
    uint8_t ch1Level() const { return byte(23); }
    uint8_t ch2On() const { return byte(24); }
    uint8_t ch2Source() const { return byte(25); }
    uint8_t ch2Level() const { return byte(26); }
    uint8_t masterOn() const { return byte(27); }
    uint8_t masterLevel() const { return byte(28); }
    uint8_t transitionType() const { return byte(29); }    // 1 MIX, 2 FADE, 4/8 effect
    uint8_t transitionPattern() const { return byte(30); }
    // Effect groups 1 .. 10: the group's selected effect number plus one;
    // 0 for a group outside 1 .. 10.
    uint8_t effectGroup(int group) const;
    uint8_t ftb() const { return byte(41); }
    uint8_t pipOn() const { return byte(42); }
    uint8_t pipBorderEnable() const { return byte(43); }
    uint8_t pipBorderColor() const { return byte(44); }
    uint8_t pipBorderWidth() const { return byte(45); }
    uint8_t pipSize() const { return byte(46); }
    uint16_t pipHPosition() const { return word(47); }
    uint16_t pipVPosition() const { return word(49); }
    uint8_t still() const { return byte(51); }
    uint8_t secondStill() const { return byte(51) >> 4; } // high four bits, one UHD model
    uint8_t transitionRate() const { return byte(52); }
    uint8_t outputFormat() const { return byte(53); }      // device format code
    uint8_t mute() const { return byte(56); }              // 0 off, 0xFF on
    uint8_t popOn() const { return byte(58); }
    uint8_t popWindow() const { return byte(59); }
    uint8_t popBorderEnable() const { return byte(60); }
    uint8_t popBorderColor() const { return byte(61); }
    uint8_t popBorderWidth() const { return byte(62); }
    uint8_t popSize() const { return byte(63); }
    uint16_t popHPosition() const { return word(64); }
    uint16_t popVPosition() const { return word(66); }
    uint8_t lumaKeyOn() const { return byte(68); }         // KEY1
    uint8_t chromaKeyOn() const { return byte(69); }       // KEY2
    uint8_t chromaKeyBackground() const { return byte(71); } // 0 Green, 1 Blue
    uint8_t lumaKeyLevel() const { return byte(72); }
    uint8_t chromaKeyLevelBlue() const { return byte(73); }
    uint8_t chromaKeyLevelGreen() const { return byte(74); }
    uint8_t patternOn() const { return byte(75); }         // KEY3
    uint8_t pattern() const { return byte(76); }
    uint8_t patternNumber() const { return byte(77); }
    uint16_t patternHPosition() const { return word(78); }
    uint16_t patternVPosition() const { return word(80); }
    uint16_t patternSize() const { return word(82); }
    uint16_t patternHStretch() const { return word(84); }
    uint16_t patternVStretch() const { return word(86); }
    uint8_t camMenuOn() const { return byte(88); }
    uint8_t camAddress() const { return byte(89); }
    uint8_t camBaud() const { return byte(90); }
    uint8_t camProtocol() const { return byte(91); }
    uint8_t camRotationSpeed() const { return byte(95); }
    uint8_t zoomKeyFunction() const { return byte(96); }   // 0 ZOOM, 1 FOCUS
    // GPI ports 1 .. 6; 0 for a port outside 1 .. 6.
    uint8_t gpiFunction(int port) const;
    uint8_t fanMode() const { return byte(103); }
    uint16_t fanSpeed() const { return word(104); }
    uint8_t audioDelay() const { return byte(106); }
    uint8_t lineGainCode() const { return byte(107); }     // gain / 3
    uint8_t micHpf() const { return byte(108); }
    uint8_t micVolumeCode() const { return byte(109); }    // volume + 18
    uint8_t hdrOn() const { return byte(110) & 1; }
    uint8_t hdrConfig() const { return byte(110) >> 1; }
    uint8_t ch3On() const { return byte(111); }
    uint8_t ch3Source() const { return byte(112); }
    uint8_t ch3Level() const { return byte(113); }
    uint8_t setPresetState() const { return byte(114); }
    uint8_t clearPresetState() const { return byte(115); }
    uint8_t gotoPresetState() const { return byte(116); }
    uint8_t camGroupOn() const { return byte(117); }
    uint8_t auxOn() const { return byte(118); }
    uint8_t auxSource() const { return byte(119); }
    uint8_t storageMedium() const { return byte(120); }    // 0 none, 1 USB, 2 SSD
    uint8_t f7KeyerPage() const { return byte(133); }      // 1 luma, 2 chroma

private:
    // Bytes by position are the link's own business: the decoders of the
    // replies that share this block read them, every other reader reads
    // the fields above by name.
    friend struct LeverReply;
    friend struct PopStateReply;
    friend struct VersionReply;
    friend class StreamBoardReply;

    // Byte at offset; 0 outside the block.
    uint8_t byte(int offset) const;
    // byte(offset) * 256 + byte(offset + 1).
    uint16_t word(int offset) const;
    // The lever reader writes its clamped position back into the block.
    void setByte(int offset, uint8_t value);

    std::array<uint8_t, BlockSize> block{};
    int received = 0;
};
