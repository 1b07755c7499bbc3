// The lever machine of the direct-link windows (EndMarks), the strip dialogs
// (EndMarksDownStart), the Culvar dialog (Reversed) and the hub (Opened):
// value sequences in, commands and highlight swaps out.
#include "levermix.h"
#include "leverstroke.h"

#include <QtTest>

// Lets the enum travel through QVariant, which QTest's data columns and QFETCH use to hand a row's
// Kind to the test.
Q_DECLARE_METATYPE(LeverStroke::Kind)

namespace {

using Kind = LeverStroke::Kind;

// Both ends are included and the order follows the arguments: run(3, 1) gives 3, 2, 1 and run(5,
// 5) gives the single value 5. A full stroke is written as run(1, 127) + run(126, 0), so that the
// top value appears once.
QList<int> run(int from, int to)
{
    QList<int> values;
    const int step = from <= to ? 1 : -1;
    // The loop stops one step beyond the last value in the direction of travel, so run(126, 0)
    // ends when v is -1 and still contains 0.
    for (int v = from; v != to + step; v += step)
        values << v;
    return values;
}

// Writes expected commands in the same "direction,position" form that feed() produces: {{1, 128},
// {0, 0}} becomes "1,128 0,0". A whole sequence then compares as one string, order included.
QString commands(std::initializer_list<std::pair<int, int>> pairs)
{
    QStringList parts;
    for (const auto &p : pairs)
        parts << QStringLiteral("%1,%2").arg(p.first).arg(p.second);
    return parts.join(QLatin1Char(' '));
}

// "d,p" for every position of a run, in the run's order.
QString sweep(int direction, int from, int to)
{
    QStringList parts;
    for (int p : run(from, to))
        parts << QStringLiteral("%1,%2").arg(direction).arg(p);
    return parts.join(QLatin1Char(' '));
}

// Empty pieces are left out because they would put two blanks in a row, which the text from feed()
// does not contain.
QString joined(std::initializer_list<QString> pieces)
{
    QStringList parts;
    for (const QString &piece : pieces) {
        if (!piece.isEmpty())
            parts << piece;
    }
    return parts.join(QLatin1Char(' '));
}

// What a sequence of values drew out of the machine. The commands of all steps are run together,
// so the text shows their order but not which value caused which command.
struct Trace
{
    QString commands;
    QList<int> swapsAt; // the values at which the highlights changed places
};

// Feeds the values with 0 as the lower end of the travel. The lever is not reset first, so a
// second call goes on from the stroke the previous one left; the auto run test depends on that.
Trace feed(LeverStroke &lever, const QList<int> &values, int maximum)
{
    Trace trace;
    QStringList parts;
    for (int v : values) {
        const LeverStroke::Step step = lever.move(v, 0, maximum);
        for (const LeverStroke::Command &c : step.commands)
            parts << QStringLiteral("%1,%2").arg(c.direction).arg(c.position);
        if (step.swap)
            trace.swapsAt << v;
    }
    trace.commands = parts.join(QLatin1Char(' '));
    return trace;
}

} // namespace

class tst_leverstroke : public QObject
{
    Q_OBJECT

private slots:
    void strokes_data();
    void strokes();
    void autoFaceFollowsTheEnds_data();
    void autoFaceFollowsTheEnds();
    void classFlagIsSharedBetweenWindows();
    void autoRunCrossesTheTravelAndTurns_data();
    void autoRunCrossesTheTravelAndTurns();
    void nothingMovesTheMachineWhileARunIsActive();
    void openedLeverGoesOnFromTheDevice_data();
    void openedLeverGoesOnFromTheDevice();
    void openedLeverMarksEveryFullStrokeAfterAnyMix();
};

// Every row starts with a new lever at the bottom in its up stroke. In an up stroke the position
// sent is the value itself, in a down stroke it is the maximum minus the value: 100 of 127 goes
// out as 27. For the kinds with marks, 128 replaces the position at the end of a stroke. EndMarks
// and EndMarksDownStart send direction 1 going up, Reversed and Opened send 0.
void tst_leverstroke::strokes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QList<int>>("swapsAt");
    QTest::addColumn<bool>("downAfter");

    // The down values 126 to 1 go out as positions 1 to 126. The bottom sends two commands, the
    // mark of the finished stroke and then (1, 0), which starts the next up stroke.
    QTest::newRow("end marks: full stroke up and down")
        << Kind::EndMarks << 127 << run(1, 127) + run(126, 0)
        << joined({sweep(1, 1, 126), commands({{1, 128}}), sweep(0, 1, 126), commands({{0, 128}, {1, 0}})})
        << QList<int>{127, 0} << false;
    // Only reaching an end turns the stroke. The values 59 to 20 are therefore still sent as they
    // are, not as 127 minus the value, although the lever moves down.
    QTest::newRow("end marks: a reversal inside the up stroke keeps direction 1")
        << Kind::EndMarks << 127 << run(1, 60) + run(59, 20)
        << joined({sweep(1, 1, 60), sweep(1, 59, 20)}) << QList<int>{} << false;
    // The lever never reached the top, so 0 is just another position of the up stroke here and not
    // the end of a down stroke.
    QTest::newRow("end marks: back at 0 in the up stroke sends (1, 0), no swap")
        << Kind::EndMarks << 127 << QList<int>{5, 0}
        << commands({{1, 5}, {1, 0}}) << QList<int>{} << false;
    // After the swap at 127 the lever is in the down stroke: 100 becomes 127 - 100 = 27, and a
    // return to 127 becomes 127 - 127 = 0.
    QTest::newRow("end marks: the top again in the down stroke sends (0, 0), no second swap")
        << Kind::EndMarks << 127 << run(125, 127) + QList<int>{100, 127}
        << commands({{1, 125}, {1, 126}, {1, 128}, {0, 27}, {0, 0}}) << QList<int>{127} << true;
    // Marks and swaps depend on the value reached, not on passing through the values before it, so
    // a slider that jumps still completes each stroke.
    QTest::newRow("end marks: a jump from bottom to top")
        << Kind::EndMarks << 127 << QList<int>{127, 0, 127}
        << commands({{1, 128}, {0, 128}, {1, 0}, {1, 128}}) << QList<int>{127, 0, 127} << true;

    // Unlike plain EndMarks, the top also sends two commands: the mark of the up stroke and the
    // (0, 0) that starts the down stroke.
    QTest::newRow("down start: full stroke opens the down stroke with (0, 0)")
        << Kind::EndMarksDownStart << 127 << run(1, 127) + run(126, 0)
        << joined({sweep(1, 1, 126), commands({{1, 128}, {0, 0}}), sweep(0, 1, 126),
                   commands({{0, 128}, {1, 0}})})
        << QList<int>{127, 0} << false;
    // The second 127 arrives in the down stroke, so the pair (1, 128), (0, 0) is sent again but
    // the highlights stay where the first one put them.
    QTest::newRow("down start: the top twice swaps once and marks twice")
        << Kind::EndMarksDownStart << 127 << QList<int>{127, 120, 127}
        << commands({{1, 128}, {0, 0}, {0, 7}, {1, 128}, {0, 0}}) << QList<int>{127} << true;

    // The second swap is expected at 1, not 0: value 1 sends (1, 125) and ends the down stroke, so
    // the last value 0 already belongs to the next up stroke and goes out as (0, 0).
    QTest::newRow("reversed: full stroke, directions swapped, no marks")
        << Kind::Reversed << 126 << run(1, 126) + run(125, 0)
        << joined({sweep(0, 1, 125), commands({{1, 0}}), sweep(1, 1, 125), commands({{0, 0}})})
        << QList<int>{126, 1} << false;
    // When the slider skips 1, value 0 has to end the stroke itself: it sends (1, 126) and swaps
    // there. The following 1 and 2 then go out with direction 0.
    QTest::newRow("reversed: a down stroke that jumps past 1 to 0 ends there, later moves go up")
        << Kind::Reversed << 126 << QList<int>{126, 60, 0, 1, 2}
        << commands({{1, 0}, {1, 66}, {1, 126}, {0, 1}, {0, 2}}) << QList<int>{126, 0} << false;
    QTest::newRow("reversed: a down stroke that stops at 1 ends there; 0 then goes out as up")
        << Kind::Reversed << 126 << QList<int>{126, 1, 0}
        << commands({{1, 0}, {1, 125}, {0, 0}}) << QList<int>{126, 1} << false;
    // The resend follows from the down stroke's own arithmetic: 126 - 126 = 0 with direction 1 is
    // the same command the top sent when the stroke turned.
    QTest::newRow("reversed: the top again in the down stroke resends (1, 0), no swap")
        << Kind::Reversed << 126 << QList<int>{126, 100, 126}
        << commands({{1, 0}, {1, 26}, {1, 0}}) << QList<int>{126} << true;

    // The down stroke's (1, 1) appears twice, once as the opener and once as the position of value
    // 126, which is 127 - 126 = 1. Going up, value 1 is itself (0, 1), so no separate opener is
    // added.
    QTest::newRow("opened: full strokes; the down stroke opens with (1, 1), the next up stroke at 1 needs none")
        << Kind::Opened << 127 << run(1, 127) + run(126, 0) + QList<int>{1, 2}
        << joined({sweep(0, 1, 126), commands({{0, 128}, {1, 1}}), sweep(1, 1, 126),
                   commands({{1, 128}, {0, 1}, {0, 2}})})
        << QList<int>{127, 0} << false;
    QTest::newRow("opened: a jump from 0 to 50 opens the stroke first")
        << Kind::Opened << 127 << QList<int>{50} << commands({{0, 1}, {0, 50}}) << QList<int>{} << false;
    // A jump straight to the top sends the mark without an opener before it. The missing (0, 1)
    // comes after that mark, ahead of the command for the bottom.
    QTest::newRow("opened: the top at once, then the bottom")
        << Kind::Opened << 127 << QList<int>{127, 0} << commands({{0, 128}, {0, 1}, {1, 128}})
        << QList<int>{127, 0} << false;
    // At 60 the lever is in a down stroke that has not been opened: (1, 1) goes out first and then
    // 127 - 60 = 67.
    QTest::newRow("opened: the top again at once after the bottom; the up opener still goes out first")
        << Kind::Opened << 127 << QList<int>{127, 0, 127, 60}
        << commands({{0, 128}, {0, 1}, {1, 128}, {0, 128}, {0, 1}, {1, 1}, {1, 67}})
        << QList<int>{127, 0, 127} << true;
}

void tst_leverstroke::strokes()
{
    QFETCH(Kind, kind);
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(QString, expected);
    QFETCH(QList<int>, swapsAt);
    QFETCH(bool, downAfter);

    // The flag starts true because a new lever rests at the bottom. Reversed levers work without
    // one and get a null pointer.
    bool atEnd = true;
    LeverStroke lever(kind, kind == Kind::Reversed ? nullptr : &atEnd);
    const Trace trace = feed(lever, values, maximum);
    QCOMPARE(trace.commands, expected);
    QCOMPARE(trace.swapsAt, swapsAt);
    QCOMPARE(lever.downMode(), downAfter);
}

Q_DECLARE_METATYPE(LeverStroke::Face)

void tst_leverstroke::autoFaceFollowsTheEnds_data()
{
    using Face = LeverStroke::Face;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QList<int>>("faces");
    // Lit from the first value off an end, idle at either end.
    QTest::newRow("end marks, shared flag")
        << Kind::EndMarks << 127 << QList<int>{1, 2, 127, 126, 0}
        << QList<int>{int(Face::Lit), int(Face::Unchanged), int(Face::Idle), int(Face::Lit), int(Face::Idle)};
    // With no flag to remember that the lever has left the end, value 2 reports Lit again where
    // the flagged lever above reports Unchanged.
    QTest::newRow("reversed, no flag: lit at every value between")
        << Kind::Reversed << 126 << QList<int>{1, 2, 126, 125, 0}
        << QList<int>{int(Face::Lit), int(Face::Lit), int(Face::Idle), int(Face::Lit), int(Face::Idle)};
}

// Collects only the face of each step. The faces are compared as ints, so the expected and seen
// lists share one plain column type.
void tst_leverstroke::autoFaceFollowsTheEnds()
{
    QFETCH(Kind, kind);
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(QList<int>, faces);
    bool atEnd = true;
    LeverStroke lever(kind, kind == Kind::Reversed ? nullptr : &atEnd);
    QList<int> seen;
    for (int v : values)
        seen << int(lever.move(v, 0, maximum).autoFace);
    QCOMPARE(seen, faces);
}

// The flag belongs to the window class: a second window's lever starts from
// what the first one left.
void tst_leverstroke::classFlagIsSharedBetweenWindows()
{
    bool atEnd = true;
    LeverStroke first(Kind::EndMarksDownStart, &atEnd);
    LeverStroke second(Kind::EndMarksDownStart, &atEnd);
    QCOMPARE(first.move(60, 0, 127).autoFace, LeverStroke::Face::Lit);
    QVERIFY(!atEnd);
    // The second lever has not moved yet, but the first one's move to 60 cleared the shared flag,
    // so leaving the bottom is no longer news and the face stays as it is.
    QCOMPARE(second.move(5, 0, 127).autoFace, LeverStroke::Face::Unchanged);
    QCOMPARE(second.move(0, 0, 127).autoFace, LeverStroke::Face::Idle);
    // The first lever was at 60 and never returned to an end itself. It lights again because the
    // second lever's 0 set the shared flag.
    QCOMPARE(first.move(61, 0, 127).autoFace, LeverStroke::Face::Lit);
}

// The tops are positions on the run's own scale and not slider values: rate 2 goes up to 139,
// beyond the 127 that the hand's moves end at.
void tst_leverstroke::autoRunCrossesTheTravelAndTurns_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("top");
    QTest::newRow("rate 0") << 0 << 40;
    QTest::newRow("rate 1") << 1 << 72;
    QTest::newRow("rate 2") << 2 << 139;
}

void tst_leverstroke::autoRunCrossesTheTravelAndTurns()
{
    QFETCH(int, rate);
    QFETCH(int, top);
    QCOMPARE(LeverStroke::runTop(rate), top);

    bool atEnd = true;
    LeverStroke lever(Kind::EndMarks, &atEnd);
    int position = 0;
    QList<int> up;
    // runStep() moves the position by one and returns true on the step that reaches the end. That
    // step is not collected, so for a top of 40 the list holds 1 to 39 and the position stands at
    // 40.
    while (!lever.runStep(position, top))
        up << position;
    QCOMPARE(up, run(1, top - 1));
    QCOMPARE(position, top);
    // Finishing the run turns the stroke just as a hand stroke does, and the swap is reported for
    // the end reached and not for the other one.
    QVERIFY(lever.downMode());
    QVERIFY(lever.swappedAtTop());
    QVERIFY(!lever.swappedAtBottom());

    // The hand takes over in the down stroke the run opened and swaps at the
    // bottom only.
    QCOMPARE(feed(lever, run(126, 0), 127).swapsAt, QList<int>{0});

    // A run down from the top.
    QCOMPARE(feed(lever, {127}, 127).swapsAt, QList<int>{127});
    // The hand's 127 has put the lever back in its down stroke, and that mode is what makes
    // runStep() count downwards from the top.
    position = top;
    int steps = 0;
    while (!lever.runStep(position, top))
        ++steps;
    // The last step returns true and is not counted: a top of 40 gives 39 counted steps plus the
    // one that lands on 0.
    QCOMPARE(steps, top - 1);
    QCOMPARE(position, 0);
    QVERIFY(!lever.downMode());
    QVERIFY(lever.swappedAtBottom());
    QVERIFY(!lever.swappedAtTop());
}

void tst_leverstroke::nothingMovesTheMachineWhileARunIsActive()
{
    bool atEnd = true;
    LeverStroke lever(Kind::EndMarks, &atEnd);
    lever.setRunning(true);
    for (int v : run(1, 127)) {
        const LeverStroke::Step step = lever.move(v, 0, 127);
        QVERIFY(step.commands.empty());
        QVERIFY(!step.swap);
        QCOMPARE(step.autoFace, LeverStroke::Face::Unchanged);
    }
    // The values went all the way to 127, yet neither the stroke nor the flag changed: during a
    // run, move() must leave the state alone as well as send nothing.
    QVERIFY(!lever.downMode());
    QVERIFY(atEnd);
    lever.setRunning(false);
    // The same 127 now counts as the first arrival at the top, marked with the up direction, which
    // shows that nothing was carried over from the ignored values.
    QCOMPARE(feed(lever, {127}, 127).commands, QStringLiteral("1,128"));
}

// The device moved the lever: "device d v" is its reply as the window's
// reader leaves it (direction d, the lever at v), "move v" a hand movement.
// A lever left at an end goes on away from that end; one inside a stroke
// goes on in the stroke's direction.
void tst_leverstroke::openedLeverGoesOnFromTheDevice_data()
{
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("expected");
    QTest::newRow("its back stroke ended at the bottom")
        << QStringList{"device 1 0", "move 60", "move 127"} << commands({{0, 1}, {0, 60}, {0, 128}});
    QTest::newRow("its forward stroke ended at the top")
        << QStringList{"device 0 127", "move 60", "move 0"} << commands({{1, 1}, {1, 67}, {1, 128}});
    // The lever rises from 27 to 60, but the device's stroke is a back stroke, so the position is
    // 127 - 60 = 67 with direction 1, after the opener.
    QTest::newRow("inside its back stroke") << QStringList{"device 1 27", "move 60"} << commands({{1, 1}, {1, 67}});
    QTest::newRow("inside its forward stroke") << QStringList{"device 0 64", "move 80"} << commands({{0, 1}, {0, 80}});
    QTest::newRow("its back stroke starting at the top")
        << QStringList{"device 1 127", "move 120"} << commands({{1, 1}, {1, 7}});
    QTest::newRow("its forward stroke starting at the bottom")
        << QStringList{"device 0 0", "move 5"} << commands({{0, 1}, {0, 5}});
    // The second reply only starts the stroke that the first one had already prepared, so a single
    // (1, 1) goes out.
    QTest::newRow("forward end, then its back stroke starting")
        << QStringList{"device 0 127", "device 1 127", "move 60"} << commands({{1, 1}, {1, 67}});
    // A direction alone, away from the ends, turns the stroke without
    // opening it again.
    QTest::newRow("back stroke already opened")
        << QStringList{"device 1 127", "move 120", "device 0 0", "move 5", "device 1 40", "move 41"}
        << commands({{1, 1}, {1, 7}, {0, 1}, {0, 5}, {1, 86}});
    // A reply with a direction other than 0 or 1 is ignored together with its position: the lever
    // still counts as resting at the bottom and opens an up stroke.
    QTest::newRow("another direction changes nothing")
        << QStringList{"device 2 127", "move 60"} << commands({{0, 1}, {0, 60}});
    // The device's stroke in progress has left the end the hand's stroke
    // reached before: the hand's stroke on to the other end is marked.
    QTest::newRow("its forward stroke after ours ended at the top")
        << QStringList{"move 127", "device 0 50", "move 127", "move 0"}
        << commands({{0, 128}, {0, 128}, {0, 1}, {1, 128}});
    // The reply at 50 takes the lever away from the bottom, so reaching 0 again earns a second (1,
    // 128) although the hand had already marked that end.
    QTest::newRow("its back stroke after ours ended at the bottom")
        << QStringList{"move 127", "move 0", "device 1 50", "move 0", "move 127"}
        << commands({{0, 128}, {0, 1}, {1, 128}, {1, 128}, {0, 128}});
}

void tst_leverstroke::openedLeverGoesOnFromTheDevice()
{
    QFETCH(QStringList, script);
    QFETCH(QString, expected);
    LeverStroke lever(Kind::Opened);
    QStringList sent;
    for (const QString &line : script) {
        const QStringList words = line.split(QLatin1Char(' '));
        if (words.first() == QLatin1String("device")) {
            // A reply changes where the lever goes on from but adds nothing to the commands
            // compared here.
            lever.followDevice(uint8_t(words.at(1).toInt()), words.at(2).toInt(), 0, 127);
            continue;
        }
        // Moves are fed one value at a time because replies have to take effect between them; the
        // lever keeps its state from line to line.
        const QString step = feed(lever, {words.at(1).toInt()}, 127).commands;
        if (!step.isEmpty())
            sent << step;
    }
    QCOMPARE(sent.join(QLatin1Char(' ')), expected);
}

namespace {

// Plays a mix into the lever as the hub windows would: a reply moves the
// lever without a value change reaching the machine (the echo guard holds
// it), the hand's moves reach it one value change at a time.
int play(LeverStroke &lever, const QVector<LeverMix::Action> &mix)
{
    // Tracks where the slider stands. A stroke's path starts there, and a jump to the same place
    // must produce nothing.
    int at = 0;
    for (const LeverMix::Action &action : mix) {
        if (action.kind == LeverMix::Kind::Reply) {
            at = LeverMix::leverAfterReply(action.direction, action.position);
            lever.followDevice(uint8_t(action.direction), at, 0, 127);
            continue;
        }
        // A stroke becomes the series of values on its way, any other hand move a single value. A
        // move to the present position gives no values, as a slider reports only changes.
        const QVector<int> values = action.kind == LeverMix::Kind::Stroke
            ? LeverMix::path(at, action.position, action.step)
            : (action.position == at ? QVector<int>{} : QVector<int>{action.position});
        for (int v : values)
            lever.move(v, 0, 127);
        at = action.position;
    }
    return at;
}

} // namespace

// Whatever the switcher's lever and the hand did before, each full stroke
// after the first one ends with the mark of its own direction, so a
// transition made on screen always completes.
void tst_leverstroke::openedLeverMarksEveryFullStrokeAfterAnyMix()
{
    // The loop's number selects the mix and is printed on failure, so a failing mix can be named
    // and played again.
    for (quint32 mixNumber = 0; mixNumber < 3000; ++mixNumber) {
        const QVector<LeverMix::Action> mix = LeverMix::make(mixNumber, 12);
        LeverStroke lever(Kind::Opened);
        int at = play(lever, mix);
        QStringList strokes;
        bool marked = true;
        for (int stroke = 0; stroke < 4; ++stroke) {
            const int to = LeverMix::fullStrokes[stroke];
            // The mark carries the direction of the stroke just made: 1 for a stroke down to 0, 0
            // for a stroke up to the top.
            const LeverStroke::Command mark{uint8_t(to == 0 ? 1 : 0), LeverStroke::endMark};
            bool sawMark = false;
            for (int v : LeverMix::path(at, to, LeverMix::fullStrokeStep)) {
                // The loop reads the commands straight from the returned step, which stays alive
                // until the loop ends because the range is bound to a member of that temporary.
                for (const LeverStroke::Command &c : lever.move(v, 0, 127).commands)
                    sawMark = sawMark || c == mark;
            }
            at = to;
            strokes << QStringLiteral("to %1: %2").arg(to).arg(sawMark ? "marked" : "no mark");
            // The first stroke is excused because the mix can leave the lever anywhere, even at
            // the end this stroke is heading for. From the second on, each starts at the opposite
            // end and must be marked.
            marked = marked && (stroke == 0 || sawMark);
        }
        QVERIFY2(marked, qPrintable(QStringLiteral("mix %1: %2").arg(mixNumber).arg(strokes.join(", "))));
    }
}

QTEST_APPLESS_MAIN(tst_leverstroke)
#include "tst_leverstroke.moc"
