/*
 * Builds synthetic status replies byte by byte for the benchmarks to apply. One path writes a
 * small set of chosen values, the other draws nearly every value from a seeded generator, and both
 * fill the effect group bytes through the same helper. The generator lives only as long as one
 * call for random statuses, so each such call starts the sequence over.
 */
#include "benchstatus.h"

#include "programwide.h"
#include "statusreplybuilder.h"

#include <random>

namespace {

struct Fields
{
    quint8 pgm, pvw, mix, level, transition, pip, rate;
};

quint8 firstEffect(int group)
{
    return quint8(transitionPatternRange[group].lo + 1);
}

// The effect groups stay at their first effect: only the transition moves.
void setFirstEffects(StatusReplyBuilder &status)
{
    for (int g = 0; g < transitionGroupCount; ++g)
        status.setByte(31 + g, firstEffect(g));
}

QByteArray build(const Fields &f)
{
    StatusReplyBuilder status;
    status.setByte(18, f.pgm).setByte(19, f.pvw).setByte(20, f.mix);
    // Byte 26 runs opposite to the other two: level 20 gives 20, 80, 20 and level 80 gives 80, 20,
    // 80, so all three bytes move between the alternating statuses.
    status.setByte(23, f.level).setByte(26, quint8(100 - f.level)).setByte(28, f.level);
    status.setByte(29, f.transition);
    setFirstEffects(status);
    status.setByte(42, f.pip).setByte(52, f.rate);
    return status.build();
}

// Each field at a random value of its range.
class RandomStatus
{
public:
    QByteArray build(quint32 position)
    {
        StatusReplyBuilder status;
        status.setByte(18, pick(1, 4)).setByte(19, pick(1, 4)).setByte(20, pick(0, 1));
        for (int level : {23, 26, 28})
            status.setByte(level, pick(0, 100));
        for (int on : {21, 24, 27, 42, 43, 51, 58, 60, 68, 69, 75, 88})
            status.setByte(on, pick(0, 1));
        setTransition(status);
        // Byte 56 is drawn as 0 or 0xFF, not as 0 or 1 like its neighbour.
        status.setByte(41, pick(0, 1)).setByte(56, pick(0, 1) ? 0xFF : 0);
        status.setByte(44, pick(0, 3)).setByte(45, pick(2, 7)).setByte(46, pick(0, 2));
        status.setWord(47, pick(0, 1920)).setWord(49, pick(0, 1080));
        status.setByte(52, pick(0, 2)).setByte(59, pick(1, 2));
        status.setByte(61, pick(0, 3)).setByte(62, pick(2, 7));
        status.setWord(64, pick(0, 1920)).setWord(66, pick(0, 1080));
        status.setByte(71, pick(0, 1)).setByte(72, pick(0, 100)).setByte(73, pick(0, 100));
        status.setByte(74, pick(0, 100)).setByte(89, pick(1, 6)).setByte(110, pick(0, 1));
        status.setTrailer(quint8(pick(0, 1) << 1), quint8(pick(0, 1) << 2), 0, 0, 0);
        // Highest byte first: position 258 is written as 0, 0, 1, 2.
        for (int i = 0; i < 4; ++i)
            status.setByte(121 + i, quint8(position >> (24 - 8 * i)));
        return status.build();
    }

private:
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(engine); }

    // MIX, FADE or the first effect of one of the groups.
    void setTransition(StatusReplyBuilder &status)
    {
        setFirstEffects(status);
        const int type = pick(0, 2);
        // Types 0, 1 and 2 become 1, 2 and 4; 3 is not drawn. Byte 30 names an effect only with 4
        // and is 0 otherwise.
        status.setByte(29, quint8(type == 2 ? 4 : type + 1));
        status.setByte(30, type == 2 ? firstEffect(pick(0, transitionGroupCount - 1)) : 0);
    }

    // The seed is fixed and the engine carries on from one build to the next, so a status depends
    // on how many were drawn before it.
    std::mt19937 engine{20240611};
};

} // namespace

namespace BenchStatus {

QByteArray steady()
{
    return build({1, 2, 0, 20, 1, 0, 0});
}

QVector<QByteArray> alternating()
{
    return {steady(), build({3, 4, 1, 80, 2, 1, 2})};
}

QVector<QByteArray> random(int count)
{
    RandomStatus draw;
    QVector<QByteArray> statuses;
    statuses.reserve(count);
    for (int i = 0; i < count; ++i)
        statuses.append(draw.build(quint32(i)));
    return statuses;
}

} // namespace BenchStatus
