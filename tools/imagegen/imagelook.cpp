/*
 * Turns the words of a look field into a kind and a state, and supplies both from the label and
 * the path when the field is silent. Two fixed tables hold the accepted words; parse() checks
 * against them and stores the result, which kind() and stateColour() then prefer over their
 * fallbacks. parse() therefore has to run before either is asked.
 */
#include "imagelook.h"

#include <QStringList>

namespace {
struct KindName {
    const char *word;
    ImageLook::Kind kind;
};

const KindName kindNames[] = {
    {"face", ImageLook::Kind::Face},         {"background", ImageLook::Kind::Background},
    {"panel", ImageLook::Kind::Panel},       {"handle", ImageLook::Kind::Handle},
    {"groove", ImageLook::Kind::Groove},     {"lamp", ImageLook::Kind::Lamp},
    {"arrow-up", ImageLook::Kind::ArrowUp},  {"arrow-down", ImageLook::Kind::ArrowDown},
    {"arrow-left", ImageLook::Kind::ArrowLeft}, {"arrow-right", ImageLook::Kind::ArrowRight},
    {"logo", ImageLook::Kind::Logo},
};

struct StateColour {
    const char *word;
    QRgb fill;
};

// State name -> face colour: idle faces light, selected green, pressed or
// programme red, auxiliary yellow; black for the dark hover faces; grey, the
// pages' grey labels, for what cannot be changed.
const StateColour stateColours[] = {
    {"default", qRgb(0xe6, 0xe6, 0xe6)},
    {"grey", qRgb(0x78, 0x78, 0x78)},
    {"white", qRgb(0xf4, 0xf4, 0xf4)},
    {"green", qRgb(0x2e, 0xa0, 0x43)},
    {"red", qRgb(0xc8, 0x2a, 0x2a)},
    {"yellow", qRgb(0xe8, 0xc5, 0x2a)},
    {"black", qRgb(0x12, 0x12, 0x12)},
};

// Matches the whole word, case included. The pointer leads into the static table and is null for
// other words.
const StateColour *stateNamed(const QString &word)
{
    for (const StateColour &state : stateColours) {
        if (word == QLatin1String(state.word))
            return &state;
    }
    return nullptr;
}
} // namespace

bool ImageLook::parse(const QString &field)
{
    for (const QString &word : field.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A second state word falls through to the kinds and is refused there, so "green red"
        // fails; a second kind fails likewise. Words before the bad one stay stored.
        if (stateNamed(word) && m_state.isEmpty()) {
            m_state = word;
            continue;
        }
        bool known = false;
        for (const KindName &name : kindNames) {
            if (word == QLatin1String(name.word) && !m_hasKind) {
                m_kind = name.kind;
                m_hasKind = known = true;
            }
        }
        if (!known)
            return false;
    }
    return true;
}

ImageLook::Kind ImageLook::kind(bool hasLabel) const
{
    if (m_hasKind)
        return m_kind;
    return hasLabel ? Kind::Face : Kind::Background;
}

QColor ImageLook::stateColour(const QString &path) const
{
    // Never null here: parse() stores a state only after finding it in the table.
    if (!m_state.isEmpty())
        return QColor(stateNamed(m_state)->fill);
    // The first match wins: "green/red/1.png" is green. A file name such as "red.png" is no match.
    for (const QString &segment : path.split(QLatin1Char('/'))) {
        if (const StateColour *state = stateNamed(segment))
            return QColor(state->fill);
    }
    return QColor();
}
