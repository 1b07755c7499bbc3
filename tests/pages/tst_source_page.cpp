// The source page: its selectors drive the PIP members with their index.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "pagefixture.h"
#include "source_page.h"

class TestSourcePage : public QObject, private PageFixture<SOURCE_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnSmall();
    void selectorSends_data();
    void selectorSends();
    void exitHides();

private:
};

void TestSourcePage::init()
{
    QVERIFY(openPage());
}

void TestSourcePage::cleanup()
{
    close();
}

void TestSourcePage::startsOnSmall()
{
    for (int row = 0; row < 4; ++row) {
        // Rows count from 0 and labels from 1, so row 0 is SRC1.
        QCOMPARE(PageRig::labelAt(page.get(), row)->text(), QString("SRC%1").arg(row + 1));
        QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), QString("Small"));
    }
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestSourcePage::selectorSends_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("commands");

    // Small, Medium and Large are sent as indices 0, 1 and 2. Row 0 expects an empty list, so
    // picking an item there must stay silent.
    QTest::newRow("SRC1 drives nothing") << 0 << "Large" << QStringList();
    QTest::newRow("SRC2 is the PIP size") << 1 << "Large" << QStringList{"a202"};
    // The index itself becomes the position: Medium is 1, sent as a 16-bit value with the low byte
    // first, 01 00.
    QTest::newRow("SRC3 is the PIP H position") << 2 << "Medium" << QStringList{"a00100"};
    QTest::newRow("SRC4 is the PIP V position") << 3 << "Large" << QStringList{"a10200"};
}

void TestSourcePage::selectorSends()
{
    QFETCH(int, row);
    QFETCH(QString, item);
    QFETCH(QStringList, commands);

    PageRig::act(PageRig::inputAt(page.get(), row), PageRig::Action::Pick, item);
    QCOMPARE(rig->takeCommands(commands.size()), commands);
}

void TestSourcePage::exitHides()
{
    // Only direct children of the page are searched, so a push button nested inside another widget
    // is not taken for Exit.
    auto *exit = page->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(exit);
    QCOMPARE(exit->text(), QString("Exit"));
    QCOMPARE(exit->geometry(), QRect(25, 215, 30, 20));
    QTest::mouseClick(exit, Qt::LeftButton);
    // The click hides the page and, as the next check shows, sends nothing to the device.
    QVERIFY(page->isHidden());
    QCOMPARE(rig->takeCommands(0), QStringList());
}

QTEST_MAIN(TestSourcePage)
#include "tst_source_page.moc"
