// An edition window whose switcher keeps changing the menu page's stream
// slot every few milliseconds, by the slot bits of its status trailer or by
// stream-slot replies: the window keeps reading its socket, so heartbeat
// replies are heard and no false "Device offline" comes, and it can be
// closed in the middle of it. Run under AddressSanitizer.

#include <QComboBox>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include "editionfixture.h"
#include "estrin_workdata.h"
#include "mainmenu.h"
#include "modalboxcloser.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

// The watchdog looks every 5 s from the window's start; its second look is
// the first that can find no heartbeat reply once replies starve them.
constexpr qint64 pastSecondWatchdogTickMs = 10500;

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
            fx.reply(reply(slot));
        });
        timer.start(intervalMs);
    }
    // By a timer of its own: a window that stalls its read loop would never
    // return to the test's wait while replies keep coming.
    void stopAfter(qint64 ms) { QTimer::singleShot(int(qMax<qint64>(ms, 0)), &timer, &QTimer::stop); }
    bool running() const { return timer.isActive(); }
    quint8 lastSlot() const { return slot; }

private:
    QTimer timer;
    quint8 slot = 0;
};

} // namespace

class TestEditionStreamSlot : public QObject
{
    Q_OBJECT

private:
    // Declared first so it outlives the window: no box ever blocks a test.
    ModalBoxCloser boxes;
    EditionFixture fx;

private slots:
    void cleanup()
    {
        fx.closeWindow();
        boxes.clear();
    }

    // Kel window: statuses every 5 ms whose trailer names slot 1, 0, 1, ...
    // for two watchdog periods. Once they stop, the box shows the last slot.
    void trailerFloodKeepsTheDeviceAlive()
    {
        QElapsedTimer windowAge;
        windowAge.start();
        EditionWindow *w = fx.openEdition(QStringLiteral("Kel"));
        // The menu page's deferred connection made, so that it reads the slots.
        QVERIFY(PageRig::connectStreamSlots(w->mainMenu));
        int heartbeatsHeard = 0;
        connect(w->hub->link, &Estrin_workdata::on_signals_heartData, w,
                [&heartbeatsHeard] { ++heartbeatsHeard; });

        quint8 lastSlot = 0;
        {
            SlotFlood flood(fx, statusWithSlot, 5);
            flood.stopAfter(pastSecondWatchdogTickMs - windowAge.elapsed());
            QTRY_VERIFY_WITH_TIMEOUT(!flood.running(), 30000);
            lastSlot = flood.lastSlot();
        }

        QCOMPARE(boxes.texts(), QStringList());
        QVERIFY(fx.window);
        QVERIFY(w->hub->heartbeatTimer->isActive());
        // About one a second over eight seconds of flood; a starved loop would
        // hear none or one, a loaded machine delays a few.
        QVERIFY2(heartbeatsHeard >= 3, qPrintable(QString::number(heartbeatsHeard)));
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
        QTimer::singleShot(300, w, &QWidget::close);
        QTRY_VERIFY(fx.window.isNull());
        // The flood goes on a while with the window gone.
        QTest::qWait(300);
    }
};

QTEST_MAIN(TestEditionStreamSlot)
#include "tst_edition_streamslot.moc"
