// The watchdog's rule, its timers' ticks and the link's reads given by hand:
// scripts of what happened, and random mixes of the same events, each from
// a generator of its own number, set against the rule worked out afresh
// from the whole history.

#include "heartbeatwatchdog.h"

#include <QTest>
#include <QTimer>

#include <optional>
#include <random>

namespace {

// B a heartbeat request, A its answer read, r a batch of the reading that
// caught up with the queue, b one that ended behind it; C a check whose own
// batch catches up, c one whose batch ends behind; x the system drops a
// datagram at the full queue; u the drop count can no longer be read, n it
// can again (a script's leading u: none could be read from the start).
struct Event
{
    char kind;
    bool isCheck() const { return kind == 'C' || kind == 'c'; }
    bool endsBehind() const { return kind == 'b' || kind == 'c'; }
};

// The drop count the scripts start from: one drop short of its wrap, so the
// first drop wraps it.
constexpr quint32 firstDropCount = 0xFFFFFFFF;

// Runs a script on a watchdog whose own timers never come due; returns the
// number of the check (from 0) at which the switcher was given up, or -1.
int givenUpAt(const QString &script)
{
    QObject hub;
    bool alive = false;
    quint32 drops = firstDropCount;
    bool countable = !script.startsWith(QLatin1Char('u'));
    HeartbeatWatchdog watchdog(&hub, alive, [&]() -> std::optional<quint32> {
        if (!countable)
            return std::nullopt;
        return drops;
    });
    watchdog.setIntervals(24 * 3600 * 1000, 24 * 3600 * 1000);
    int checks = 0, givenUp = -1;
    bool checkCatchesUp = true;
    QObject::connect(&watchdog, &HeartbeatWatchdog::checking, [&] { watchdog.batchEnded(checkCatchesUp); });
    QObject::connect(&watchdog, &HeartbeatWatchdog::silent, [&] { givenUp = checks; });
    for (int i = 0; i < script.size() && givenUp < 0; ++i) {
        switch (script[i].toLatin1()) {
        case 'B':
            QMetaObject::invokeMethod(watchdog.heartbeatTimer(), "timeout");
            break;
        case 'A':
            watchdog.answered();
            break;
        case 'r':
        case 'b':
            watchdog.batchEnded(script[i] == QLatin1Char('r'));
            break;
        case 'C':
        case 'c':
            checkCatchesUp = script[i] == QLatin1Char('C');
            QMetaObject::invokeMethod(watchdog.watchdogTimer(), "timeout");
            if (givenUp < 0)
                ++checks;
            break;
        case 'x':
            ++drops;
            break;
        case 'u':
        case 'n':
            countable = script[i] == QLatin1Char('n');
            break;
        default:
            break;
        }
    }
    return givenUp;
}

// For each event of the history, whether it is a check that read a drop
// count other than the one read last.
QVector<bool> checksFindingDrops(const QVector<Event> &history)
{
    QVector<bool> finds(history.size(), false);
    quint32 drops = firstDropCount;
    bool countable = history.isEmpty() || history.first().kind != 'u';
    std::optional<quint32> lastRead;
    if (countable)
        lastRead = drops;
    for (int i = 0; i < history.size(); ++i) {
        const char kind = history[i].kind;
        if (kind == 'x')
            ++drops;
        else if (kind == 'u' || kind == 'n')
            countable = kind == 'n';
        else if (history[i].isCheck() && countable) {
            finds[i] = lastRead && *lastRead != drops;
            lastRead = drops;
        }
    }
    return finds;
}

// The rule of heartbeatwatchdog.h, worked out afresh from the whole history
// up to the check at `at`.
bool ruleGivesUp(const QVector<Event> &history, int at)
{
    int silentInARow = 0;
    bool answeredSinceCheck = false;
    for (int i = 0; i <= at; ++i) {
        if (history[i].kind == 'A')
            answeredSinceCheck = true;
        if (history[i].isCheck()) {
            silentInARow = answeredSinceCheck ? 0 : silentInARow + 1;
            answeredSinceCheck = false;
        }
    }
    if (silentInARow == 0)
        return false;
    if (silentInARow >= HeartbeatWatchdog::SilentChecksToGiveUp)
        return true;
    const QVector<bool> findsDrops = checksFindingDrops(history);
    if (history[at].endsBehind() || findsDrops[at])
        return false;
    int requests = 0;
    for (int i = at - 1; i >= 0 && history[i].kind != 'A' && !history[i].endsBehind() && !findsDrops[i]; --i)
        requests += history[i].kind == 'B';
    return requests >= HeartbeatWatchdog::UnansweredRequestsToGiveUp;
}

} // namespace

class tst_heartbeatwatchdog : public QObject
{
    Q_OBJECT

private slots:
    void rule_data();
    void rule();
    void randomMixesFollowTheRule();
};

void tst_heartbeatwatchdog::rule_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("givenUpAtCheck");
    QTest::newRow("never answered, requests before the first check") << "BBBBC" << 0;
    QTest::newRow("one request out at the check") << "BC" << -1;
    QTest::newRow("one request, then two") << "BCBC" << 1;
    QTest::newRow("an answer since the check before") << "BBABBC" << -1;
    QTest::newRow("the answer counts at the next check only") << "BABBCBBC" << 1;
    QTest::newRow("two requests since the answer") << "BACBBC" << 1;
    QTest::newRow("an answer starts the count of requests anew") << "BBACBC" << -1;
    QTest::newRow("the check's batch ends behind the queue") << "BBBBc" << -1;
    QTest::newRow("behind, and the check's batch catches up") << "BBbBBC" << 0;
    QTest::newRow("behind, then caught up with one request since") << "BBbBrC" << -1;
    QTest::newRow("behind, then caught up two requests later") << "BBbBBrC" << 0;
    QTest::newRow("fell behind after the requests, caught up by the check") << "BBBbrC" << -1;
    QTest::newRow("a batch that catches up forgives nothing") << "BrBC" << 0;
    QTest::newRow("behind at four checks in a row") << "BBcBBcBBcBBc" << 3;
    QTest::newRow("behind at three checks, then answered") << "BcBcBcBAc" << -1;
    QTest::newRow("an answer starts the four anew") << "BcBcBACBcBcBcBc" << 6;
    QTest::newRow("checks with no request at all") << "CCCC" << 3;
    QTest::newRow("a drop since the check before, the count wrapping") << "BBxC" << -1;
    QTest::newRow("a drop is learned at the check, forgiving the requests before it") << "BxBBC" << -1;
    QTest::newRow("a drop found at one check forgives no later request") << "BxCBBC" << 1;
    QTest::newRow("drops found at four checks in a row") << "BBxCBBxCBBxCBBxC" << 3;
    QTest::newRow("a count that cannot be read forgives nothing") << "BBuxC" << 0;
    QTest::newRow("drops while the count cannot be read are found once it can") << "BuxCnBBC" << -1;
    QTest::newRow("no count at the start: the first one read finds no drop") << "uxCnxBBC" << 1;
}

void tst_heartbeatwatchdog::rule()
{
    QFETCH(QString, script);
    QFETCH(int, givenUpAtCheck);
    QCOMPARE(givenUpAt(script), givenUpAtCheck);
}

void tst_heartbeatwatchdog::randomMixesFollowTheRule()
{
    const QVector<QPair<char, int>> weights{{'B', 6}, {'A', 2}, {'r', 2}, {'b', 2}, {'C', 2},
                                            {'c', 1}, {'x', 1}, {'u', 1}, {'n', 1}};
    std::vector<int> odds;
    for (const auto &w : weights)
        odds.push_back(w.second);
    for (uint32_t mix = 1; mix <= 400; ++mix) {
        std::mt19937 rng(mix);
        std::discrete_distribution<int> pick(odds.begin(), odds.end());
        QVector<Event> history;
        QString script;
        int expected = -1, checks = 0;
        while (history.size() < 60 && expected < 0) {
            const Event event{weights[pick(rng)].first};
            history.append(event);
            script.append(QLatin1Char(event.kind));
            if (!event.isCheck())
                continue;
            if (ruleGivesUp(history, history.size() - 1))
                expected = checks;
            ++checks;
        }
        QVERIFY2(givenUpAt(script) == expected,
                 qPrintable(QStringLiteral("mix %1, %2: given up at check %3, the rule says %4")
                                .arg(mix).arg(script).arg(givenUpAt(script)).arg(expected)));
    }
}

QTEST_MAIN(tst_heartbeatwatchdog)
#include "tst_heartbeatwatchdog.moc"
