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

void swapBuses(QByteArray &status, quint8)
{
    const quint8 program = byteAt(status, pgmOffset);
    put(status, pgmOffset, byteAt(status, pvwOffset));
    put(status, pvwOffset, program);
}

void selectEffect(QByteArray &status, quint8 code)
{
    put(status, transitionOffset, effectTransition);
    if (code >= firstGroupCode && code <= lastGroupCode)
        put(status, effectOffset, byteAt(status, firstGroupOffset + code - firstGroupCode));
    else if (code >= firstWipeCode && code <= lastWipeCode)
        put(status, effectOffset, quint8(code - firstWipeCode));
}

struct Rule
{
    quint8 code;
    bool takesParam;
    void (*apply)(QByteArray &status, quint8 param);
};

const Rule rules[] = {
    {0x80, true, [](QByteArray &s, quint8 source) { put(s, pgmOffset, source); }},
    {0x81, true, [](QByteArray &s, quint8 source) { put(s, pvwOffset, source); }},
    // AUTO runs its transition at once: the stand-in has no picture to mix.
    {0x83, false, &swapBuses},
    {0x84, false, &swapBuses},
    {0x85, false, [](QByteArray &s, quint8) { put(s, ftbOffset, byteAt(s, ftbOffset) ? 0 : 1); }},
    {0x8D, false, [](QByteArray &s, quint8) { put(s, transitionOffset, mix); }},
    {0x8E, false, [](QByteArray &s, quint8) { put(s, transitionOffset, fade); }},
    {0x92, true, &selectEffect},
};

const Rule *ruleFor(const QByteArray &command)
{
    if (command.size() < envelopeSize)
        return nullptr;
    const quint8 code = quint8(command.at(codeOffset));
    for (const Rule &rule : rules) {
        if (rule.code == code)
            return rule.takesParam && command.size() <= envelopeSize ? nullptr : &rule;
    }
    return nullptr;
}

} // namespace

bool SwitcherState::follow(const QByteArray &command, QByteArray &status)
{
    const Rule *rule = ruleFor(command);
    if (!rule)
        return false;
    rule->apply(status, byteAt(command, paramOffset));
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
