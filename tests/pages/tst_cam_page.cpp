// The camera page: four settings sending the camera-menu item, the address
// shown only, and the ZOOM row a model can hide.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "cam_page.h"
#include "echoguardscope.h"
#include "pagefixture.h"

using CamSetter = std::function<void(CAM_PAGE &)>;
// QFETCH finds a column by its type, so the function type has to be known to the meta-type system.
Q_DECLARE_METATYPE(CamSetter)

class TestCamPage : public QObject, private PageFixture<CAM_PAGE>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnFirstItems();
    void userChangeSends_data();
    void userChangeSends();
    void deviceValueShownWithoutEcho_data();
    void deviceValueShownWithoutEcho();
    void hiddenZoomRowStillFollowsTheDevice();

private:
};

void TestCamPage::init()
{
    // Every test starts with a new page on its first items, which the step counts in the tables
    // rely on.
    QVERIFY(openPage());
}

void TestCamPage::cleanup()
{
    close();
}

void TestCamPage::startsOnFirstItems()
{
    const QStringList labels = {"Address", "Baud", "Protocol", "Rotation_Rote", "ZOOM"};
    // The last value is the first item of the ZOOM row's combo box, which reads the same as the
    // row's label. One step down from it is FOCUS.
    const QStringList values = {"", "300", "PELCO D", "0", "ZOOM"};
    // The address field and the rotation spin box are 20 high, the three combo boxes 24.
    const QVector<int> heights = {20, 24, 24, 20, 24};
    for (int row = 0; row < labels.size(); ++row) {
        QCOMPARE(PageRig::labelAt(page.get(), row)->text(), labels[row]);
        QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), values[row]);
        QCOMPARE(PageRig::inputAt(page.get(), row)->height(), heights[row]);
    }
    QVERIFY(qobject_cast<QLineEdit *>(PageRig::inputAt(page.get(), 0))->isReadOnly());
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestCamPage::userChangeSends_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<PageRig::Action>("action");
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QStringList>("commands");

    using A = PageRig::Action;
    // The last byte is the item's index: 300 is item 0 and 9600 is item 5. The byte before it is
    // the row number.
    QTest::newRow("baud 9600") << 1 << A::Pick << "9600" << QStringList{"710105"};
    // Each step sends at once, so two presses from item 0 give items 1 and 2.
    QTest::newRow("baud stepped") << 1 << A::StepDown << "2" << QStringList{"710101", "710102"};
    QTest::newRow("protocol VISCA") << 2 << A::Pick << "VISCA" << QStringList{"710202"};
    // Rotation sends the value itself: 64 is 40 in hex.
    QTest::newRow("rotation 64") << 3 << A::Pick << "64" << QStringList{"710340"};
    QTest::newRow("rotation typed") << 3 << A::Type << "7" << QStringList{"710307"};
    QTest::newRow("zoom key FOCUS") << 4 << A::StepDown << "1" << QStringList{"710401"};
}

void TestCamPage::userChangeSends()
{
    QFETCH(int, row);
    QFETCH(PageRig::Action, action);
    QFETCH(QString, argument);
    QFETCH(QStringList, commands);

    PageRig::act(PageRig::inputAt(page.get(), row), action, argument);
    // Nothing is taken before the action, so a command sent while the page opened would show up
    // here and fail the comparison.
    QCOMPARE(rig->takeCommands(commands.size()), commands);
}

void TestCamPage::deviceValueShownWithoutEcho_data()
{
    QTest::addColumn<CamSetter>("apply");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shows");

    QTest::newRow("address 7") << CamSetter([](CAM_PAGE &p) { p.setAddressFromDevice(7); }) << 0
                               << "7";
    // Item 10 is the last baud rate, so index 11 in the next row leaves the combo box with an
    // empty text.
    QTest::newRow("baud 10") << CamSetter([](CAM_PAGE &p) { p.setBaudFromDevice(10); }) << 1
                             << "115200";
    QTest::newRow("baud beyond the items")
        << CamSetter([](CAM_PAGE &p) { p.setBaudFromDevice(11); }) << 1 << "";
    QTest::newRow("protocol 1") << CamSetter([](CAM_PAGE &p) { p.setProtocolFromDevice(1); }) << 2
                                << "PELCO P";
    QTest::newRow("rotation 30") << CamSetter([](CAM_PAGE &p) { p.setRotationFromDevice(30); })
                                 << 3 << "30";
    // Rotation is a number rather than an index, so 200 is limited to the top value, 64, instead
    // of blanking the field.
    QTest::newRow("rotation above 64 clamps")
        << CamSetter([](CAM_PAGE &p) { p.setRotationFromDevice(200); }) << 3 << "64";
    QTest::newRow("zoom key 1") << CamSetter([](CAM_PAGE &p) { p.setZoomKeyFromDevice(1); }) << 4
                                << "FOCUS";
}

void TestCamPage::deviceValueShownWithoutEcho()
{
    QFETCH(CamSetter, apply);
    QFETCH(int, row);
    QFETCH(QString, shows);

    {
        // Ends before the checks, so only the setter runs under the guard. The row must then show
        // the value while the switcher has received nothing.
        EchoGuardScope guard;
        apply(*page);
    }
    QCOMPARE(PageRig::shown(PageRig::inputAt(page.get(), row)), shows);
    QCOMPARE(rig->takeCommands(0), QStringList());
}

void TestCamPage::hiddenZoomRowStillFollowsTheDevice()
{
    page->hideZoomRow();
    page->hide();
    page->show(); // showing again must not bring the row back
    QVERIFY(!PageRig::labelAt(page.get(), 4)->isVisible());
    // Hiding does not take the widget out of its place on the page, so it can still be found by
    // row.
    QWidget *zoomKey = PageRig::inputAt(page.get(), 4);
    QVERIFY(!zoomKey->isVisible());
    // A child of a hidden page never counts as visible. Row 3 shows that the page itself is up and
    // that the checks above speak of row 4 alone.
    QVERIFY(PageRig::inputAt(page.get(), 3)->isVisible());

    {
        EchoGuardScope guard;
        page->setZoomKeyFromDevice(1);
    }
    // The hidden combo box still took the device's value, so its state is current even though
    // nobody sees it.
    QCOMPARE(PageRig::shown(zoomKey), QString("FOCUS"));
    QCOMPARE(rig->takeCommands(0), QStringList());
}

// Builds the program's main() around this one class; the moc file below belongs to the Q_OBJECT
// class defined above.
QTEST_MAIN(TestCamPage)
#include "tst_cam_page.moc"
