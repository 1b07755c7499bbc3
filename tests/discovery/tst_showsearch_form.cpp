// The device list as built: window, form, side panel, and EXIT.
#include "devicelistprobe.h"
#include "privatenetwork.h"

#include "groupbox_right.h"
#include "showsearch.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QAbstractItemView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

using namespace DeviceListProbe;

namespace {

// Matches the exact text and returns nullptr when no radio button has it, so callers can report
// the missing text.
QRadioButton *radio(QWidget *panel, const QString &text)
{
    for (QRadioButton *button : panel->findChildren<QRadioButton *>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

} // namespace

// Each slot builds its own device list, so no filter, selection or geometry carries over from one
// test to the next.
class TestShowsearchForm : public QObject
{
    Q_OBJECT

private slots:
    void windowIsFixedFramelessDialog();
    void formWidgets_data();
    void formWidgets();
    void listAndPanelShareTheGroupBox();
    void sidePanelRadiosAreHiddenAndGrouped();
    void hiddenRadiosStillSignal();
    void searchAndExitFaces();
    void backgroundsPaintFromTheImageTree();
    void exitEndsTheLoopWithCodeZero();
};

void TestShowsearchForm::windowIsFixedFramelessDialog()
{
    showsearch list;
    QCOMPARE(list.objectName(), QStringLiteral("Showsearch"));
    QCOMPARE(list.windowTitle(), QStringLiteral("KX-Travix"));
    // Compared as plain numbers, so an additional window flag fails as surely as a missing one.
    QCOMPARE(int(list.windowFlags()), int(Qt::Dialog | Qt::FramelessWindowHint));
    QVERIFY(list.testAttribute(Qt::WA_StyledBackground));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    QCOMPARE(list.minimumSize(), QSize(1400, 597));
    QCOMPARE(list.maximumSize(), QSize(1400, 597));
    QCOMPARE(list.size(), QSize(1400, 597));
    // A pixmap is asked for because an icon object can exist without any image behind it.
    QVERIFY(!list.windowIcon().pixmap(QSize(30, 22)).isNull());
    QVERIFY(list.parentWidget() == nullptr);
}

void TestShowsearchForm::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry"); // null: placed by a layout
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");

    // Qt's default maximum size, meaning that no limit was set in that direction.
    const int free = QWIDGETSIZE_MAX;
    QTest::newRow("groupBox") << "groupBox" << "QGroupBox" << "Showsearch" << QRect(423, 119, 555, 362)
                              << QSize(555, 362) << QSize(555, 362);
    // The width is held at 407 by equal limits, while the height is left to the layout; that is
    // why the geometry column stays null.
    QTest::newRow("listWidget") << "listWidget" << "QListWidget" << "groupBox" << QRect() << QSize(407, 0)
                                << QSize(407, free);
    QTest::newRow("groupBox_rightWidget") << "groupBox_rightWidget" << "GroupBox_right" << "groupBox" << QRect()
                                          << QSize(129, 0) << QSize(free, free);
    // Geometry is relative to the parent, so these coordinates count from the corner of the
    // right-hand panel and not from the window.
    QTest::newRow("comboBox_network_card") << "comboBox_network_card" << "QComboBox" << "groupBox_rightWidget"
                                           << QRect(9, 187, 121, 40) << QSize(0, 40) << QSize(free, 40);
    QTest::newRow("widget") << "widget" << "TOP_PAGE" << "Showsearch" << QRect(0, 0, 1400, 20) << QSize(1400, 20)
                            << QSize(1400, 20);
}

void TestShowsearchForm::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);

    showsearch list;
    // The window has to be shown before geometry is read, because layouts place their children
    // only when they are activated.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *widget = list.findChild<QWidget *>(name);
    QVERIFY(widget);
    // The meta-object gives the real class of the widget, so a plain QGroupBox in place of the
    // panel's own class would fail here.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Only widgets with fixed coordinates are compared. A default QRect has zero width and height
    // and counts as null.
    if (!geometry.isNull())
        QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
}

void TestShowsearchForm::listAndPanelShareTheGroupBox()
{
    showsearch list;
    auto *layout = list.findChild<QHBoxLayout *>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    QCOMPARE(layout->contentsMargins(), QMargins(6, 17, 4, 5));
    // Exactly two items, the list first and the panel second; a spacer between them would change
    // the count.
    QCOMPARE(layout->count(), 2);
    QCOMPARE(layout->itemAt(0)->widget()->objectName(), QStringLiteral("listWidget"));
    QCOMPARE(layout->itemAt(1)->widget()->objectName(), QStringLiteral("groupBox_rightWidget"));

    auto *box = list.findChild<QComboBox *>(QStringLiteral("comboBox_network_card"));
    // A plain list view, not the box's own default one (itself a QListView
    // subclass), so the item rules of the style sheet reach the popup.
    QCOMPARE(box->view()->metaObject()->className(), "QListView");
    QVERIFY(box->styleSheet().contains(QLatin1String("url(:/images/4k/default/setting/Vector 1.png)")));
    auto *listWidget = list.findChild<QListWidget *>(QStringLiteral("listWidget"));
    QCOMPARE(listWidget->itemAlignment(), Qt::AlignCenter);
}

void TestShowsearchForm::sidePanelRadiosAreHiddenAndGrouped()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *panel = list.findChild<GroupBox_right *>();
    QVERIFY(panel);
    const QStringList texts{"all", "Belmic", "Culvar", "Hollin", "Farnel"};
    const auto radios = panel->findChildren<QRadioButton *>();
    // Comparing the count first means that an additional radio button is noticed too, not only a
    // missing one.
    QCOMPARE(radios.size(), texts.size());
    auto *group = panel->findChild<QButtonGroup *>();
    QVERIFY(group);
    for (int i = 0; i < texts.size(); ++i) {
        QRadioButton *button = radio(panel, texts.at(i));
        QVERIFY2(button, qPrintable(texts.at(i)));
        // This says something only because the list has been shown: children of a window that is
        // not shown count as invisible anyway.
        QVERIFY(!button->isVisible());
        QCOMPARE(button->size(), QSize(90, 25));
        // Farnel opens a window and is kept out of the filter group.
        QCOMPARE(group->id(button), i < 4 ? i : -1);
    }
    // A scan checks "all".
    QVERIFY(radio(panel, QStringLiteral("all"))->isChecked());
}

// The radios are pressed through click(), which works on hidden buttons, where a simulated mouse
// click would need a visible target. The window is not shown at all here.
void TestShowsearchForm::hiddenRadiosStillSignal()
{
    showsearch list;
    auto *panel = list.findChild<GroupBox_right *>();
    QSignalSpy filters(panel, &GroupBox_right::btnGrp_clicked);
    QSignalSpy farnel(panel, &GroupBox_right::btnFarnel_clicked);
    radio(panel, QStringLiteral("Culvar"))->click();
    radio(panel, QStringLiteral("Farnel"))->click();
    // Two clicks give one filter signal, because Farnel is outside the group. The argument is the
    // group id of Culvar, 2, its place in the order all, Belmic, Culvar.
    QCOMPARE(filters.size(), 1);
    QCOMPARE(filters.at(0).at(0).toInt(), 2);
    QCOMPARE(farnel.size(), 1);
}

void TestShowsearchForm::searchAndExitFaces()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    auto *panel = list.findChild<GroupBox_right *>();
    // The buttons are found by the image name in their style sheet, so finding one already proves
    // that its idle face is set.
    for (const char *face : {"SEARCH_D.png", "EXIT_D.png"}) {
        QPushButton *button = panelButton(list, face);
        QVERIFY2(button, face);
        QVERIFY(button->isVisible());
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->size(), QSize(104, 46));
        QCOMPARE(button->font().weight(), int(QFont::Light));
        QCOMPARE(button->font().pointSize(), 10);
    }
    // SEARCH above EXIT, both centred in the panel and clear of the
    // interface box that sits above them.
    const QRect search = panelButton(list, "SEARCH_D.png")->geometry();
    const QRect exit = panelButton(list, "EXIT_D.png")->geometry();
    const QRect box = interfaceBox(list)->geometry();
    // QRect::bottom() is the last row inside the rectangle, so a strict comparison with the next
    // top means the two do not overlap.
    QVERIFY(search.bottom() < exit.top());
    QVERIFY(box.bottom() < search.top());
    // right() is left + width - 1, hence the extra 1. In a panel 138 wide, a button of 104 at left
    // 17 has right 120, and 138 - 1 - 120 is 17 again.
    for (const QRect &button : {search, exit})
        QCOMPARE(button.left(), panel->width() - 1 - button.right());
    // The second face is looked for only by name in the style sheet; the painted check below
    // covers the idle face.
    QVERIFY(panelButton(list, "SEARCH_D.png")->styleSheet().contains(QLatin1String("SEARCH_G.png")));
    QVERIFY(panelButton(list, "EXIT_D.png")->styleSheet().contains(QLatin1String("EXIT_G.png")));

    // The idle face is what the button shows: a spot away from the label
    // has the face's own fill.
    const QImage face(QStringLiteral(":/images/4k/default/search/SEARCH_D.png"));
    QVERIFY(!face.isNull());
    const QImage shot = panelButton(list, "SEARCH_D.png")->grab().toImage();
    const QPoint spot(12, 6);
    QCOMPARE(shot.pixelColor(spot), face.pixelColor(spot));
    // Rules out a match by chance: if the style sheet did not paint, the button would show the
    // plain palette colour.
    QVERIFY(shot.pixelColor(spot) != panel->palette().color(QPalette::Button));
}

void TestShowsearchForm::backgroundsPaintFromTheImageTree()
{
    // The window and panel backgrounds are named by URLs with blanks in
    // them; they must reach the style-sheet painter.
    const QImage expected(QStringLiteral(":/images/4k/default/search/Settings BG.png"));
    // The image is checked first because a missing resource would give a null image, with no
    // colours to compare against.
    QVERIFY(!expected.isNull());
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QImage shot = list.grab().toImage();
    const QPoint windowSpot(200, 300);   // beside the group box, below the title bar
    // The same coordinates are read in both images, which holds as long as the background is
    // painted unscaled from the window's top left corner.
    QCOMPARE(shot.pixelColor(windowSpot), expected.pixelColor(windowSpot));
    // Without this, a window that painted no image could pass if its palette colour happened to
    // equal the image's.
    QVERIFY(shot.pixelColor(windowSpot) != list.palette().color(QPalette::Window));

    auto *panel = list.findChild<GroupBox_right *>();
    const QImage panelShot = panel->grab().toImage();
    const QImage panelImage(QStringLiteral(":/images/4k/default/search/Rectangle 71.png"));
    QVERIFY(!panelImage.isNull());
    // A point in the middle near the upper edge, read at the same place in the panel and in its
    // image.
    const QPoint panelSpot(panel->width() / 2, 10);
    QCOMPARE(panelShot.pixelColor(panelSpot), panelImage.pixelColor(panelSpot));
}

void TestShowsearchForm::exitEndsTheLoopWithCodeZero()
{
    showsearch list;
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // The click is queued rather than made at once, since EXIT needs a running event loop to end:
    // the timer fires only after exec() below has started.
    QPushButton *exitButton = panelButton(list, "EXIT_D.png");
    QVERIFY(exitButton);
    // A question box or a lost click would leave the loop running until the
    // guard ends it with another code.
    QTimer::singleShot(0, exitButton, [exitButton] { QTest::mouseClick(exitButton, Qt::LeftButton); });
    // The code 99 differs from the expected 0, so a loop ended by the guard shows up as a failed
    // comparison instead of a test that hangs.
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);
}

KX_PRIVATE_NETWORK_TEST_MAIN(TestShowsearchForm)
#include "tst_showsearch_form.moc"
