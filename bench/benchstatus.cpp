#include "benchstatus.h"

#include "programwide.h"
#include "statusreplybuilder.h"

namespace {

struct Fields
{
    quint8 pgm, pvw, mix, level, transition, pip, rate;
};

QByteArray build(const Fields &f)
{
    StatusReplyBuilder status;
    status.setByte(18, f.pgm).setByte(19, f.pvw).setByte(20, f.mix);
    status.setByte(23, f.level).setByte(26, quint8(100 - f.level)).setByte(28, f.level);
    status.setByte(29, f.transition);
    // The effect groups stay at their first effect: only the transition type moves.
    for (int g = 0; g < 10; ++g)
        status.setByte(31 + g, quint8(transitionPatternRange[g].lo + 1));
    status.setByte(42, f.pip).setByte(52, f.rate);
    return status.build();
}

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

} // namespace BenchStatus
