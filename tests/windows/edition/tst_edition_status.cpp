// Device replies applied to the edition windows: the full status to faces,
// faders, pages, the menu page and the hub; the lever, POP-state and version
// replies; the trailer; and that applying a reply sends nothing back.

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include "audio_page.h"
#include "cam_page.h"
#include "dravon_new.h"
#include "editionfixture.h"
#include "faceswhilerepeated.h"
#include "kestiv.h"
#include "key_page.h"
#include "logcapture.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "pattern_page.h"
#include "periods.h"
#include "pip_page.h"
#include "pop_page.h"
#include "programwide.h"
#include "statusreplybuilder.h"

using Replies = QVector<QByteArray>;

namespace {

// A status whose trailer bytes b0..b4 sit where the frame's length puts them.
QByteArray statusWithTrailer(const Bytes &bytes, quint8 b0, quint8 b1, quint8 b3, quint8 b4)
{
    StatusReplyBuilder builder;
    for (const auto &b : bytes)
        builder.setByte(b.first, quint8(b.second));
    builder.setTrailer(b0, b1, 0, b3, b4);
    return builder.build();
}

// A status whose length field points past its own end (the trailer would lie
// beyond the datagram).
QByteArray statusClaimingLength(quint16 claimed)
{
    QByteArray d = status({});
    d[2] = char(claimed & 0xFF);
    d[3] = char(claimed >> 8);
    return d;
}

} // namespace

class TestEditionStatus : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    EditionWindow *openWindow(const QString &which)
    {
        if (which == QLatin1String("4K as 0x30"))
            return fx.open<Kestiv>(modelCapabilityTable[4].modelId);
        return fx.openEdition(which);
    }

    QWidget *page(const QString &name) const
    {
        EditionWindow *w = fx.edition();
        const QHash<QString, QWidget *> pages{
            {"pip", w->pipPage},       {"pop", w->popPage},     {"luma", w->lumaKeyPage},
            {"chroma", w->chromaKeyPage}, {"pattern", w->patternPage}, {"cam", w->camPage},
            {"audio", w->audioPage},   {"menu", w->mainMenu}};
        return pages.value(name);
    }

    template <class T>
    T *pageChild(const QString &pageName, const QString &which) const
    {
        QWidget *p = page(pageName);
        bool isIndex = false;
        const int index = which.toInt(&isIndex);
        if (!isIndex)
            return p->findChild<T *>(which);
        const QList<T *> all = p->findChildren<T *>();
        return index < all.size() ? all.at(index) : nullptr;
    }

    int hubState(const QString &member) const
    {
        const onlyFun *hub = fx.edition()->hub;
        const QHash<QString, int> state{
            {"recOn", hub->recOn},           {"pauseOn", hub->pauseOn},
            {"streamOn", hub->streamOn},     {"f7Index", hub->f7Index},
            {"tbarReverse", hub->tbarReverse}, {"tbarTopReached", hub->tbarTopReached}};
        return state.value(member, -1);
    }

    // One check: "<kind> <where...> <expected>".
    QString failedCheck(const QString &check) const
    {
        const QStringList p = check.split(QLatin1Char(' '));
        const QString &kind = p[0];
        QString actual;
        if (kind == QLatin1String("face"))
            actual = fx.faceOf(p[1]);
        else if (kind == QLatin1String("slider"))
            actual = QString::number(fx.find<QSlider>(p[1])->value());
        else if (kind == QLatin1String("enabled"))
            actual = QString::number(fx.widget(p[1])->isEnabled());
        else if (kind == QLatin1String("shown"))
            actual = QString::number(page(p[1])->isVisible());
        else if (kind == QLatin1String("spin"))
            actual = QString::number(pageChild<QSpinBox>(p[1], p[2])->value());
        else if (kind == QLatin1String("combo"))
            actual = QString::number(pageChild<QComboBox>(p[1], p[2])->currentIndex());
        else if (kind == QLatin1String("text"))
            actual = pageChild<QLineEdit>(p[1], p[2])->text();
        else if (kind == QLatin1String("hub"))
            actual = QString::number(hubState(p[1]));
        const QString expected = p.mid(kind == QLatin1String("spin") || kind == QLatin1String("combo")
                                                || kind == QLatin1String("text") ? 3 : 2).join(' ');
        return actual == expected ? QString() : QStringLiteral("%1: got %2").arg(check, actual);
    }

    void applyAll(const Replies &replies)
    {
        for (const QByteArray &reply : replies)
            QVERIFY(fx.applyStatus(reply));
    }

    void checkAll(const QStringList &checks)
    {
        QStringList failures;
        for (const QString &check : checks) {
            const QString failure = failedCheck(check);
            if (!failure.isEmpty())
                failures << failure;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    }

    void noFrameSent()
    {
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(sendSuppressed, 0);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void fullStatus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<Replies>("replies");
        QTest::addColumn<QStringList>("checks");
        auto row = [](const char *name, const char *which, Replies replies, QStringList checks) {
            QTest::newRow(name) << which << replies << checks;
        };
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
        row("Kel unknown audio mode after AFV", "Kel", {status({{20, 0}}), status({{20, 2}})},
            {"face btn_audio_afv Kel/default/AFV.png", "face btn_audio_mix Kel/default/mix.png",
             "enabled btn_src1 0", "enabled btn_src2 0"});
        row("4K unknown ids leave rows idle", "4K", {status({{18, 3}}), status({{18, 5}, {19, 10}, {52, 3}})},
            {"face btn_pgm_3 4k/default/3 big 1.png", "face btn_pvw_bar 4k/default/bar big 2.png",
             "face btn_rate1 4k/default/Rate 1.png"});
        row("4K faders", "4K", {status({{23, 60}, {26, 30}, {28, 100}})},
            {"slider verticalSlider_1 60", "slider verticalSlider_2 30", "slider verticalSlider_master 100"});
        row("4K mute 0xFF", "4K", {status({{56, 0xFF}})}, {"face btn_mute 4k/green/mute.png"});
        row("4K mute 1 changes nothing", "4K", {status({{56, 0xFF}}), status({{56, 1}})},
            {"face btn_mute 4k/green/mute.png"});
        row("4K MIX", "4K", {status({{29, 1}})}, {"face btn_mix 4k/green/mix.png"});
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
        row("4K PIP and its page", "4K",
            {status({{42, 1}, {43, 1}, {44, 2}, {45, 5}, {46, 1}, {47, 0x01}, {48, 0x2C}, {49, 0}, {50, 100}})},
            {"face btn_pip 4k/green/pip.png", "shown pip 1", "spin pip 0 300", "spin pip 1 100",
             "spin pip 2 5", "combo pip 0 1", "combo pip 1 1", "combo pip 2 2"});
        row("4K POP and chroma both on: the later one shows", "4K", {status({{58, 1}, {69, 1}})},
            {"face btn_key2 4k/green/chroma.png", "face btn_pop 4k/default/pop.png", "shown chroma 1",
             "shown pop 0"});
        row("4K pattern function on the hidden key", "4K", {status({{75, 1}})},
            {"face btn_key3 4k/green/pattern.png", "shown pattern 1"});
        row("4K keyer pages", "4K", {status({{71, 1}, {72, 20}, {73, 30}, {74, 40}})},
            {"spin luma 0 20", "spin chroma 0 30", "combo chroma 0 1"});
        row("4K pattern page", "4K",
            {status({{76, 3}, {77, 2}, {78, 0x07}, {79, 0x80}, {82, 0x01}, {83, 0x2C}, {86, 0}, {87, 9}})},
            {"spin pattern 0 3", "spin pattern 1 1920", "spin pattern 3 300", "spin pattern 5 9",
             "spin pattern 6 2"});
        row("4K camera page", "4K", {status({{89, 5}, {90, 1}, {91, 2}, {95, 10}, {96, 1}})},
            {"text cam 0 5", "combo cam 0 1", "combo cam 1 2", "spin cam 0 10", "combo cam 2 1"});
        row("4K menu page and HDR", "4K",
            {status({{53, 11}, {104, 0x01}, {105, 0x2C}, {106, 50}, {107, 4}, {109, 18}, {110, 0x05}})},
            {"combo menu comboBoxPGM 1", "spin menu spinBox_fanSpeed 300", "spin menu spinBoxAudioDelay 50",
             "spin menu spinBoxLineGain 12", "spin menu spinBoxMIC 0", "combo menu comboBoxHDR_CFG 2",
             "face btn_F8 4k/green/f8.png"});
        row("4K audio page", "4K", {status({{107, 3}, {109, 0}, {108, 2}})},
            {"spin audio 0 9", "spin audio 1 -18", "combo audio 0 2"});
        row("4K edition ignores the trailer", "4K", {statusWithTrailer({}, 0x02, 0x04, 3, 0x93)},
            {"hub recOn 0", "hub streamOn 0", "combo menu combIndex 0"});
        row("4K window for model 0x30 reads the trailer", "4K as 0x30",
            {statusWithTrailer({}, 0x02, 0x04, 3, 0x93)}, {"hub recOn 1", "hub streamOn 1"});

        row("Kel buses", "Kel", {status({{18, 9}, {19, 4}})},
            {"face btn_pgm_bar Kel/red/1 bar.png", "face btn_pvw_4 Kel/green/1 big 4.png",
             "face btn_pvw_3 Kel/default/3 big 3.png"});
        row("Kel F3 0xFF lights", "Kel", {status({{56, 0xFF}})}, {"face btn_F3 Kel/green/F3.png"});
        row("Kel F3 0 puts out", "Kel", {status({{56, 1}}), status({{56, 0}})}, {"face btn_F3 Kel/default/F3.png"});
        row("Kel wipe 6 lights group 3", "Kel", {status({{29, 8}, {30, 6}})}, {"face btnGroup3 Kel/green/AFV-5.png"});
        row("Kel wipe 5 lights nothing", "Kel", {status({{29, 8}, {30, 5}})},
            {"face btnGroup1 Kel/default/AFV-4.png", "face btnGroup2 Kel/default/AFV-2.png",
             "face btnGroup3 Kel/default/AFV-5.png", "face btnGroup4 Kel/default/AFV-3.png"});
        row("Kel FADE", "Kel", {status({{29, 2}})}, {"face btn_fade Kel/green/AFV-1.png"});
        row("Kel F7 works the chroma keyer", "Kel", {status({{69, 1}, {133, 2}})},
            {"hub f7Index 2", "face btn_F7 Kel/green/F7.png", "shown chroma 1", "shown pip 0"});
        row("Kel PIP", "Kel", {status({{42, 1}})}, {"face btn_pip Kel/green/PIP.png", "shown pip 1"});
        row("Kel recording and streaming", "Kel", {statusWithTrailer({}, 0x02, 0x04, 0, 0)},
            {"face btn_F4 Kel/green/F4.png", "face btn_F6 Kel/green/F6.png", "face btn_F5 Kel/default/F5.png",
             "enabled btn_F5 1"});
        row("Kel paused", "Kel", {statusWithTrailer({}, 0x12, 0, 0, 0)},
            {"face btn_F4 Kel/green/F4.png", "face btn_F5 Kel/green/F5.png"});
        row("Kel recording off disables pause", "Kel",
            {statusWithTrailer({}, 0x12, 0, 0, 0), statusWithTrailer({}, 0x10, 0, 0, 0)},
            {"face btn_F4 Kel/default/F4.png", "face btn_F5 Kel/default/F5.png", "enabled btn_F5 0"});
        row("Kel stream settings to the menu page", "Kel", {statusWithTrailer({}, 0, 0x0C, 0x13, 0x93)},
            {"combo menu combIndex 3", "combo menu combRtmpRate 9", "combo menu combVideoQuality 3",
             "combo menu combEncoding 1", "combo menu combStorageType 1"});
        // The trailer is read only when it lies wholly inside the status
        // block; inside it, past the datagram's end, it reads as zeros.
        row("Kel trailer outside the block is skipped", "Kel",
            {statusWithTrailer({}, 0x02, 0, 0, 0), statusClaimingLength(1070), statusClaimingLength(0xFFFF),
             statusClaimingLength(5)},
            {"face btn_F4 Kel/green/F4.png", "enabled btn_F5 1", "hub recOn 1"});
        row("Kel trailer past the datagram reads zeros", "Kel",
            {statusWithTrailer({}, 0x02, 0, 0, 0), statusClaimingLength(400)},
            {"face btn_F4 Kel/default/F4.png", "enabled btn_F5 0", "hub recOn 0"});
        row("Kel short status: missing fields read as zero", "Kel",
            {status({{18, 2}, {23, 40}}), status({}, 20)},
            {"face btn_pgm_2 Kel/default/1 big 2.png", "slider verticalSlider_1 0", "enabled btn_src1 0"});
    }
    void fullStatus()
    {
        QFETCH(QString, which);
        QFETCH(Replies, replies);
        QFETCH(QStringList, checks);
        openWindow(which);
        applyAll(replies);
        checkAll(checks);
        noFrameSent();
    }

    // Each function byte in both editions: the face it lights and the page it
    // shows. A window opens only the pages of its own keys, and opens them
    // again at the next status after the operator closed them.
    void functionPagesOfTheWindowsKeys_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("lit");
        QTest::addColumn<QStringList>("shown");
        auto row = [](const char *name, const char *which, const Bytes &bytes, QStringList lit, QStringList shown) {
            QTest::newRow(name) << which << status(bytes) << lit << shown;
        };
        row("4K PIP", "4K", {{42, 1}}, {"btn_pip"}, {"pip"});
        row("4K POP", "4K", {{58, 1}}, {"btn_pop"}, {"pop"});
        row("4K luma key", "4K", {{68, 1}}, {"btn_key1"}, {"luma"});
        row("4K chroma key", "4K", {{69, 1}}, {"btn_key2"}, {"chroma"});
        row("4K pattern", "4K", {{75, 1}}, {"btn_key3"}, {"pattern"});
        row("4K none", "4K", {}, {}, {});
        row("Kel PIP", "Kel", {{42, 1}}, {"btn_pip"}, {"pip"});
        row("Kel POP", "Kel", {{58, 1}}, {}, {});
        row("Kel pattern", "Kel", {{75, 1}}, {}, {});
        row("Kel luma key while F7 works the chroma keyer", "Kel", {{68, 1}, {133, 2}}, {}, {});
        row("Kel chroma key while F7 works the luma keyer", "Kel", {{69, 1}, {133, 1}}, {}, {});
        row("Kel luma key on F7", "Kel", {{68, 1}, {133, 1}}, {"btn_F7"}, {"luma"});
        row("Kel none", "Kel", {}, {}, {});
    }
    void functionPagesOfTheWindowsKeys()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, lit);
        QFETCH(QStringList, shown);
        openWindow(which);
        const QStringList keys{"btn_pip", "btn_pop", "btn_key1", "btn_key2", "btn_key3", "btn_F7"};
        const QStringList pages{"pip", "pop", "luma", "chroma", "pattern"};
        for (int round = 0; round < 2; ++round) {
            applyAll({reply});
            QStringList gotLit, gotShown;
            for (const QString &key : keys) {
                if (fx.find<QPushButton>(key) && fx.faceOf(key).section('/', 1, 1) == QLatin1String("green"))
                    gotLit << key;
            }
            for (const QString &name : pages) {
                if (page(name)->isVisible())
                    gotShown << name;
            }
            QCOMPARE(gotLit, lit);
            QCOMPARE(gotShown, shown);
            for (const QString &name : pages)
                page(name)->close();
        }
        noFrameSent();
    }

    // The switcher answers every click with a status, so FTB's "on" comes
    // far more often than the key blinks: the key keeps its beat.
    void ftbBlinksThroughRepeatedStatuses_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void ftbBlinksThroughRepeatedStatuses()
    {
        QFETCH(QString, which);
        openWindow(which)->setBlinkPeriod(repeatedBlinkMs);
        const QStringList faces = facesWhileRepeated([this] { fx.reply(status({{41, 1}})); },
                                                     [this] { return fx.faceOf(QStringLiteral("btn_ftb")); });
        QVERIFY2(keptBlinking(faces), qPrintable(faces.join(QLatin1Char(','))));
        QVERIFY(faces.contains(which == QLatin1String("4K") ? "4k/red/FTB.png" : "Kel/red/FTB.png"));
        noFrameSent();
    }

    // byte 17 must be 0 too; anything else is not a full status for the
    // window, and the echo guard is left alone.
    void notAFullStatus()
    {
        openWindow(QStringLiteral("4K"));
        QByteArray d = status({{18, 3}, {23, 50}});
        d[17] = 1;
        applyAll({TestSwitcher::sealed(d)});
        checkAll({"face btn_pgm_3 4k/default/3 big 1.png", "slider verticalSlider_1 0"});
        noFrameSent();
    }

    // State the window keeps between a click and the device's next word.
    void kelF3StateAgainstClicks()
    {
        openWindow(QStringLiteral("Kel"));
        applyAll({status({{56, 0xFF}})}); // lit, state unchanged (off)
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F3")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F3")), QStringLiteral("Kel/green/F3.png"));
        applyAll({status({{56, 1}})}); // state on
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F3")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F3")), QStringLiteral("Kel/default/F3.png"));
    }

    // The device's HDR state is the 4K F8 key's: the next click sends the
    // inverse of what the face shows.
    void fourKHdrKeyFollowsTheDevice()
    {
        openWindow(QStringLiteral("4K"));
        const QString hdrOff = EditionFixture::frameHex(0xDF, QByteArray(1, '\0'));
        const QString hdrOn = EditionFixture::frameHex(0xDF, QByteArray(1, '\1'));
        applyAll({status({{110, 0x05}})});
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/green/f8.png"));
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F8")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/default/f8.png"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{hdrOff});

        applyAll({status({{110, 0x04}})});
        fx.clearTimeline();
        QTest::mouseClick(fx.widget(QStringLiteral("btn_F8")), Qt::LeftButton);
        QCOMPARE(fx.faceOf(QStringLiteral("btn_F8")), QStringLiteral("4k/green/f8.png"));
        QVERIFY(fx.waitForSent(1));
        QCOMPARE(fx.sentFrames(), QStringList{hdrOn});
    }

    void leverReply_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QStringList>("checks");
        QTest::newRow("reverse at 27") << "4K" << TestSwitcher::leverReply(1, 27)
                                       << QStringList{"slider verticalSlider_4 100", "face btn_auto 4k/red/auto.png",
                                                      "face label_lightUP 4k/green/on.png",
                                                      "face label_lightDown 4k/default/off.png", "hub tbarReverse 1"};
        QTest::newRow("forward past the end") << "Kel" << TestSwitcher::leverReply(0, 200)
                                              << QStringList{"slider verticalSlider_4 127",
                                                             "face btn_auto Kel/default/auto.png",
                                                             "face label_lightDown 4k/green/on.png"};
        QTest::newRow("other direction keeps the lever") << "Kel" << TestSwitcher::leverReply(2, 5)
                                                         << QStringList{"slider verticalSlider_4 0",
                                                                        "face label_lightUP 4k/green/on.png",
                                                                        "face label_lightDown 4k/default/off.png",
                                                                        "face btn_auto Kel/red/auto.png"};
        QTest::newRow("21 bytes are ignored")
            << "4K" << TestSwitcher::frame(0xA5, 0xFF, 0x82, QByteArray("\x01", 1))
            << QStringList{"slider verticalSlider_4 0", "face label_lightDown 4k/green/on.png",
                           "face btn_auto 4k/default/auto.png"};
    }
    void leverReply()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, reply);
        QFETCH(QStringList, checks);
        openWindow(which);
        LogCapture log;
        QSignalSpy arrived(fx.edition()->hub, &onlyFun::getTXSliderDateSignals);
        fx.reply(reply);
        QVERIFY(arrived.wait(10000));
        checkAll(checks);
        noFrameSent();
        const bool used = reply.size() >= 22;
        QCOMPARE(log.contains(QStringLiteral("by \"%1\"").arg(QString::fromLatin1(reply.toHex(' ')))), used);
    }

    // A lever the device left at its top end is continued from there.
    void leverContinuesFromDevice()
    {
        openWindow(QStringLiteral("4K"));
        QSignalSpy arrived(fx.edition()->hub, &onlyFun::getTXSliderDateSignals);
        fx.reply(TestSwitcher::leverReply(1, 0));
        QVERIFY(arrived.wait(10000));
        QCOMPARE(fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->value(), 127);
        checkAll({"hub tbarReverse 1", "hub tbarTopReached 1"});
        fx.clearTimeline();
        fx.find<QSlider>(QStringLiteral("verticalSlider_4"))->setValue(120);
        QVERIFY(fx.waitForSent(2));
        // The stroke runs in reverse, 7 steps down from the top.
        QCOMPARE(fx.sentFrames().mid(fx.sentFrames().size() - 2),
                 (QStringList{EditionFixture::frameHex(0x82, QByteArray("\x01\x01", 2)),
                              EditionFixture::frameHex(0x82, QByteArray("\x01\x07", 2))}));
    }

    void popAndVersionReplies()
    {
        openWindow(QStringLiteral("4K"));
        QSignalSpy pop(fx.edition()->hub, &onlyFun::getPOPWinStateSignals);
        fx.reply(TestSwitcher::popStateReply(1));
        QVERIFY(pop.wait(10000));
        QCOMPARE(int(fx.edition()->hub->popCutState), 1);
        QVERIFY(fx.edition()->hub->popPositionEnabled);

        QSignalSpy version(fx.edition()->hub, &onlyFun::getDevVersionStateSignals);
        fx.reply(TestSwitcher::versionReply(QByteArray("\x01\x02\x03\x04\x05\x06\x07\x08\x09", 9)));
        QVERIFY(version.wait(10000));
        checkAll({"face btn_pgm_1 4k/default/1 big 1.png"});
        noFrameSent();
    }

    // A reader that changes the menu page's stream slot does not wait for
    // the slot's record: a reply that comes meanwhile is read after it, with
    // no reader on the stack, and the stream settings it applied send
    // nothing. Only the slot's read request follows.
    void slotChangedByAReader()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        bool innerRan = false;
        int guardAtInner = -1;
        connect(w->mainMenu->findChild<QComboBox *>(QStringLiteral("combIndex")),
                QOverload<int>::of(&QComboBox::currentIndexChanged), this, [&] {
                    QTimer::singleShot(0, this, [&] {
                        guardAtInner = sendSuppressed;
                        emit w->hub->getPOPWinStateSignals(TestSwitcher::popStateReply(0));
                        innerRan = true;
                    });
                });
        // The menu page's deferred connection made, so that it takes the slot.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        fx.clearTimeline();
        applyAll({statusWithTrailer({}, 0, 0, 0x13, 0x52)});
        QTRY_VERIFY(innerRan);
        QCOMPARE(guardAtInner, 0);
        QVERIFY(fx.switcher.waitForFrameWithCode(0x6A));
        QVERIFY(fx.switcher.receiveAllSent());
        checkAll({"combo menu combIndex 3", "combo menu combRtmpRate 5", "combo menu combVideoQuality 2"});
        QCOMPARE(fx.receivedFrames(),
                 QStringList{QString::fromLatin1(TestSwitcher::frame(0xE0, 0xFF, 0x6A, QByteArray("\x03", 1)).toHex())});
        QCOMPARE(sendSuppressed, 0);
    }

    // The slot's read belongs to the window's hub: a window closed after a
    // reader changed the slot, before the read is due, takes it along.
    // Run under AddressSanitizer.
    void closedBeforeTheSlotIsRead()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        // Held while the status is applied, however long that takes.
        w->hub->setStreamSlotReadDelay(heldPeriodMs);
        // The menu page's deferred connection made, so that it takes the slot.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        fx.clearTimeline();
        applyAll({statusWithTrailer({}, 0, 0, 0x13, 0x52)});
        QVERIFY(w->hub->streamSlotReadPending());
        // The read due soon, and the window closed and deleted before the
        // event loop turns again: the close comes first on any machine.
        w->hub->setStreamSlotReadDelay(shortPeriodMs);
        w->close();
        QCoreApplication::sendPostedEvents(w, QEvent::DeferredDelete);
        QVERIFY(fx.window.isNull());
        // Past the time the read was due.
        QVERIFY(waitPastPeriod(shortPeriodMs));
        QVERIFY(fx.switcher.receiveAllSent());
        QCOMPARE(fx.receivedFrames(), QStringList());
    }
};

QTEST_MAIN(TestEditionStatus)
#include "tst_edition_status.moc"
