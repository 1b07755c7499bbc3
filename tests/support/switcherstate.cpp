#include "switcherstate.h"

#include "statusreplybuilder.h"
#include "testswitcher.h"

#include <QtGlobal>

#include <array>
#include <iterator>

namespace {

constexpr int boardOffset = 4; // first address byte
constexpr int codeOffset = 16;
constexpr int paramOffset = 17;
constexpr int envelopeSize = 20; // header, code, checksum, end byte
// The trailer's five bytes end where the sum and the end byte begin.
constexpr int trailerFromEnd = 8;
// No field lies before byte 18: a short frame's trailer never overwrites
// the header or the code.
constexpr int firstField = 18;

// The stream-slot commands go to the main board with this first address
// byte; 0x6C is the fan mode on the main board's own address and the stream
// slot on this one.
constexpr quint8 streamBoardAddress = 0xE0;

// Byte positions in the full-status datagram that more than one rule reads.
constexpr int pgmOffset = 18;
constexpr int pvwOffset = 19;
constexpr int transitionOffset = 29;
constexpr int effectOffset = 30;
constexpr int firstGroupOffset = 31;
constexpr int popWindowOffset = 59;
constexpr int chromaBackgroundOffset = 71;
// The picture functions: PIP, POP, luma key, chroma key, pattern.
constexpr int functionOffsets[] = {42, 58, 68, 69, 75};
// The POP positions lie this far behind the PIP positions (47 and 64, 49 and 66).
constexpr int popFromPip = 17;

constexpr quint8 mix = 1;
constexpr quint8 fade = 2;
constexpr quint8 effectTransition = 4;
constexpr quint8 secondPopWindow = 2;
constexpr quint8 muteOn = 0xFF;
constexpr int recordState = 0x18; // bits 3-4 of the trailer's b0
constexpr quint8 paused = 2;

// The 4K edition names an effect group (0x74 .. 0x7D for groups 1 to 10) and
// the switcher reports that group's byte as its current effect; the other
// models name a wipe (0x23, 0x25, 0x27, 0x29), reported as the code minus 0x23.
constexpr quint8 firstGroupCode = 0x74;
constexpr quint8 lastGroupCode = 0x7D;
constexpr quint8 firstWipeCode = 0x23;
constexpr quint8 lastWipeCode = 0x29;

// Each group's effect numbers; the status carries a number plus one.
struct EffectRange
{
    int lo;
    int hi;
};
constexpr EffectRange effectRanges[] = {{1, 11},  {12, 27}, {30, 38}, {39, 54}, {55, 63},
                                        {64, 70}, {71, 77}, {78, 81}, {82, 87}, {88, 102}};

// ---- where a value goes --------------------------------------------------------

struct Field
{
    enum Kind { None, Byte, Word, Bits, TrailerBits };
    Kind kind = None;
    int offset = 0; // the status byte; for TrailerBits b0 .. b4
    quint8 mask = 0xFF;
};

constexpr Field byteAt(int offset) { return {Field::Byte, offset, 0xFF}; }
// High byte first, as the status carries 16-bit values.
constexpr Field wordAt(int offset) { return {Field::Word, offset, 0xFF}; }
constexpr Field bitsAt(int offset, quint8 mask) { return {Field::Bits, offset, mask}; }
constexpr Field trailerBits(int index, quint8 mask) { return {Field::TrailerBits, index, mask}; }
// A choice the status has no byte for.
constexpr Field notKept{};

int shiftOf(quint8 mask)
{
    int shift = 0;
    while (mask != 0 && (mask & 1) == 0) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

quint8 byteOf(const QByteArray &bytes, int offset)
{
    return offset >= 0 && offset < bytes.size() ? quint8(bytes.at(offset)) : 0;
}

// A short status simply lacks the field: nothing is written past its data.
void put(QByteArray &status, int offset, quint8 value)
{
    if (offset >= firstField && offset < status.size() - 3)
        status[offset] = char(value);
}

int offsetIn(const QByteArray &status, const Field &field)
{
    return field.kind == Field::TrailerBits ? status.size() - trailerFromEnd + field.offset : field.offset;
}

quint16 read(const QByteArray &status, const Field &field)
{
    const int offset = offsetIn(status, field);
    switch (field.kind) {
    case Field::Byte:
        return byteOf(status, offset);
    case Field::Word:
        return quint16(byteOf(status, offset) << 8 | byteOf(status, offset + 1));
    case Field::Bits:
    case Field::TrailerBits:
        return quint16((byteOf(status, offset) & field.mask) >> shiftOf(field.mask));
    case Field::None:
        break;
    }
    return 0;
}

void write(QByteArray &status, const Field &field, quint16 value)
{
    const int offset = offsetIn(status, field);
    switch (field.kind) {
    case Field::Byte:
        put(status, offset, quint8(value));
        break;
    case Field::Word:
        put(status, offset, quint8(value >> 8));
        put(status, offset + 1, quint8(value));
        break;
    case Field::Bits:
    case Field::TrailerBits: {
        const quint8 kept = byteOf(status, offset) & quint8(~field.mask);
        put(status, offset, quint8(kept | ((value << shiftOf(field.mask)) & field.mask)));
        break;
    }
    case Field::None:
        break;
    }
}

// ---- how the command's parameters give the value ---------------------------------

struct Value
{
    enum Kind { Fixed, Param, Param16, Toggle };
    Kind kind = Fixed;
    int a = 0; // Fixed: the value; Param, Param16: the parameter; Toggle: off
    int b = 0; // Toggle: on
};

constexpr Value fixed(int value) { return {Value::Fixed, value, 0}; }
constexpr Value param(int index) { return {Value::Param, index, 0}; }
// Low byte first, as commands carry 16-bit values.
constexpr Value param16(int index) { return {Value::Param16, index, 0}; }
// The command carries no state: each one turns the field over.
constexpr Value toggle(int off, int on) { return {Value::Toggle, off, on}; }

constexpr int paramsOf(const Value &value)
{
    return value.kind == Value::Param ? value.a + 1 : value.kind == Value::Param16 ? value.a + 2 : 0;
}

quint8 paramAt(const QByteArray &command, int index)
{
    return byteOf(command, paramOffset + index);
}

quint16 valueOf(const Value &value, const QByteArray &command, quint16 current)
{
    switch (value.kind) {
    case Value::Fixed:
        return quint16(value.a);
    case Value::Param:
        return paramAt(command, value.a);
    case Value::Param16:
        return quint16(paramAt(command, value.a) | paramAt(command, value.a + 1) << 8);
    case Value::Toggle:
        return quint16(current == value.b ? value.a : value.b);
    }
    return 0;
}

// ---- rules ---------------------------------------------------------------------

// Which of a rule's fields takes the value: its only one, the one its first
// parameter (an item, a channel, a port) names, or the one a status byte names.
enum class Choice { One, ByItem, ByStatusByte };

constexpr int maxFields = 7;
using Fields = std::array<Field, maxFields>;
// What a command changes beyond its field.
using After = void (*)(QByteArray &status, const Field &field, quint16 value);
// A command whose effect is a rule of its own; false when it changed nothing.
using Special = bool (*)(QByteArray &status, const QByteArray &command);

struct Rule
{
    quint8 code = 0;
    bool toStreamBoard = false; // sent with the stream board's address byte
    int params = 0;           // the command's parameter bytes, exactly
    Choice choice = Choice::One;
    int choosingByte = 0;     // ByStatusByte: the status byte
    Fields fields = {};
    Value value = {};
    After after = nullptr;
    Special special = nullptr;
};

constexpr Rule set(quint8 code, Field field, Value value, After after = nullptr)
{
    return {code, false, paramsOf(value), Choice::One, 0, {field}, value, after, nullptr};
}

constexpr Rule setByItem(quint8 code, Value value, Fields fields)
{
    return {code, false, paramsOf(value), Choice::ByItem, 0, fields, value, nullptr, nullptr};
}

constexpr Rule setByStatusByte(quint8 code, int choosingByte, Value value, Fields fields)
{
    return {code, false, paramsOf(value), Choice::ByStatusByte, choosingByte, fields, value, nullptr, nullptr};
}

constexpr Rule special(quint8 code, int params, Special apply)
{
    return {code, false, params, Choice::One, 0, {}, {}, nullptr, apply};
}

constexpr Rule onStreamBoard(Rule rule)
{
    rule.toStreamBoard = true;
    return rule;
}

// ---- what some commands change beyond their field ----------------------------------

bool swapBuses(QByteArray &status, const QByteArray &)
{
    const quint8 program = byteOf(status, pgmOffset);
    put(status, pgmOffset, byteOf(status, pvwOffset));
    put(status, pvwOffset, program);
    return true;
}

// The windows send position 128 when a lever stroke arrives at its end; the
// positions on the way there change nothing.
constexpr quint8 strokeEnd = 128;

bool completeStroke(QByteArray &status, const QByteArray &command)
{
    return paramAt(command, 1) >= strokeEnd && swapBuses(status, command);
}

// A group pressed while its effect is the current one steps to the group's
// next effect, wrapping at its last, as the windows step it; otherwise the
// group's effect becomes the current one. An effect number outside its
// group counts as the group's first, as the windows count it.
void chooseEffectGroup(QByteArray &status, int group)
{
    const EffectRange &range = effectRanges[group];
    const int groupOffset = firstGroupOffset + group;
    int number = byteOf(status, groupOffset) - 1;
    if (number < range.lo || number > range.hi)
        number = range.lo;
    if (byteOf(status, effectOffset) - 1 == number)
        number = number == range.hi ? range.lo : number + 1;
    put(status, groupOffset, quint8(number + 1));
    put(status, effectOffset, quint8(number + 1));
}

bool selectEffect(QByteArray &status, const QByteArray &command)
{
    const quint8 code = paramAt(command, 0);
    put(status, transitionOffset, effectTransition);
    if (code >= firstGroupCode && code <= lastGroupCode)
        chooseEffectGroup(status, code - firstGroupCode);
    else if (code >= firstWipeCode && code <= lastWipeCode)
        put(status, effectOffset, quint8(code - firstWipeCode));
    return true;
}

// MIX and FADE leave no effect current, so the next press of a group shows
// that group's effect instead of stepping on.
void noCurrentEffect(QByteArray &status, const Field &, quint16)
{
    put(status, effectOffset, 0);
}

// The windows show one picture function at a time and send no off for the
// one they leave: turning a function on turns the others off.
void otherFunctionsOff(QByteArray &status, const Field &field, quint16 value)
{
    if (value != 1)
        return;
    for (int offset : functionOffsets) {
        if (offset != field.offset)
            put(status, offset, 0);
    }
}

// The POP's second window is placed with the PIP position commands; while it
// is the window chosen, the POP position reports where it stands.
void secondPopWindowFollows(QByteArray &status, const Field &field, quint16 value)
{
    if (byteOf(status, popWindowOffset) == secondPopWindow)
        write(status, wordAt(field.offset + popFromPip), value);
}

// A recording that stops is no longer paused.
void pauseEndsWithRecording(QByteArray &status, const Field &, quint16 value)
{
    if (value == 0)
        write(status, trailerBits(0, recordState), 0);
}

// ---- the table: one row a command, each the field its effect shows in ---------------

const Rule rules[] = {
    // Sources and transitions. CUT, AUTO and a lever stroke to its end run
    // the transition at once: the stand-in has no picture to mix.
    set(0x80, byteAt(18), param(0)),                      // PGM source
    set(0x81, byteAt(19), param(0)),                      // PVW source
    special(0x82, 2, &completeStroke),                    // T-bar
    special(0x83, 0, &swapBuses),                         // CUT
    special(0x84, 0, &swapBuses),                         // AUTO
    set(0x85, byteAt(41), toggle(0, 1)),                  // FTB
    set(0xB1, byteAt(52), param(0)),                      // RATE
    set(0xCF, byteAt(51), toggle(0, 1)),                  // STILL, the key without a bus
    set(0x8D, byteAt(29), fixed(mix), &noCurrentEffect),  // MIX
    set(0x8E, byteAt(29), fixed(fade), &noCurrentEffect), // FADE
    special(0x92, 1, &selectEffect),                      // an effect group or a wipe

    // Picture functions and their settings.
    set(0x86, byteAt(42), param(0), &otherFunctionsOff),         // PIP
    set(0x9D, byteAt(43), param(0)),                             // PIP border on
    set(0x9E, byteAt(44), param(0)),                             // PIP border colour
    set(0x9F, byteAt(45), param(0)),                             // PIP border width
    set(0xA2, byteAt(46), param(0)),                             // PIP size
    set(0xA0, wordAt(47), param16(0), &secondPopWindowFollows),  // PIP H position
    set(0xA1, wordAt(49), param16(0), &secondPopWindowFollows),  // PIP V position
    set(0xA7, byteAt(58), param(0), &otherFunctionsOff),         // POP
    set(0xA8, byteAt(59), param(0)),                             // POP window
    set(0xA9, byteAt(60), param(0)),                             // POP border on
    set(0xAA, byteAt(61), param(0)),                             // POP border colour
    set(0xAB, byteAt(62), param(0)),                             // POP border width
    set(0xAC, wordAt(64), param16(0)),                           // POP H position
    set(0xAD, wordAt(66), param16(0)),                           // POP V position
    set(0x8B, byteAt(68), param(0), &otherFunctionsOff),         // luma key
    set(0x8C, byteAt(69), param(0), &otherFunctionsOff),         // chroma key
    set(0x94, byteAt(72), param(0)),                             // luma key level
    set(0x98, byteAt(71), param(0)),                             // chroma key colour
    // The chroma level of the colour keyed: green, blue.
    setByStatusByte(0x99, chromaBackgroundOffset, param(0), {byteAt(74), byteAt(73)}),
    set(0xDA, byteAt(75), param(0), &otherFunctionsOff),         // pattern
    // Pattern items: type, H and V position, size, H and V stretch, number.
    setByItem(0xDB, param16(1),
              {byteAt(76), wordAt(78), wordAt(80), wordAt(82), wordAt(84), wordAt(86), byteAt(77)}),

    // Audio.
    setByItem(0xB8, param(1), {byteAt(23), byteAt(26), notKept, byteAt(28)}), // fader CH1, CH2, CH3, MASTER
    set(0xB6, byteAt(20), param(0)),                                          // AFV or MIX
    set(0xB9, byteAt(22), param(0)),                                          // SRC1
    set(0xBA, byteAt(25), param(0)),                                          // SRC2
    setByItem(0xDE, param(1), {byteAt(107), byteAt(109), byteAt(108)}),       // line gain, mic volume, mic filter
    set(0xD6, byteAt(56), toggle(0, muteOn)),                                 // F3: mute

    // Camera: the camera chosen is the one addressed; menu items address,
    // baud rate, protocol, rotation speed, zoom key.
    set(0xAF, byteAt(89), param(0)),
    setByItem(0x71, param(1), {byteAt(89), byteAt(90), byteAt(91), byteAt(95), byteAt(96)}),

    // Device settings.
    set(0xA3, byteAt(53), param(0)),                                          // output format
    set(0xDF, bitsAt(110, 0x01), param(0)),                                   // HDR on
    set(0xE0, bitsAt(110, 0xFE), param(0)),                                   // HDR configuration
    setByItem(0x6E, param(1), {byteAt(97), byteAt(98), byteAt(99), byteAt(100), byteAt(101), byteAt(102)}), // GPI1..6
    set(0x6C, byteAt(103), param(0)),                                         // fan mode
    set(0x6D, wordAt(104), param16(0)),                                       // fan speed

    // Recording and streaming, in the trailer.
    set(0xB2, trailerBits(0, 0x02), param(0), &pauseEndsWithRecording),       // REC
    set(0xC7, trailerBits(0, recordState), toggle(0, paused)),                // pause
    set(0x87, trailerBits(1, 0x04), param(0)),                                // streaming
    onStreamBoard(set(0x6C, trailerBits(3, 0x07), param(1))),                 // stream slot
    onStreamBoard(setByItem(0x31, param(1), {trailerBits(4, 0x0F), trailerBits(4, 0xF0)})), // quality, bit rate
};

const Rule *ruleFor(const QByteArray &command)
{
    if (command.size() < envelopeSize)
        return nullptr;
    const quint8 code = quint8(command.at(codeOffset));
    const bool toStreamBoard = quint8(command.at(boardOffset)) == streamBoardAddress;
    const int params = command.size() - envelopeSize;
    for (const Rule &rule : rules) {
        if (rule.code == code && rule.toStreamBoard == toStreamBoard && rule.params == params)
            return &rule;
    }
    return nullptr;
}

Field chosenField(const Rule &rule, const QByteArray &command, const QByteArray &status)
{
    int choice = 0;
    if (rule.choice == Choice::ByItem)
        choice = paramAt(command, 0);
    else if (rule.choice == Choice::ByStatusByte)
        choice = byteOf(status, rule.choosingByte);
    return choice < maxFields ? rule.fields[choice] : notKept;
}

bool apply(const Rule &rule, const QByteArray &command, QByteArray &status)
{
    if (rule.special)
        return rule.special(status, command);
    const Field field = chosenField(rule, command, status);
    if (field.kind == Field::None)
        return false;
    const quint16 value = valueOf(rule.value, command, read(status, field));
    write(status, field, value);
    if (rule.after)
        rule.after(status, field, value);
    return true;
}

// A switcher just switched on.
constexpr quint8 firstPopWindow = 1;
constexpr quint8 thinnestBorder = 2;
constexpr quint16 fanSpeed = 300;
constexpr quint8 lumaKeyerPage = 1;

} // namespace

bool SwitcherState::follow(const QByteArray &command, QByteArray &status)
{
    const Rule *rule = ruleFor(command);
    if (!rule || !apply(*rule, command, status))
        return false;
    status = TestSwitcher::sealed(status);
    return true;
}

QByteArray SwitcherState::initialStatus()
{
    StatusReplyBuilder status;
    status.setByte(pgmOffset, 1).setByte(pvwOffset, 2).setByte(transitionOffset, mix);
    for (int group = 0; group < int(std::size(effectRanges)); ++group)
        status.setByte(firstGroupOffset + group, quint8(effectRanges[group].lo + 1));
    // The PIP and POP border widths, the POP window, the fan, the keyer F7 works.
    status.setByte(45, thinnestBorder).setByte(62, thinnestBorder).setByte(popWindowOffset, firstPopWindow);
    status.setWord(104, fanSpeed).setByte(133, lumaKeyerPage);
    return status.build();
}
