// The deletion a window asks for while one of its slots waits: held back for
// the slot's span, then carried out for certain.

#include <QPointer>
#include <QTest>
#include <QWidget>

#include "deletiondeferral.h"
#include "deliverposted.h"

#include <cstddef>
#include <cstring>

namespace {

// A deferral whose storage stays with the test after its deletion, filled
// with a pattern: whatever writes to the deleted deferral changes the
// pattern, which the test reads back in any build, with or without
// AddressSanitizer. One lives at a time.
class KeptDeferral : public DeletionDeferral
{
public:
    using DeletionDeferral::DeletionDeferral;

    static void *operator new(std::size_t size);
    static void operator delete(void *storage, std::size_t size);

    // Deleted, and nothing has written to its storage since.
    static bool untouchedSinceDeleted();

private:
    static constexpr unsigned char pattern = 0xA5;
    static std::size_t keptSize;
};

alignas(KeptDeferral) unsigned char keptStorage[sizeof(KeptDeferral)];
std::size_t KeptDeferral::keptSize = 0;

void *KeptDeferral::operator new(std::size_t size)
{
    QTEST_ASSERT(size <= sizeof(keptStorage));
    return keptStorage;
}

void KeptDeferral::operator delete(void *storage, std::size_t size)
{
    std::memset(storage, pattern, size);
    keptSize = size;
}

bool KeptDeferral::untouchedSinceDeleted()
{
    if (keptSize == 0)
        return false;
    for (std::size_t i = 0; i < keptSize; ++i) {
        if (keptStorage[i] != pattern)
            return false;
    }
    return true;
}

} // namespace

class TestDeletionDeferral : public QObject
{
    Q_OBJECT

private slots:
    // The window is redrawn while the deletion is held back, so it has
    // events queued when the scope ends (where a second deleteLater() of
    // the window would be dropped).
    void carriedOutAfterTheScope_data()
    {
        QTest::addColumn<bool>("redrawnMeanwhile");
        QTest::newRow("nothing queued") << false;
        QTest::newRow("redrawn in the wait") << true;
    }
    void carriedOutAfterTheScope()
    {
        QFETCH(bool, redrawnMeanwhile);
        auto *window = new QWidget;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QPointer<QWidget> alive(window);
        auto *deferral = new DeletionDeferral(window);
        {
            DeletionDeferral::Scope scope(*deferral);
            window->deleteLater();
            deliverPosted();
            QVERIFY(alive);
            QVERIFY(deferral->deletionPending());
            if (redrawnMeanwhile) {
                window->update();
                deliverPosted();
                window->update();
            }
        }
        QVERIFY(alive);
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 1000);
    }

    void nestedScopesWaitForTheOutermost()
    {
        auto *window = new QWidget;
        QPointer<QWidget> alive(window);
        auto *deferral = new DeletionDeferral(window);
        {
            DeletionDeferral::Scope outer(*deferral);
            {
                DeletionDeferral::Scope inner(*deferral);
                window->deleteLater();
                deliverPosted();
            }
            deliverPosted();
            QVERIFY(alive);
            QVERIFY(deferral->deletionPending());
        }
        QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), 1000);
    }

    // Deleted outright inside the scope, the deferral with it: the scope's
    // end touches nothing of it.
    void windowDeletedOutrightInsideAScope()
    {
        auto *window = new QWidget;
        auto *deferral = new KeptDeferral(window);
        {
            DeletionDeferral::Scope scope(*deferral);
            delete window;
            QVERIFY(KeptDeferral::untouchedSinceDeleted());
        }
        QVERIFY(KeptDeferral::untouchedSinceDeleted());
        deliverPosted();
    }

    void noDeletionWithoutARequest()
    {
        QWidget window;
        DeletionDeferral deferral(&window);
        {
            DeletionDeferral::Scope scope(deferral);
            deliverPosted();
            QVERIFY(!deferral.deletionPending());
        }
        deliverPosted();
    }
};

QTEST_MAIN(TestDeletionDeferral)
#include "tst_deletiondeferral.moc"
