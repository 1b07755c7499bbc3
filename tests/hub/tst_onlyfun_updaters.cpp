// Device state reaching the hub: what it keeps for the next press and which
// style signals it gives the window and pages.

#include "hubbench.h"
#include "onlyfun.h"
#include "programwide.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

// Feeds device status bytes straight into the hub's update_ methods, then checks the flags the hub
// keeps and the signals it emits. Two tests go on to press a button through an m_on_SendCMD_ slot
// and read the frame that reaches the bench, which shows that the kept flag decides the byte sent.
// The last test runs the other way round, with replies sent by the bench's switcher and caught as
// hub signals. One bench serves the whole run and is rebuilt before each test, so no flag set in
// one carries over to the next.
class tst_onlyfun_updaters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_bench.reset(new HubBench(modelId4KEdition)); }
    // Qt Test calls this before each data row too, not just before each function, so rows may
    // count on a fresh hub's flags.
    void init() { m_bench->rebuild(modelId4KEdition); }
    void cleanupTestCase() { m_bench.reset(); }

    void functionEnable_data();
    void functionEnable();
    void recordTrailer_data();
    void recordTrailer();
    void popWindowAndState();
    void twoStateBytesOutsideZeroOne();
    void nextPressTogglesFromDeviceState();
    void cameraMenuAndF7CarryTheirBytes();
    void repliesReachTheWindowUnderTheHubsNames();

private:
    // Looked up on each call because init() rebuilds the bench between tests; don't keep the
    // reference beyond one test.
    onlyFun &hub() { return *m_bench->hub(); }
    std::unique_ptr<HubBench> m_bench;
};

void tst_onlyfun_updaters::functionEnable_data()
{
    QTest::addColumn<bool>("startOn"); // all five flags before the status
    QTest::addColumn<QVector<int>>("bytes");
    QTest::addColumn<QVector<bool>>("flags");
    // The 1-based position of the last byte equal to 1, or 0 when there is none: {1, 0, 0, 1, 0}
    // gives 4.
    QTest::addColumn<int>("idx");
    // What the signal carries for each byte: true for any nonzero one, so it can differ from the
    // flag the hub keeps.
    QTest::addColumn<QVector<bool>>("reported");

    QTest::newRow("PIP and chroma: the last one shown")
        << false << QVector<int>{1, 0, 0, 1, 0} << QVector<bool>{true, false, false, true, false}
        << 4 << QVector<bool>{true, false, false, true, false};
    QTest::newRow("all off clears every flag")
        << true << QVector<int>{0, 0, 0, 0, 0} << QVector<bool>(5, false) << 0
        << QVector<bool>(5, false);
    // The 2 is neither 0 nor 1, so pipOn stays false and idx stays 0, yet the signal still reports
    // true for it.
    QTest::newRow("a byte of 2 keeps its flag and is not shown")
        << false << QVector<int>{2, 0, 0, 0, 0} << QVector<bool>(5, false) << 0
        << QVector<bool>{true, false, false, false, false};
    // Starts with all flags on, so the row shows four being cleared while the fifth stays.
    QTest::newRow("pattern only") << true << QVector<int>{0, 0, 0, 0, 1}
                                  << QVector<bool>{false, false, false, false, true} << 5
                                  << QVector<bool>{false, false, false, false, true};
}

void tst_onlyfun_updaters::functionEnable()
{
    QFETCH(bool, startOn);
    QFETCH(QVector<int>, bytes);
    QFETCH(QVector<bool>, flags);
    QFETCH(int, idx);
    QFETCH(QVector<bool>, reported);

    onlyFun &f = hub();
    f.pipOn = f.popOn = f.lumaOn = f.chromaOn = f.patternOn = startOn;
    QSignalSpy spy(&f, &onlyFun::set_Function_EnableSignals);
    f.update_Function_Enable(uint8_t(bytes[0]), uint8_t(bytes[1]), uint8_t(bytes[2]),
                             uint8_t(bytes[3]), uint8_t(bytes[4]));
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE((QVector<bool>{f.pipOn, f.popOn, f.lumaOn, f.chromaOn, f.patternOn}), flags);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(int(spy.at(0).at(0).value<uint8_t>()), idx);
    // Argument 0 is the index, so the flag for byte i sits at i + 1.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(spy.at(0).at(i + 1).toBool(), reported.at(i));
}

void tst_onlyfun_updaters::recordTrailer_data()
{
    QTest::addColumn<bool>("recording"); // hub state before
    QTest::addColumn<QVector<int>>("trailer"); // rec, recState, stream
    QTest::addColumn<QStringList>("styleSignals");
    QTest::addColumn<QVector<bool>>("state"); // recOn, pauseOn, streamOn

    // Pause needs both bytes: rec 1 with recState 2 turns it on, while rec 1 with recState 1 in
    // the next row reports it off.
    QTest::newRow("recording and paused")
        << false << QVector<int>{1, 2, 0} << QStringList{"rec 1", "pause 1", "stream 0"}
        << QVector<bool>{true, true, false};
    QTest::newRow("recording, not paused")
        << false << QVector<int>{1, 1, 1} << QStringList{"rec 1", "pause 0", "stream 1"}
        << QVector<bool>{true, false, true};
    // recState is still 2 here, but rec 0 wins: pauseOn drops to false and no pause entry is
    // expected between rec and stream.
    QTest::newRow("stopped: pause cleared without its signal")
        << true << QVector<int>{0, 2, 1} << QStringList{"rec 0", "stream 1"}
        << QVector<bool>{false, false, true};
    // The 3 leaves recOn true and the 7 leaves streamOn at the fresh hub's false, neither with a
    // signal. Pause is still worked out: without rec 1 it goes off and says so, even with recState
    // 2.
    QTest::newRow("bytes other than 0 and 1 change nothing")
        << true << QVector<int>{3, 2, 7} << QStringList{"pause 0"}
        << QVector<bool>{true, false, false};
}

void tst_onlyfun_updaters::recordTrailer()
{
    QFETCH(bool, recording);
    QFETCH(QVector<int>, trailer);
    QFETCH(QStringList, styleSignals);
    QFETCH(QVector<bool>, state);

    onlyFun &f = hub();
    // Both flags start alike, so the rows that begin while recording also begin paused and can
    // show pauseOn being cleared.
    f.recOn = f.pauseOn = recording;
    QStringList seen;
    QObject::connect(&f, &onlyFun::m_on_Style_btnRec_Signals,
                     [&](bool on) { seen << QStringLiteral("rec %1").arg(on); });
    QObject::connect(&f, &onlyFun::m_on_Style_btnPause_Signals,
                     [&](bool on) { seen << QStringLiteral("pause %1").arg(on); });
    QObject::connect(&f, &onlyFun::m_on_Style_btnStream_Signals,
                     [&](bool on) { seen << QStringLiteral("stream %1").arg(on); });
    f.update_Rec_Pause_Stream(uint8_t(trailer[0]), uint8_t(trailer[1]), uint8_t(trailer[2]));
    // Compares the whole list, so an extra, missing or reordered signal fails as well as a wrong
    // value.
    QCOMPARE(seen, styleSignals);
    QCOMPARE((QVector<bool>{f.recOn, f.pauseOn, f.streamOn}), state);
}

void tst_onlyfun_updaters::popWindowAndState()
{
    onlyFun &f = hub();
    QStringList seen;
    QObject::connect(&f, &onlyFun::setWinText, [&](const QString &t) { seen << "text " + t; });
    QObject::connect(&f, &onlyFun::POP_CUT_WindowSignals,
                     [&](bool on) { seen << QStringLiteral("positions %1").arg(on); });

    f.update_POP_Window(2);
    QVERIFY(f.popWindowToggle && f.popPositionEnabled);
    f.update_POP_Window(1);
    QVERIFY(!f.popWindowToggle && !f.popPositionEnabled);
    // POP_CUT moves popPositionEnabled by itself, with no text entry; this 1 and the 0 below give
    // the fifth and sixth entries in the list.
    f.update_POP_CUT(1);
    QVERIFY(f.popPositionEnabled);
    f.update_POP_CUT(0);
    f.update_POP_Window(5); // no text, but a window above 1 enables positions
    QCOMPARE(f.popWindow, uint8_t(5));
    QCOMPARE(seen, (QStringList{"text 2", "positions 1", "text 1", "positions 0", "positions 1",
                                "positions 0", "positions 1"}));

    // The POP page's next Window press goes from the device's window 2 to 1.
    f.update_POP_Window(2);
    // Drops what was sent so far, so that the comparison below sees the press alone.
    m_bench->received();
    f.m_on_SendCMD_POP_WINDOW();
    QCOMPARE(m_bench->received(), QStringList{"a8 01"});
}

void tst_onlyfun_updaters::twoStateBytesOutsideZeroOne()
{
    onlyFun &f = hub();
    int emitted = 0;
    // One counter serves six signals of the two-state updates; the bool they carry is ignored, as
    // any emission is a failure.
    auto count = [&emitted](bool) { ++emitted; };
    QObject::connect(&f, &onlyFun::AFV_MIX_Enable_Signals, count);
    QObject::connect(&f, &onlyFun::setGROUPStyleSignals, count);
    QObject::connect(&f, &onlyFun::set_aux_state_signals, count);
    QObject::connect(&f, &onlyFun::setHDR_ON_EnableSignals, count);
    QObject::connect(&f, &onlyFun::m_on_Style_btnStream_Signals, count);
    QObject::connect(&f, &onlyFun::m_on_Style_btnRec_Signals, count);
    // All start true, so a byte wrongly read as "not 1, hence off" would clear a flag. One wrongly
    // read as "nonzero, hence on" would leave the flags alone but show up in the count.
    f.afvMixOn = f.camGroupOn = f.auxOn = f.streamOn = f.recOn = f.hdrOn = true;
    for (uint8_t junk : {uint8_t(2), uint8_t(0xFF)}) {
        f.update_AFV_MIX_Enable(junk);
        f.update_GROUP_Style(junk);
        f.update_aux_state(junk);
        f.update_HDR_ON_Enable(junk);
        f.update_Stream(junk);
        f.update_Rec(junk);
    }
    QCOMPARE(emitted, 0);
    QVERIFY(f.afvMixOn && f.camGroupOn && f.auxOn && f.streamOn && f.recOn && f.hdrOn);
}

void tst_onlyfun_updaters::nextPressTogglesFromDeviceState()
{
    onlyFun &f = hub();
    QSignalSpy afv(&f, &onlyFun::AFV_MIX_Enable_Signals);
    // Each state is set to on by the device, not by a press, so a press that toggles from it has
    // to send 00.
    f.update_aux_state(1);
    f.update_GROUP_Style(1);
    f.update_AFV_MIX_Enable(1);
    f.update_Stream(1);
    f.update_HDR_ON_Enable(1);
    f.update_Rec(1);
    f.update_Pause(1);
    m_bench->received();

    f.m_on_SendCMD_AUX();
    f.m_on_SendCMD_CAM_GROUP();
    f.m_on_SendCMD_MIXorAFV_Toggle();
    f.m_on_SendCMD_HDR_ON();
    QCOMPARE(m_bench->received(), (QStringList{"c8 00", "76 00", "b6 00", "df 00"}));
    // Counts across both the status update and the later press.
    QCOMPARE(afv.size(), 2);
    // None of these three had a press, so they keep what the device reported.
    QVERIFY(f.streamOn && f.recOn && f.pauseOn);
}

void tst_onlyfun_updaters::cameraMenuAndF7CarryTheirBytes()
{
    onlyFun &f = hub();
    QSignalSpy cam(&f, &onlyFun::set_CAMMENU_StyleSignals);
    QSignalSpy f7(&f, &onlyFun::setF7Widget);

    f.update_CAMMENU_Style(1, 4);
    f.update_CAMMENU_Style(2, 5); // the flag stays, the signal carries 2
    QVERIFY(f.camMenuOn);
    QCOMPARE(int(cam.at(1).at(0).value<uint8_t>()), 2);
    QCOMPARE(int(cam.at(1).at(1).value<uint8_t>()), 5);

    // Set by hand so that the signal's third argument, expected true below, differs from the
    // second, expected false.
    f.chromaOn = true;
    f.update_F7Widget(2);
    QCOMPARE(f.f7Index, uint8_t(2));
    QCOMPARE(int(f7.at(0).at(0).value<uint8_t>()), 2);
    QCOMPARE(f7.at(0).at(1).toBool(), false);
    QCOMPARE(f7.at(0).at(2).toBool(), true);
}

// Each reply kind comes out of its own hub signal, byte for byte; a heartbeat
// reply only marks the device alive.
void tst_onlyfun_updaters::repliesReachTheWindowUnderTheHubsNames()
{
    onlyFun &f = hub();
    QSignalSpy status(&f, &onlyFun::getDateSignals);
    QSignalSpy lever(&f, &onlyFun::getTXSliderDateSignals);
    QSignalSpy pop(&f, &onlyFun::getPOPWinStateSignals);
    QSignalSpy version(&f, &onlyFun::getDevVersionStateSignals);
    QSignalSpy stream(&f, &onlyFun::getStreamData);
    // Pairs each spy with the one reply it should catch. The version bytes contain no zero, so
    // building the array from a C string keeps all nine.
    const QVector<QPair<QSignalSpy *, QByteArray>> replies = {
        {&status, TestSwitcher::statusReply({{18, 3}})},
        {&lever, TestSwitcher::leverReply(1, 40)},
        {&pop, TestSwitcher::popStateReply(1)},
        {&version, TestSwitcher::versionReply(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09"))},
        {&stream, TestSwitcher::streamSlotReply(2, "live", "rtmp://10.77.0.9/a")},
    };
    m_bench->received(); // the switcher now knows where the link is
    f.m_on_SendCMD_DS();
    // The switcher replies to the last sender, so a frame has to arrive before the first reply can
    // go out.
    QVERIFY(m_bench->switcher().waitForFrames(1));
    for (const auto &reply : replies)
        m_bench->switcher().replyToLastSender(reply.second);
    m_bench->switcher().replyToLastSender(TestSwitcher::heartbeatReply());
    // The heartbeat was sent last, so waiting for its effect gives the five replies before it time
    // to be read.
    QVERIFY(QTest::qWaitFor([&] { return f.deviceAlive; }, 3000));
    for (const auto &reply : replies) {
        // Exactly one emission per spy also shows that no reply, the heartbeat included, came out
        // of another kind's signal.
        QCOMPARE(reply.first->size(), 1);
        QCOMPARE(reply.first->at(0).at(0).toByteArray(), reply.second);
    }
}

// The class has Q_OBJECT inside a .cpp, so its moc output must be included below or the program
// won't link.
QTEST_MAIN(tst_onlyfun_updaters)
#include "tst_onlyfun_updaters.moc"
