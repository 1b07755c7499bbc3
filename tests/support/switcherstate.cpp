#include "switcherstate.h"

#include "statusreplybuilder.h"
#include "testswitcher.h"

#include <QtGlobal>

#include <iterator>

namespace {

constexpr int codeOffset = 16;
constexpr int paramOffset = 17;
constexpr int envelopeSize = 20; // header, code, checksum, end byte

// Byte positions in the full-status datagram.
constexpr int pgmOffset = 18;
constexpr int pvwOffset = 19;
constexpr int transitionOffset = 29;
constexpr int effectOffset = 30;
constexpr int firstGroupOffset = 31;
constexpr int ftbOffset = 41;

constexpr quint8 mix = 1;
constexpr quint8 fade = 2;
constexpr quint8 effectTransition = 4;

// The 4K edition names an effect group (0x74 .. 0x7D for groups 1 to 10) and
// the switcher reports that group's byte as its current effect; the other
// models name a wipe (0x23, 0x25, 0x27, 0x29), reported as the code minus 0x23.
constexpr quint8 firstGroupCode = 0x74;
constexpr quint8 lastGroupCode = 0x7D;
constexpr quint8 firstWipeCode = 0x23;
constexpr quint8 lastWipeCode = 0x29;

// Each group's first effect number plus one, as the status carries it.
constexpr quint8 firstEffects[] = {2, 13, 31, 40, 56, 65, 72, 79, 83, 89};

quint8 byteAt(const QByteArray &status, int offset)
{
    return offset < status.size() ? quint8(status.at(offset)) : 0;
}

// A short status simply lacks the field: nothing is written past its data.
void put(QByteArray &status, int offset, quint8 value)
{
    if (offset < status.size() - 3)
        status[offset] = char(value);
}

quint8 param(const QByteArray &command, int index = 0)
{
    return byteAt(command, paramOffset + index);
}

bool swapBuses(QByteArray &status, const QByteArray &)
{
    const quint8 program = byteAt(status, pgmOffset);
    put(status, pgmOffset, byteAt(status, pvwOffset));
    put(status, pvwOffset, program);
    return true;
}

// The windows send position 128 when a lever stroke arrives at its end; the
// positions on the way there change nothing.
constexpr quint8 strokeEnd = 128;

bool completeStroke(QByteArray &status, const QByteArray &command)
{
    return param(command, 1) >= strokeEnd && swapBuses(status, command);
}

bool selectEffect(QByteArray &status, const QByteArray &command)
{
    const quint8 code = param(command);
    put(status, transitionOffset, effectTransition);
    if (code >= firstGroupCode && code <= lastGroupCode)
        put(status, effectOffset, byteAt(status, firstGroupOffset + code - firstGroupCode));
    else if (code >= firstWipeCode && code <= lastWipeCode)
        put(status, effectOffset, quint8(code - firstWipeCode));
    return true;
}

// Applies one command to the status; false when it changed nothing.
struct Rule
{
    quint8 code;
    int paramCount;
    bool (*apply)(QByteArray &status, const QByteArray &command);
};

const Rule rules[] = {
    {0x80, 1, [](QByteArray &s, const QByteArray &c) { put(s, pgmOffset, param(c)); return true; }},
    {0x81, 1, [](QByteArray &s, const QByteArray &c) { put(s, pvwOffset, param(c)); return true; }},
    // The T-bar at the end of its stroke, like AUTO, runs the transition at
    // once: the stand-in has no picture to mix.
    {0x82, 2, &completeStroke},
    {0x83, 0, &swapBuses},
    {0x84, 0, &swapBuses},
    {0x85, 0, [](QByteArray &s, const QByteArray &) { put(s, ftbOffset, byteAt(s, ftbOffset) ? 0 : 1); return true; }},
    {0x8D, 0, [](QByteArray &s, const QByteArray &) { put(s, transitionOffset, mix); return true; }},
    {0x8E, 0, [](QByteArray &s, const QByteArray &) { put(s, transitionOffset, fade); return true; }},
    {0x92, 1, &selectEffect},
};

const Rule *ruleFor(const QByteArray &command)
{
    if (command.size() < envelopeSize)
        return nullptr;
    const quint8 code = quint8(command.at(codeOffset));
    for (const Rule &rule : rules) {
        if (rule.code == code)
            return command.size() < envelopeSize + rule.paramCount ? nullptr : &rule;
    }
    return nullptr;
}

} // namespace

bool SwitcherState::follow(const QByteArray &command, QByteArray &status)
{
    const Rule *rule = ruleFor(command);
    if (!rule || !rule->apply(status, command))
        return false;
    status = TestSwitcher::sealed(status);
    return true;
}

QByteArray SwitcherState::initialStatus()
{
    StatusReplyBuilder status;
    status.setByte(pgmOffset, 1).setByte(pvwOffset, 2).setByte(transitionOffset, mix);
    for (int group = 0; group < int(std::size(firstEffects)); ++group)
        status.setByte(firstGroupOffset + group, firstEffects[group]);
    return status.build();
}
