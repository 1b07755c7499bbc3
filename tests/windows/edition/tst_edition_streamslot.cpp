// An edition window whose switcher keeps changing the menu page's stream
// slot every few milliseconds, by the slot bits of its status trailer or by
// stream-slot replies: the window keeps reading its socket, so heartbeat
// replies are heard and no false "Device offline" comes, and it can be
// closed in the middle of it. Run under AddressSanitizer.

#include <QComboBox>
#include <QTest>
#include <QTimer>

#include "editionfixture.h"
#include "estrin_workdata.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

QByteArray slotReply(quint8 slot)
{
    return TestSwitcher::streamSlotReply(slot, "cam", "rtmp://a/b");
}

QByteArray statusWithSlot(quint8 slot)
{
    StatusReplyBuilder builder;
    builder.setTrailer(0, 0, 0, slot, 0x21);
    return builder.build();
}

// Sends a reply every intervalMs, its slot 1, 0, 1, ...
class SlotFlood
{
public:
    SlotFlood(EditionFixture &fx, QByteArray (*reply)(quint8), int intervalMs)
    {
        QObject::connect(&timer, &QTimer::timeout, &timer, [this, &fx, reply] {
            slot ^= 1;
            ++sent;
            fx.reply(reply(slot));
        });
        timer.start(intervalMs);
    }
    // By the watchdog's second check, after the check itself: a window that
    // stalls its read loop would never return to the test's wait while
    // replies keep coming. Returns the heartbeat replies heard by each check.
    const QVector<int> &stopAtSecondWatchdogCheck(onlyFun *hub, const int &heartbeatsHeard)
    {
        QObject::connect(hub->watchdogTimer, &QTimer::timeout, &timer, [this, &heartbeatsHeard] {
            heardAtChecks << heartbeatsHeard;
            if (heardAtChecks.size() == 2)
                timer.stop();
        });
        return heardAtChecks;
    }
    bool running() const { return timer.isActive(); }
    quint8 lastSlot() const { return slot; }
    int repliesSent() const { return sent; }

private:
    QTimer timer;
    quint8 slot = 0;
    int sent = 0;
    QVector<int> heardAtChecks;
};

} // namespace

class TestEditionStreamSlot : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

private slots:
    void cleanup()
    {
        fx.closeWindow();
    }

    // Kel window: statuses every 5 ms whose trailer names slot 1, 0, 1, ...
    // for two watchdog periods. Once they stop, the box shows the last slot.
    void trailerFloodKeepsTheDeviceAlive()
    {
        EditionWindow *w = fx.openEdition(QStringLiteral("Kel"));
        // The menu page's deferred connection made, so that it reads the slots.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        int heartbeatsHeard = 0;
        connect(w->hub->link, &Estrin_workdata::on_signals_heartData, w,
                [&heartbeatsHeard] { ++heartbeatsHeard; });
        // The watchdog's period begins anew once the replies are counted, so
        // its first check counts a whole period however long the window took
        // to open.
        w->hub->watchdogTimer->start();

        quint8 lastSlot = 0;
        QVector<int> heardAtChecks;
        {
            SlotFlood flood(fx, statusWithSlot, 5);
            const QVector<int> &checks = flood.stopAtSecondWatchdogCheck(w->hub, heartbeatsHeard);
            QTRY_VERIFY_WITH_TIMEOUT(!flood.running(), 60000);
            lastSlot = flood.lastSlot();
            heardAtChecks = checks;
        }

        QVERIFY(fx.window);
        QVERIFY(w->hub->heartbeatTimer->isActive());
        // Heartbeat replies heard in each watchdog period, the flood's included.
        QCOMPARE(heardAtChecks.size(), 2);
        QVERIFY2(heardAtChecks[0] >= 1 && heardAtChecks[1] > heardAtChecks[0],
                 qPrintable(QStringLiteral("%1, %2").arg(heardAtChecks[0]).arg(heardAtChecks[1])));
        QTRY_COMPARE(w->mainMenu->findChild<QComboBox *>(QStringLiteral("combIndex"))->currentIndex(),
                     int(lastSlot));
    }

    // 4K window: stream-slot replies every 5 ms, then the window is closed
    // in the middle of them, as the device list closes it after "Device
    // offline". Nothing may touch the window, its pages or its hub after.
    void closedDuringSlotReplyFlood()
    {
        EditionWindow *w = fx.openEdition(QStringLiteral("4K"));
        // The menu page's deferred connection made, so that it reads the slots.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        SlotFlood flood(fx, slotReply, 5);
        QTRY_VERIFY(flood.repliesSent() >= 20);
        w->close();
        QTRY_VERIFY(fx.window.isNull());
        // The flood goes on a while with the window gone.
        const int sentWhileOpen = flood.repliesSent();
        QTRY_VERIFY(flood.repliesSent() >= sentWhileOpen + 20);
    }
};

QTEST_MAIN(TestEditionStreamSlot)
#include "tst_edition_streamslot.moc"
