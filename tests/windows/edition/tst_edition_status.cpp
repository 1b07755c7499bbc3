// The full status applied to the edition windows: to faces, faders, pages,
// the menu page and the hub, the trailer, and the function pages each
// window's keys open; applying it sends nothing back. Each window's rows
// are test functions of their own (the 4K window opened for model 0x30 is
// in the 4K rows). The other replies are a test of their own.

#include <QPushButton>
#include <QTest>

#include "editionchecks.h"

namespace {

// A status whose length field points past its own end (the trailer would lie
// beyond the datagram).
QByteArray statusClaimingLength(quint16 claimed)
{
    // The length field is little-endian: 1070 is 0x042E, so byte 2 gets 0x2E and byte 3 gets 0x04.
    // The datagram keeps its real size, so the claim and the bytes at hand disagree.
    QByteArray d = status({});
    d[2] = char(claimed & 0xFF);
    d[3] = char(claimed >> 8);
    return d;
}

// Adds the columns of a window's full status rows; returns what adds a row.
auto fullStatusTable()
{
    // The names and types here must match the QFETCH lines of fullStatus(), and their order the
    // values streamed in the lambda below.
    QTest::addColumn<QString>("which");
    QTest::addColumn<Replies>("replies");
    QTest::addColumn<QStringList>("checks");
    // Takes finished replies, not bytes, so a row can apply several statuses in turn: the first
    // sets up a state, the last must keep it or clear it.
    return [](const char *name, const char *which, Replies replies, QStringList checks) {
        QTest::newRow(name) << which << replies << checks;
    };
}

// Adds the columns of a window's function page rows; returns what adds a row.
auto functionPagesTable()
{
    // Has to run before the first row is added, since QtTest needs the columns first; calling it
    // to obtain the row adder ensures that.
    QTest::addColumn<QString>("which");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("lit");
    QTest::addColumn<QStringList>("shown");
    return [](const char *name, const char *which, const Bytes &bytes, QStringList lit, QStringList shown) {
        QTest::newRow(name) << which << status(bytes) << lit << shown;
    };
}

} // namespace

// QtTest runs the private slots as tests, once per row of the slot with the same name plus _data.
// The shared bodies are plain private methods, so they run only through those slots, and their
// QFETCH reads the row of the calling test.
class TestEditionStatus : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;
    // Built from fx, so it has to stay declared after it: members are initialised in declaration
    // order.
    EditionChecks check{fx};

    void fullStatus()
    {
        QFETCH(QString, which);
        QFETCH(Replies, replies);
        QFETCH(QStringList, checks);
        check.openWindow(which);
        check.applyAll(replies);
        check.checkAll(checks);
        // Comes last so that it covers each reply of the row, not just the final one.
        check.noFrameSent();
    }

    // Each function byte: the face it lights and the page it shows. A
    // window opens only the pages of its own keys, and opens them again at
    // the next status after the operator closed them.
    void functionPages()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, lit);
        QFETCH(QStringList, shown);
        check.openWindow(which);
        // The order of both lists matters: the results are gathered in it and compared as lists,
        // so a row that expects two keys or pages must name them in this order.
        const QStringList keys{"btn_pip", "btn_pop", "btn_key1", "btn_key2", "btn_key3", "btn_F7"};
        const QStringList pages{"pip", "pop", "luma", "chroma", "pattern"};
        // The second round applies the same bytes after the pages were closed. A window that
        // opened a page only when its byte changed would pass the first round and fail here.
        for (int round = 0; round < 2; ++round) {
            check.applyAll({reply});
            QStringList gotLit, gotShown;
            for (const QString &key : keys) {
                // The key is looked up first because a window need not have all of these; a key it
                // lacks counts as not lit. The second part of the face's path tells the state:
                // "4k/green/pip.png" gives "green".
                if (fx.find<QPushButton>(key) && fx.faceOf(key).section('/', 1, 1) == QLatin1String("green"))
                    gotLit << key;
            }
            for (const QString &name : pages) {
                if (check.page(name)->isVisible())
                    gotShown << name;
            }
            QCOMPARE(gotLit, lit);
            QCOMPARE(gotShown, shown);
            // Without this a page left open by the first round would still count as shown in the
            // second, whether or not the status opened it.
            for (const QString &name : pages)
                check.page(name)->close();
        }
        // Checked after both rounds, so closing the pages must not have sent a frame either.
        check.noFrameSent();
    }

private slots:
    // QtTest calls this after each row, also after a failed one, so no row inherits the window
    // state of the one before.
    void cleanup() { fx.closeWindow(); }

    void fourKFullStatus_data()
    {
        const auto row = fullStatusTable();
        // Bytes 18 and 19 name the PGM and PVW inputs. Input 1 is on preview only, so its PGM key
        // must stay idle while its PVW key is green. Byte 20 at 1 is MIX, which enables the source
        // keys.
        row("4K buses and MIX", "4K", {status({{18, 3}, {19, 1}, {20, 1}})},
            {"face btn_pgm_3 4k/red/3 big 1.png", "face btn_pgm_1 4k/default/1 big 1.png",
             "face btn_pvw_1 4k/green/1 big 1.png", "face btn_audio_mix 4k/green/mix.png",
             "face btn_audio_afv 4k/default/AFV.png", "enabled btn_src1 1"});
        row("4K AFV disables the audio sources", "4K", {status({{20, 0}})},
            {"face btn_audio_afv 4k/green/AFV.png", "enabled btn_src1 0", "enabled btn_src2 0"});
        // An audio mode the window does not know shows both keys idle and
        // leaves the audio-source keys as the last known mode set them.
        row("4K unknown audio mode after MIX", "4K", {status({{20, 1}}), status({{20, 2}})},
            {"face btn_audio_mix 4k/default/mix.png", "face btn_audio_afv 4k/default/AFV.png",
             "enabled btn_src1 1", "enabled btn_src2 1"});
        // The first status lights PGM 3, so the second has something to put out. Rates count from
        // 0 (byte 52 at 2 is Rate 3), which makes 3 the first value without a key.
        row("4K unknown ids leave rows idle", "4K", {status({{18, 3}}), status({{18, 5}, {19, 10}, {52, 3}})},
            {"face btn_pgm_3 4k/default/3 big 1.png", "face btn_pvw_bar 4k/default/bar big 2.png",
             "face btn_rate1 4k/default/Rate 1.png"});
        // Three different values, so a fader reading another's byte would show.
        row("4K faders", "4K", {status({{23, 60}, {26, 30}, {28, 100}})},
            {"slider verticalSlider_1 60", "slider verticalSlider_2 30", "slider verticalSlider_master 100"});
        row("4K mute 0xFF", "4K", {status({{56, 0xFF}})}, {"face btn_mute 4k/green/mute.png"});
        // 0xFF goes first because only a lit key can show that 1 does not put it out; on an idle
        // key the row would prove less.
        row("4K mute 1 changes nothing", "4K", {status({{56, 0xFF}}), status({{56, 1}})},
            {"face btn_mute 4k/green/mute.png"});
        row("4K MIX", "4K", {status({{29, 1}})}, {"face btn_mix 4k/green/mix.png"});
        // An effect byte is one above the number in the face's name: 40 is SFX39, 5 is SFX4.
        // Groups 4 and 8 both hold 40, but SFX39 lies in group 4, so that one lights. Group 8
        // starts at 78, so 40 is no effect of its own and it shows its first.
        row("4K effect group by its byte", "4K",
            {status({{29, 4}, {30, 40}, {31, 5}, {32, 20}, {33, 33}, {34, 40}, {38, 40}})},
            {"face btnGroup4 4k/green/special_effect/GROUP4/SFX39.png",
             "face btnGroup8 4k/default/special_effect/GROUP8/SFX78.png",
             "face btnGroup1 4k/default/special_effect/GROUP1/SFX4.png",
             "face btnGroup2 4k/default/special_effect/GROUP2/SFX19.png"});
        // A group byte 0 stores -1, shown as the group's first effect.
        row("4K group byte 0", "4K", {status({{29, 3}})},
            {"face btnGroup5 4k/default/special_effect/GROUP5/SFX55.png", "face btn_mix 4k/default/mix_tx.png"});
        row("4K still and rate", "4K", {status({{51, 1}, {52, 2}})},
            {"face btn_still 4k/green/still.png", "face btn_rate3 4k/green/Rate 3.png"});
        row("4K still 2 changes nothing", "4K", {status({{51, 1}}), status({{51, 2}})},
            {"face btn_still 4k/green/still.png"});
        // Positions take two bytes, high byte first: 0x01 0x2C is 300 and 0 100 is 100. In the
        // checks, spin boxes and combo boxes of a page are numbered separately, each from 0.
        row("4K PIP and its page", "4K",
            {status({{42, 1}, {43, 1}, {44, 2}, {45, 5}, {46, 1}, {47, 0x01}, {48, 0x2C}, {49, 0}, {50, 100}})},
            {"face btn_pip 4k/green/pip.png", "shown pip 1", "spin pip 0 300", "spin pip 1 100",
             "spin pip 2 5", "combo pip 0 1", "combo pip 1 1", "combo pip 2 2"});
        // The functions exclude each other on the window even when the status sets two: chroma's
        // face and page win, and POP's stay idle and closed.
        row("4K POP and chroma both on: the later one shows", "4K", {status({{58, 1}, {69, 1}})},
            {"face btn_key2 4k/green/chroma.png", "face btn_pop 4k/default/pop.png", "shown chroma 1",
             "shown pop 0"});
        row("4K pattern function on the hidden key", "4K", {status({{75, 1}})},
            {"face btn_key3 4k/green/pattern.png", "shown pattern 1"});
        // With byte 71 at 1 the chroma level is taken from byte 73, hence 30. Byte 74 holds 40 to
        // show that it is not the one read.
        row("4K keyer pages", "4K", {status({{71, 1}, {72, 20}, {73, 30}, {74, 40}})},
            {"spin luma 0 20", "spin chroma 0 30", "combo chroma 0 1"});
        // The fields do not follow the byte order: byte 77 ends up in the last spin box, number 6.
        // The two-byte values are high byte first, 0x07 0x80 being 1920.
        row("4K pattern page", "4K",
            {status({{76, 3}, {77, 2}, {78, 0x07}, {79, 0x80}, {82, 0x01}, {83, 0x2C}, {86, 0}, {87, 9}})},
            {"spin pattern 0 3", "spin pattern 1 1920", "spin pattern 3 300", "spin pattern 5 9",
             "spin pattern 6 2"});
        row("4K camera page", "4K", {status({{89, 5}, {90, 1}, {91, 2}, {95, 10}, {96, 1}})},
            {"text cam 0 5", "combo cam 0 1", "combo cam 1 2", "spin cam 0 10", "combo cam 2 1"});
        // Some fields are converted: format 11 is combo index 1, line gain is three per step (4
        // gives 12), and the microphone volume is the byte less 18 (18 gives 0). Byte 110 feeds
        // both the HDR configuration and the face of F8.
        row("4K menu page and HDR", "4K",
            {status({{53, 11}, {104, 0x01}, {105, 0x2C}, {106, 50}, {107, 4}, {109, 18}, {110, 0x05}})},
            {"combo menu comboBoxPGM 1", "spin menu spinBox_fanSpeed 300", "spin menu spinBoxAudioDelay 50",
             "spin menu spinBoxLineGain 12", "spin menu spinBoxMIC 0", "combo menu comboBoxHDR_CFG 2",
             "face btn_F8 4k/green/f8.png"});
        // The same conversions as on the menu page, at other points: 3 gives a gain of 9, and 0
        // gives the volume -18.
        row("4K audio page", "4K", {status({{107, 3}, {109, 0}, {108, 2}})},
            {"spin audio 0 9", "spin audio 1 -18", "combo audio 0 2"});
        // Carries the same trailer as the next row, so the two differ only in how the window was
        // opened; here recording and streaming must stay off in the hub.
        row("4K edition ignores the trailer", "4K", {statusWithTrailer({}, 0x02, 0x04, 3, 0x93)},
            {"hub recOn 0", "hub streamOn 0", "combo menu combIndex 0"});
        row("4K window for model 0x30 reads the trailer", "4K as 0x30",
            {statusWithTrailer({}, 0x02, 0x04, 3, 0x93)}, {"hub recOn 1", "hub streamOn 1"});
    }
    void fourKFullStatus() { fullStatus(); }

    void fourKFunctionPages_data()
    {
        const auto row = functionPagesTable();
        row("4K PIP", "4K", {{42, 1}}, {"btn_pip"}, {"pip"});
        row("4K POP", "4K", {{58, 1}}, {"btn_pop"}, {"pop"});
        row("4K luma key", "4K", {{68, 1}}, {"btn_key1"}, {"luma"});
        row("4K chroma key", "4K", {{69, 1}}, {"btn_key2"}, {"chroma"});
        row("4K pattern", "4K", {{75, 1}}, {"btn_key3"}, {"pattern"});
        // No function byte is set, so this row catches a key lit or a page opened without cause.
        row("4K none", "4K", {}, {}, {});
    }
    void fourKFunctionPages() { functionPages(); }

    void kelFullStatus_data()
    {
        const auto row = fullStatusTable();
        // An audio mode the window does not know shows both keys idle and
        // leaves the audio-source keys as the last known mode set them.
        row("Kel unknown audio mode after AFV", "Kel", {status({{20, 0}}), status({{20, 2}})},
            {"face btn_audio_afv Kel/default/AFV.png", "face btn_audio_mix Kel/default/mix.png",
             "enabled btn_src1 0", "enabled btn_src2 0"});
        // Input 9 is the bar. The idle face of a Kel key need not share the lit one's file name:
        // PVW 3 is "3 big 3" when idle but "1 big 3" when lit.
        row("Kel buses", "Kel", {status({{18, 9}, {19, 4}})},
            {"face btn_pgm_bar Kel/red/1 bar.png", "face btn_pvw_4 Kel/green/1 big 4.png",
             "face btn_pvw_3 Kel/default/3 big 3.png"});
        row("Kel F3 0xFF lights", "Kel", {status({{56, 0xFF}})}, {"face btn_F3 Kel/green/F3.png"});
        row("Kel F3 0 puts out", "Kel", {status({{56, 1}}), status({{56, 0}})}, {"face btn_F3 Kel/default/F3.png"});
        // Byte 29 at 8 says a wipe is the transition and byte 30 says which one; the numbers are
        // not the group numbers, as wipe 6 belongs to group 3.
        row("Kel wipe 6 lights group 3", "Kel", {status({{29, 8}, {30, 6}})}, {"face btnGroup3 Kel/green/AFV-5.png"});
        // All four groups are checked, since 5 could otherwise light a neighbour of wipe 6
        // unnoticed.
        row("Kel wipe 5 lights nothing", "Kel", {status({{29, 8}, {30, 5}})},
            {"face btnGroup1 Kel/default/AFV-4.png", "face btnGroup2 Kel/default/AFV-2.png",
             "face btnGroup3 Kel/default/AFV-5.png", "face btnGroup4 Kel/default/AFV-3.png"});
        row("Kel FADE", "Kel", {status({{29, 2}})}, {"face btn_fade Kel/green/AFV-1.png"});
        // Byte 133 picks the keyer F7 stands for, 2 being chroma, so byte 69 lights F7 and opens
        // the chroma page.
        row("Kel F7 works the chroma keyer", "Kel", {status({{69, 1}, {133, 2}})},
            {"hub f7Index 2", "face btn_F7 Kel/green/F7.png", "shown chroma 1", "shown pip 0"});
        row("Kel PIP", "Kel", {status({{42, 1}})}, {"face btn_pip Kel/green/PIP.png", "shown pip 1"});
        // Pause is idle but enabled: F5 can be used while recording runs.
        row("Kel recording and streaming", "Kel", {statusWithTrailer({}, 0x02, 0x04, 0, 0)},
            {"face btn_F4 Kel/green/F4.png", "face btn_F6 Kel/green/F6.png", "face btn_F5 Kel/default/F5.png",
             "enabled btn_F5 1"});
        // 0x12 is 0x02 for recording plus 0x10 for pause, so both keys light.
        row("Kel paused", "Kel", {statusWithTrailer({}, 0x12, 0, 0, 0)},
            {"face btn_F4 Kel/green/F4.png", "face btn_F5 Kel/green/F5.png"});
        // The second status keeps the pause bit 0x10 but drops 0x02. Pause counts only while
        // recording, so F5 goes idle and disabled despite its bit.
        row("Kel recording off disables pause", "Kel",
            {statusWithTrailer({}, 0x12, 0, 0, 0), statusWithTrailer({}, 0x10, 0, 0, 0)},
            {"face btn_F4 Kel/default/F4.png", "face btn_F5 Kel/default/F5.png", "enabled btn_F5 0"});
        // Five fields come out of three bytes, so some share one: the rate 9 is the upper half of
        // 0x93.
        row("Kel stream settings to the menu page", "Kel", {statusWithTrailer({}, 0, 0x0C, 0x13, 0x93)},
            {"combo menu combIndex 3", "combo menu combRtmpRate 9", "combo menu combVideoQuality 3",
             "combo menu combEncoding 1", "combo menu combStorageType 1"});
        // The trailer is read only when it lies wholly inside the status
        // block; inside it, past the datagram's end, it reads as zeros.
        row("Kel trailer outside the block is skipped", "Kel",
            {statusWithTrailer({}, 0x02, 0, 0, 0), statusClaimingLength(1070), statusClaimingLength(0xFFFF),
             statusClaimingLength(5)},
            {"face btn_F4 Kel/green/F4.png", "enabled btn_F5 1", "hub recOn 1"});
        // Recording is turned on first to tell the two cases apart: a skipped trailer would leave
        // recOn at 1, one read as zeros brings it to 0.
        row("Kel trailer past the datagram reads zeros", "Kel",
            {statusWithTrailer({}, 0x02, 0, 0, 0), statusClaimingLength(400)},
            {"face btn_F4 Kel/default/F4.png", "enabled btn_F5 0", "hub recOn 0"});
        // The first status gives the fader 40, so falling to 0 shows the missing byte was read as
        // zero and not passed over. The audio mode read as 0 is AFV, which disables btn_src1.
        row("Kel short status: missing fields read as zero", "Kel",
            {status({{18, 2}, {23, 40}}), status({}, 20)},
            {"face btn_pgm_2 Kel/default/1 big 2.png", "slider verticalSlider_1 0", "enabled btn_src1 0"});
    }
    void kelFullStatus() { fullStatus(); }

    void kelFunctionPages_data()
    {
        const auto row = functionPagesTable();
        row("Kel PIP", "Kel", {{42, 1}}, {"btn_pip"}, {"pip"});
        // The Kel window has no key for POP, so the byte lights nothing and opens no page; the
        // same holds for the pattern byte below.
        row("Kel POP", "Kel", {{58, 1}}, {}, {});
        row("Kel pattern", "Kel", {{75, 1}}, {}, {});
        // A keyer that F7 does not stand for is ignored even when it is on: byte 133 names chroma
        // here, and byte 68 is luma's.
        row("Kel luma key while F7 works the chroma keyer", "Kel", {{68, 1}, {133, 2}}, {}, {});
        row("Kel chroma key while F7 works the luma keyer", "Kel", {{69, 1}, {133, 1}}, {}, {});
        row("Kel luma key on F7", "Kel", {{68, 1}, {133, 1}}, {"btn_F7"}, {"luma"});
        row("Kel none", "Kel", {}, {}, {});
    }
    void kelFunctionPages() { functionPages(); }
};

// Creates the QApplication before the test object, which the widgets opened through the fixture
// need.
QTEST_MAIN(TestEditionStatus)
#include "tst_edition_status.moc"
