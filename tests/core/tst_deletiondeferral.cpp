// The deletion a window asks for while one of its slots waits: held back for
// the slot's span, then carried out for certain.

#include <QPointer>
#include <QTest>
#include <QWidget>

#include "deletiondeferral.h"
#include "deliverposted.h"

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

    // Deleted outright inside the scope: the scope's end touches nothing.
    void windowDeletedOutrightInsideAScope()
    {
        auto *window = new QWidget;
        auto *deferral = new DeletionDeferral(window);
        {
            DeletionDeferral::Scope scope(*deferral);
            delete window;
        }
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
