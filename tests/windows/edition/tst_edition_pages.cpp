// The edition windows build their settings pages with the window: a page
// opened later (by the device's status or by its key, or only looked at)
// shows what the device reported before, and sent nothing back while it took
// those values. The menu page reads the stream slots from two seconds after
// the window was built: a stream reply or a slot change before that shows
// nothing and asks for nothing, one after it shows the slot and asks for its
// record. The menu page, which takes the window's place, is left by Back and
// by its title bar's close key alike: the window comes back and the program
// runs on.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWindow>

#include <functional>

#include "audio_page.h"
#include "cam_page.h"
#include "editionfixture.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pagerig.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "programwide.h"
#include "screencentre.h"
#include "statusreplybuilder.h"
#include "testswitcher.h"

namespace {

int pagesOfClass(const QString &className)
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += widget->inherits(qPrintable(className)) ? 1 : 0;
    return count;
}

// Byte `offset` of a frame in the fixture's hex.
int byteOf(const QString &frame, int offset)
{
    return frame.mid(2 * offset, 2).toInt(nullptr, 16);
}

QList<int> codesOf(const QStringList &frames)
{
    QList<int> codes;
    for (const QString &frame : frames)
        codes << byteOf(frame, 16);
    return codes;
}

const int audioPageCode = 0xDE;
const int streamSlotRequestCode = 0x6A;

} // namespace

class TestEditionPages : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    // Only the named page is reached.
    QWidget *page(const QString &name) const
    {
        EditionWindow *w = fx.edition();
        if (name == QLatin1String("pip"))
            return w->pipPage;
        if (name == QLatin1String("pattern"))
            return w->patternPage;
        if (name == QLatin1String("cam"))
            return w->camPage;
        if (name == QLatin1String("audio"))
            return w->audioPage;
        return w->mainMenu;
    }

    void apply(const QByteArray &reply) { QVERIFY(fx.applyStatus(reply)); }

    // The index-th widget of that kind on the page, or the one of that name.
    template <class T>
    static T *child(QWidget *page, const QString &which)
    {
        bool isIndex = false;
        const int index = which.toInt(&isIndex);
        return isIndex ? page->findChildren<T *>().value(index) : page->findChild<T *>(which);
    }

    // "<spin|combo|text> <index or object name> <value>"
    static QString failedCheck(QWidget *page, const QString &check)
    {
        const QStringList p = check.split(QLatin1Char(' '));
        QString actual;
        if (p[0] == QLatin1String("spin"))
            actual = QString::number(child<QSpinBox>(page, p[1])->value());
        else if (p[0] == QLatin1String("combo"))
            actual = QString::number(child<QComboBox>(page, p[1])->currentIndex());
        else
            actual = child<QLineEdit>(page, p[1])->text();
        return actual == p[2] ? QString() : QStringLiteral("%1: got %2").arg(check, actual);
    }

    QComboBox *menuBox(const QString &name) const
    {
        return fx.edition()->mainMenu->findChild<QComboBox *>(name);
    }

private slots:
    void cleanup() { fx.closeWindow(); }

    void openedLaterShowsEarlierStatus_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("pageClass");
        QTest::addColumn<QByteArray>("earlier");
        // "status": the earlier bytes with the function on (byte opener);
        // "key": a click on the key named opener; "look": the page is read.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QStringList>("checks");

        const Bytes pip{{43, 1}, {44, 2}, {45, 5}, {46, 0}, {47, 0x04}, {48, 0xB0}, {49, 0}, {50, 100}};
        const QStringList pipShown{"spin 0 1200", "spin 1 100", "spin 2 5", "combo 0 0", "combo 1 1",
                                   "combo 2 2"};
        QTest::newRow("4K PIP page by its status")
            << "4K" << "pip" << "PIP_PAGE" << status(pip) << "status" << "42" << pipShown;
        QTest::newRow("Kel PIP page by its status")
            << "Kel" << "pip" << "PIP_PAGE" << status(pip) << "status" << "42" << pipShown;
        QTest::newRow("4K audio page by F3")
            << "4K" << "audio" << "AUDIO_PAGE" << status({{107, 3}, {108, 2}, {109, 0}}) << "key"
            << "btn_F3" << QStringList{"spin 0 9", "spin 1 -18", "combo 0 2"};
        QTest::newRow("4K camera page looked at")
            << "4K" << "cam" << "CAM_PAGE" << status({{89, 7}, {90, 10}, {91, 2}, {95, 64}}) << "look"
            << "" << QStringList{"text 0 7", "combo 0 10", "combo 1 2", "spin 0 64"};
        QTest::newRow("4K pattern page looked at")
            << "4K" << "pattern" << "PATTERN_PAGE" << status({{76, 3}, {82, 0x01}, {83, 0x2C}}) << "look"
            << "" << QStringList{"spin 0 3", "spin 3 300"};
        QTest::newRow("4K menu page by SET")
            << "4K" << "menu" << "MainMenu" << status({{104, 0x01}, {105, 0x90}, {106, 50}, {109, 48}}) << "key"
            << "btnSet"
            << QStringList{"spin spinBox_fanSpeed 400", "spin spinBoxAudioDelay 50", "spin spinBoxMIC 30",
                           "text lineIP 127.0.0.2", "text lineGateWay 127.0.0.1"};
    }

    void openedLaterShowsEarlierStatus()
    {
        QFETCH(QString, which);
        QFETCH(QString, pageName);
        QFETCH(QString, pageClass);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, how);
        QFETCH(QString, opener);
        QFETCH(QStringList, checks);

        fx.openEdition(which);
        apply(earlier);
        apply(status({}));
        apply(earlier);
        QCOMPARE(pagesOfClass(pageClass), 1);

        if (how == QLatin1String("status")) {
            QByteArray opening = earlier;
            const int flag = opener.toInt();
            StatusReplyBuilder builder(opening.size());
            for (int i = 18; i < opening.size() - 3; ++i)
                builder.setByte(i, quint8(opening[i]));
            builder.setByte(flag, 1);
            apply(builder.build());
        } else if (how == QLatin1String("key")) {
            QTest::mouseClick(fx.find<QPushButton>(opener), Qt::LeftButton);
        }
        QWidget *shown = page(pageName);
        QCOMPARE(pagesOfClass(pageClass), 1);
        if (how != QLatin1String("look"))
            QVERIFY(shown->isVisible());
        QStringList failures;
        for (const QString &check : checks) {
            const QString failure = failedCheck(shown, check);
            if (!failure.isEmpty())
                failures << failure;
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));

        // Only the key's own command leaves, never a value the page took.
        QVERIFY(fx.switcher.receiveAllSent());
        QVERIFY(!codesOf(fx.receivedFrames()).contains(audioPageCode));
        if (how != QLatin1String("key"))
            QCOMPARE(fx.receivedFrames(), QStringList());
        QCOMPARE(sendSuppressed, 0);
    }

    void menuPageLeftByEitherKey_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("how");
        for (const char *which : {"4K", "Kel"}) {
            for (const char *how : {"title bar close", "Back", "window system close"})
                QTest::addRow("%s %s", which, how) << QString::fromLatin1(which) << QString::fromLatin1(how);
        }
    }

    // In the running event loop, as in the program: while the page is up,
    // neither the window nor anything else is on screen, and closing the
    // page must not end the program. The window system closes the page as
    // its shortcut (Alt+F4) would.
    void menuPageLeftByEitherKey()
    {
        QFETCH(QString, which);
        QFETCH(QString, how);
        QPointer<EditionWindow> w = fx.openEdition(which);
        QPointer<MainMenu> menu = w->mainMenu;
        QTest::mouseClick(fx.find<QPushButton>(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(menu->isVisible());
        const QStringList sentBefore = fx.framesBeforeMarker();

        const std::function<void()> leave = PageRig::menuWayOut(menu, how);
        QVERIFY(leave);
        QCOMPARE(PageRig::exitCodeOfLoopDoing(leave), -1);
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(menu);
        QVERIFY(menu->isHidden());
        QCOMPARE(w->pos(), screenCentreFor(w->size()));
        QCOMPARE(fx.framesBeforeMarker(), sentBefore);

        // The way back leads to the page again.
        QTest::mouseClick(fx.find<QPushButton>(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(menu->isVisible());
    }

    // A stream reply within the wait shows nothing; past it, the menu page
    // shows the slot and asks for its record. The fixture holds the wait
    // until the test ends it, however long the window took to open.
    void streamReplyPastTheMenuWait()
    {
        fx.openEdition(QStringLiteral("4K"));
        QLineEdit *name = fx.edition()->mainMenu->findChild<QLineEdit *>(QStringLiteral("combName"));
        QSignalSpy streamReplies(fx.edition()->hub, &onlyFun::getStreamData);
        fx.reply(TestSwitcher::streamSlotReply(1, "early", "rtmp://a/early"));
        QVERIFY(streamReplies.wait(10000));
        QCOMPARE(fx.framesBeforeMarker(), QStringList());
        QCOMPARE(name->text(), QString());

        QVERIFY(PageRig::connectStreamSlots(fx.edition()->mainMenu));
        fx.reply(TestSwitcher::streamSlotReply(2, "cam", "rtmp://a/b"));
        QTRY_COMPARE(codesOf(fx.receivedFrames()), QList<int>{streamSlotRequestCode});
        QCOMPARE(byteOf(fx.receivedFrames().constFirst(), 17), 2);
        QCOMPARE(menuBox(QStringLiteral("combIndex"))->currentIndex(), 2);
        QCOMPARE(name->text(), QStringLiteral("cam"));
    }

    // Kel: statuses ask for nothing, past the wait too, while their trailer
    // keeps the slot; one that changes it past the wait shows the new slot,
    // and the page asks for its record.
    void trailerSlotChangePastTheMenuWait()
    {
        auto withSlot = [](quint8 slot) {
            StatusReplyBuilder builder;
            builder.setTrailer(0, 0, 0, slot, 0x21);
            return builder.build();
        };
        fx.openEdition(QStringLiteral("Kel"));
        apply(withSlot(3));
        QVERIFY(PageRig::connectStreamSlots(fx.edition()->mainMenu));
        apply(withSlot(3));
        QCOMPARE(menuBox(QStringLiteral("combIndex"))->currentIndex(), 3);
        QCOMPARE(fx.framesBeforeMarker(), QStringList());

        apply(withSlot(5));
        QCOMPARE(menuBox(QStringLiteral("combIndex"))->currentIndex(), 5);
        QTRY_COMPARE(codesOf(fx.receivedFrames()), QList<int>{streamSlotRequestCode});
        QCOMPARE(byteOf(fx.receivedFrames().constFirst(), 17), 5);
    }
};

QTEST_MAIN(TestEditionPages)
#include "tst_edition_pages.moc"
