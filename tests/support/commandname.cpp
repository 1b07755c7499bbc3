/*
 * Turns the raw bytes of a command frame into a short text: the command's name and its parameter
 * values, such as "PIP H 1920". CommandName::of takes the code and the first address byte from the
 * frame, find looks the pair up in a constant table, and paramText writes the parameters in the
 * layout the table entry names. A frame with no code byte gives "runt", and a code the table does
 * not hold is shown in hex. Nothing is kept between calls.
 */
#include "commandname.h"

#include <QtGlobal>

namespace {

// Offsets count from the start of the frame: 16 header bytes, the code, then the parameters.
constexpr int codeOffset = 16;
constexpr int paramOffset = 17;
// 17 bytes stand before the parameters and 3 after them, so a frame of 22 bytes carries 2
// parameter bytes.
constexpr int envelopeSize = 20; // header, code, checksum, end byte
// Longer parameter lists are left out, and the name stands alone.
constexpr int maxShownParams = 3;
// Address bytes are compared as values from 0 to 255, so -1 cannot be mistaken for one.
constexpr int anyAddress = -1;

// How the parameter bytes read: each byte on its own, one 16-bit value (low
// byte first, as commands carry it), or an item byte and a 16-bit value.
enum class Params { Bytes, Word, ItemWord };

// One line of the table below. The entries are filled by position, so the order of these fields
// must stay as it is or the table must change with it.
struct Command
{
    int code;
    int address1; // first address byte, where one code serves two commands
    const char *name;
    Params params;
};

// Entries naming an address byte come before the entry of the same code for
// any other address.
const Command commands[] = {
    // Sources and transitions.
    {0x80, anyAddress, "PGM", Params::Bytes},
    {0x81, anyAddress, "PVW", Params::Bytes},
    {0x82, anyAddress, "T-bar", Params::Bytes},
    {0x83, anyAddress, "CUT", Params::Bytes},
    {0x84, anyAddress, "AUTO", Params::Bytes},
    {0x85, anyAddress, "FTB", Params::Bytes},
    {0xB1, anyAddress, "RATE", Params::Bytes},
    {0xCF, anyAddress, "STILL", Params::Bytes},
    {0x8F, anyAddress, "WIPE", Params::Bytes},
    {0x8D, anyAddress, "MIX", Params::Bytes},
    {0x8E, anyAddress, "FADE", Params::Bytes},
    {0x92, anyAddress, "effect", Params::Bytes},
    // Image layers.
    {0x86, anyAddress, "PIP", Params::Bytes},
    {0x9D, anyAddress, "PIP border", Params::Bytes},
    {0x9E, anyAddress, "PIP colour", Params::Bytes},
    {0x9F, anyAddress, "PIP width", Params::Bytes},
    {0xA0, anyAddress, "PIP H", Params::Word},
    {0xA1, anyAddress, "PIP V", Params::Word},
    {0xA2, anyAddress, "PIP size", Params::Bytes},
    {0xA7, anyAddress, "POP", Params::Bytes},
    {0xA8, anyAddress, "POP window", Params::Bytes},
    {0xA9, anyAddress, "POP border", Params::Bytes},
    {0xAA, anyAddress, "POP colour", Params::Bytes},
    {0xAB, anyAddress, "POP width", Params::Bytes},
    {0xAC, anyAddress, "POP H", Params::Word},
    {0xAD, anyAddress, "POP V", Params::Word},
    {0x8B, anyAddress, "LUMA", Params::Bytes},
    {0x8C, anyAddress, "CHROMA", Params::Bytes},
    {0x94, anyAddress, "luma level", Params::Bytes},
    {0x98, anyAddress, "chroma colour", Params::Bytes},
    {0x99, anyAddress, "chroma level", Params::Bytes},
    {0xDA, anyAddress, "PATTERN", Params::Bytes},
    {0xDB, anyAddress, "pattern", Params::ItemWord},
    {0x6B, anyAddress, "colour bar", Params::Bytes},
    // Audio.
    {0xB3, anyAddress, "audio channel", Params::Bytes},
    {0xB8, anyAddress, "fader", Params::Bytes},
    {0xB6, anyAddress, "AFV/MIX", Params::Bytes},
    {0xB9, anyAddress, "SRC1", Params::Bytes},
    {0xBA, anyAddress, "SRC2", Params::Bytes},
    {0xBB, anyAddress, "SRC3", Params::Bytes},
    {0xDC, anyAddress, "LINE", Params::Bytes},
    {0xDD, anyAddress, "MIC", Params::Bytes},
    {0xDE, anyAddress, "audio setting", Params::Bytes},
    {0xD6, anyAddress, "F3", Params::Bytes},
    // Camera control.
    {0xAF, anyAddress, "CAM", Params::Bytes},
    {0x76, anyAddress, "CAM GROUP", Params::Bytes},
    {0x70, anyAddress, "CAM menu", Params::Bytes},
    {0x71, anyAddress, "CAM setting", Params::Bytes},
    {0x75, anyAddress, "CAM direction", Params::Bytes},
    {0x7D, anyAddress, "CAM MENU", Params::Bytes},
    {0x72, anyAddress, "ZOOM+", Params::Bytes},
    {0x73, anyAddress, "ZOOM-", Params::Bytes},
    {0x77, anyAddress, "FOCUS+", Params::Bytes},
    {0x78, anyAddress, "FOCUS-", Params::Bytes},
    {0x79, anyAddress, "SET PRESET", Params::Bytes},
    {0x7A, anyAddress, "CLEAR PRESET", Params::Bytes},
    {0x7B, anyAddress, "GOTO PRESET", Params::Bytes},
    {0x7C, anyAddress, "number key", Params::Bytes},
    {0x7E, anyAddress, "NUMBER CAM", Params::Bytes},
    {0x7F, anyAddress, "NUMBER MON", Params::Bytes},
    {0xB5, anyAddress, "joystick", Params::Bytes},
    // Keys.
    {0xD9, anyAddress, "menu key", Params::Bytes},
    {0xD2, anyAddress, "F2", Params::Bytes},
    {0xD8, anyAddress, "F7", Params::Bytes},
    {0xD7, anyAddress, "F8", Params::Bytes},
    {0xC8, anyAddress, "AUX", Params::Bytes},
    // Network, streaming and recording. The stream-slot commands go with
    // first address byte 0xE0; the His board has address bytes of its own.
    {0x05, 0xA5, "set address", Params::Bytes},
    {0x05, anyAddress, "set His address", Params::Bytes},
    {0x24, anyAddress, "read His address", Params::Bytes},
    {0x23, anyAddress, "set His DNS", Params::Bytes},
    {0x67, 0xE0, "stream settings", Params::Bytes},
    {0x67, anyAddress, "His URL", Params::Bytes},
    {0x6A, 0xE0, "read stream slot", Params::Bytes},
    {0x6A, anyAddress, "read His URL", Params::Bytes},
    {0x6C, 0xE0, "stream slot", Params::Bytes},
    {0x31, anyAddress, "RTMP rate", Params::Bytes},
    {0x87, anyAddress, "STREAM", Params::Bytes},
    {0xB2, anyAddress, "REC", Params::Bytes},
    {0xC7, anyAddress, "PAUSE", Params::Bytes},
    {0x51, anyAddress, "PLAY/PAUSE", Params::Bytes},
    {0x52, anyAddress, "USB", Params::Bytes},
    {0x53, anyAddress, "SSD", Params::Bytes},
    {0x54, anyAddress, "PREV", Params::Bytes},
    {0x55, anyAddress, "NEXT", Params::Bytes},
    // Device settings.
    {0x6C, anyAddress, "fan mode", Params::Bytes},
    {0x6D, anyAddress, "fan speed", Params::Word},
    {0x6E, anyAddress, "GPI", Params::Bytes},
    {0xDF, anyAddress, "HDR", Params::Bytes},
    {0xE0, anyAddress, "HDR config", Params::Bytes},
    {0xA3, anyAddress, "output format", Params::Bytes},
    // Housekeeping and discovery.
    {0x06, anyAddress, "heartbeat", Params::Bytes},
    {0x0A, anyAddress, "status request", Params::Bytes},
    {0x49, anyAddress, "version request", Params::Bytes},
    {0x0B, anyAddress, "RESET", Params::Bytes},
    {0xFF, 0x81, "scan", Params::Bytes},
};

// The first matching entry wins, which is why the order of the table matters. Code 0x6C with
// address byte 0xE0 stops at "stream slot"; with another address it passes that entry and reaches
// "fan mode". Returns null when nothing fits, for instance for 0xFF with an address byte other
// than 0x81.
const Command *find(int code, int address1)
{
    for (const Command &command : commands) {
        if (command.code == code && (command.address1 == anyAddress || command.address1 == address1))
            return &command;
    }
    return nullptr;
}

// Reads two bytes, the low one first: 80 07 gives 0x80 | 0x07 << 8, which is 1920. The caller must
// make sure that offset + 1 lies inside the array.
int word(const QByteArray &params, int offset)
{
    // The casts matter where char is signed: without them 0x80 would be taken as -128 and spoil
    // the upper bits.
    return quint8(params.at(offset)) | quint8(params.at(offset + 1)) << 8;
}

// The layout applies only if the number of bytes fits it. The ItemWord bytes 01 80 07 become " 1
// 1920"; with one byte missing, the same command lists its bytes singly, so an odd length is still
// shown and never read past its end.
QByteArray paramText(Params layout, const QByteArray &params)
{
    QByteArray text;
    // Each value brings its own leading space, so the result can be put straight after the name,
    // and no parameters give an empty text.
    const auto add = [&text](int value) { text += ' ' + QByteArray::number(value); };
    if (layout == Params::Word && params.size() == 2) {
        add(word(params, 0));
    } else if (layout == Params::ItemWord && params.size() == 3) {
        add(quint8(params.at(0)));
        add(word(params, 1));
    } else {
        // Takes the Bytes layout as well as words of an unexpected length.
        for (char byte : params)
            add(quint8(byte));
    }
    return text;
}

} // namespace

QByteArray CommandName::of(const QByteArray &frame)
{
    // At 16 bytes or fewer there is no code to read. Passing this check also makes the read of
    // address byte 4 below valid.
    if (frame.size() <= codeOffset)
        return "runt";
    const int code = quint8(frame.at(codeOffset));
    const Command *command = find(code, quint8(frame.at(4)));
    // Only the digits are padded and put in upper case, not the prefix: code 0x0c reads "code
    // 0x0C".
    if (!command)
        return "code 0x" + QByteArray::number(code, 16).rightJustified(2, '0').toUpper();
    // The qMax matters for frames of 17 to 19 bytes. Their count would be negative, and mid takes
    // -1 as "up to the end", so a 19-byte frame would show 2 of its closing bytes as parameters.
    const QByteArray params = frame.mid(paramOffset, qMax(0, frame.size() - envelopeSize));
    if (params.size() > maxShownParams)
        return command->name;
    return command->name + paramText(command->params, params);
}
