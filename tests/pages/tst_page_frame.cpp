// The frame every settings page shares: window set-up, title strip, the two
// row families, how a disabled field looks, and a picture of each page for a
// person to look at.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "audio_page.h"
#include "cam_page.h"
#include "echoguardscope.h"
#include "fieldink.h"
#include "key_page.h"
#include "mylable.h"
#include "pagefixture.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "source_page.h"

using PageFactory = std::function<QWidget *(QWidget *parent, onlyFun *hub)>;
// QTest keeps table cells by meta type, so the std::function has to be declared as one before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(PageFactory)
using PageSetUp = std::function<void(QWidget *page)>;
Q_DECLARE_METATYPE(PageSetUp)

namespace {
// Returns the page as a plain QWidget, so one table column can hold page classes that share no
// other type here. The caller owns what the factory makes, through the parent or by itself.
template <typename Page>
PageFactory factory()
{
    return [](QWidget *parent, onlyFun *hub) -> QWidget * { return new Page(parent, hub); };
}

// The name is captured by value, because the table row calls the factory long after this function
// has returned.
PageFactory keyFactory(const QString &name)
{
    return [name](QWidget *parent, onlyFun *hub) -> QWidget * {
        return new KEY_PAGE(parent, hub, name);
    };
}

// Binds a page's own bool setter into a call on a plain QWidget. The cast is unchecked, so a table
// row must pair it with the factory of the same class, as
// setUp(&AUDIO_PAGE::setMicControlsEnabled, false) goes with factory<AUDIO_PAGE>().
template <typename Page>
PageSetUp setUp(void (Page::*member)(bool), bool enable)
{
    return [member, enable](QWidget *page) { (static_cast<Page *>(page)->*member)(enable); };
}

// The title may sit in a label inside the strip or be the strip's own text; an inner label wins
// when there is one.
QString stripTitle(myLable *strip)
{
    auto *inner = strip->findChild<QLabel *>();
    return inner ? inner->text() : strip->text();
}

// Sends one event straight to the widget and returns once it is handled, so a page's new position
// can be read right after.
void sendMouse(QWidget *to, QEvent::Type type, QPoint globalAt)
{
    // Mapped anew for each event, since the widget may have moved in between: once the page has
    // followed a move by (40, 10), a release at that same global point is back at (5, 5) in the
    // strip.
    const QPoint local = to->mapFromGlobal(globalAt);
    // A move is caused by no button but happens with the left one held; a release is caused by the
    // left one, which is then no longer held.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, globalAt, button, held, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}
} // namespace

// QTest runs init and cleanup around every data row, so each row gets a newly opened rig and no
// commands carry over from the page before.
class TestPageFrame : public QObject, private PageFixture<QWidget>
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameIsShared_data();
    void frameIsShared();
    void laidOutRowsHaveFixedSizes();
    void disabledFieldsTakeTheGreyOfTheirLabels_data();
    void disabledFieldsTakeTheGreyOfTheirLabels();

private:
    // Kept out of the slots, because QTest would run a private slot as a test of its own.
    void pages();
};

void TestPageFrame::init()
{
    QVERIFY(openRig());
}

void TestPageFrame::cleanup()
{
    close();
}

void TestPageFrame::pages()
{
    // The values of each row below must follow this order of columns and match their types.
    QTest::addColumn<PageFactory>("make");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("windowTitle");
    QTest::addColumn<QString>("stripText");
    QTest::addColumn<bool>("laidOut");

    QTest::newRow("audio") << factory<AUDIO_PAGE>() << "AUDIO" << "AUDIO SETTINGS"
                           << "AUDIO SETTINGS" << true;
    QTest::newRow("source") << factory<SOURCE_PAGE>() << "SOURCE" << "SRC" << "SOURCE" << false;
    QTest::newRow("pattern") << factory<PATTERN_PAGE>() << "PATTERN" << "PATTERN" << "PATTERN"
                             << false;
    QTest::newRow("cam") << factory<CAM_PAGE>() << "CAM" << "CAM" << "CAM" << false;
    // Both key pages carry the same names and titles; only the name given to the constructor tells
    // them apart.
    QTest::newRow("luma key") << keyFactory("Luma Key") << "KEY" << "KEY" << "KEY" << true;
    QTest::newRow("chroma key") << keyFactory("Chroma Key") << "KEY" << "KEY" << "KEY" << true;
    QTest::newRow("pip") << factory<PIP_PAGE>() << "PIP" << "PIP" << "PIP" << true;
    QTest::newRow("pop") << factory<POP_PAGE>() << "POP" << "POP" << "POP" << true;
}

void TestPageFrame::frameIsShared_data()
{
    pages();
}

void TestPageFrame::frameIsShared()
{
    QFETCH(PageFactory, make);
    QFETCH(QString, objectName);
    QFETCH(QString, windowTitle);
    QFETCH(QString, stripText);
    QFETCH(bool, laidOut);

    // A page given its window as parent is still a window of its own.
    QWidget owner;
    owner.resize(600, 600);
    owner.show();
    QWidget *page = make(&owner, rig->hub());
    QVERIFY(page->isWindow());
    QCOMPARE(int(page->windowFlags()), int(Qt::Dialog | Qt::FramelessWindowHint));
    // Qt::Dialog is 0x3, as it includes the window bit, and the frameless hint is 0x800.
    QCOMPARE(int(page->windowFlags()), 0x803);
    QCOMPARE(page->objectName(), objectName);
    QCOMPARE(page->windowTitle(), windowTitle);
    QCOMPARE(page->minimumSize(), QSize(334, 479));
    // Without this attribute a plain QWidget subclass does not paint the background its style
    // sheet sets.
    QVERIFY(page->testAttribute(Qt::WA_StyledBackground));
    // The selector goes by object name, so the picture stays off the child widgets; renaming a
    // page means changing its style sheet too.
    QCOMPARE(page->styleSheet(),
             "QWidget#" + objectName
                 + "{background-image:url(:/images/4k/default/childer_bk.png);};");
    QVERIFY(!page->windowIcon().pixmap(30, 22).isNull());
    QVERIFY(page->isHidden());
    QCOMPARE(rig->takeCommands(0), QStringList()); // building a page sends nothing

    auto *strip = page->findChild<myLable *>();
    QVERIFY(strip);
    QCOMPARE(stripTitle(strip), stripText);
    QCOMPARE(strip->alignment(), Qt::Alignment(Qt::AlignCenter));
    if (laidOut) {
        QVERIFY(page->layout());
        QCOMPARE(strip->size(), QSize(340, 20));
        // An untouched combo box has a view of a private Qt class, so the exact class name shows
        // that the page gave it a list view.
        for (QComboBox *combo : page->findChildren<QComboBox *>())
            QCOMPARE(combo->view()->metaObject()->className(), "QListView");
    } else {
        QVERIFY(!page->layout());
        QCOMPARE(strip->geometry(), QRect(0, 0, 250, 20));
        // The rows end at the first one without an input.
        for (int row = 0; PageRig::inputAt(page, row); ++row) {
            QCOMPARE(PageRig::labelAt(page, row)->geometry().left(), 25);
            QCOMPARE(PageRig::labelAt(page, row)->width(), 120);
            QCOMPARE(PageRig::inputAt(page, row)->width(), 80);
        }
    }

    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    QVERIFY(PageRig::saveGrab(page, QTest::currentDataTag()));

    // Dragging the title strip moves the page by the pointer's displacement.
    const QPoint before = page->pos();
    // Taken in global coordinates before the press, because the strip travels with the page.
    const QPoint grip = strip->mapToGlobal(QPoint(5, 5));
    sendMouse(strip, QEvent::MouseButtonPress, grip);
    sendMouse(strip, QEvent::MouseMove, grip + QPoint(40, 10));
    sendMouse(strip, QEvent::MouseButtonRelease, grip + QPoint(40, 10));
    // Move and release name the same point, so the displacement must count once: (40, 10), not
    // (80, 20).
    QCOMPARE(page->pos(), before + QPoint(40, 10));

    // The strip's close button hides the page and keeps it.
    auto *close = strip->findChild<QPushButton *>();
    QVERIFY(close);
    QTest::mouseClick(close, Qt::LeftButton);
    QVERIFY(page->isHidden());
    QCOMPARE(rig->takeCommands(0), QStringList());
    // Deleting the page also takes it off its owner's list of children. If a check above returns
    // early, the owner deletes it instead.
    delete page;
}

void TestPageFrame::laidOutRowsHaveFixedSizes()
{
    // Every laid-out row has the fixed label and input sizes, but the POP
    // page's Window row keeps its natural size.
    const QVector<PageFactory> laidOut = {factory<AUDIO_PAGE>(), keyFactory("Chroma Key"),
                                          factory<PIP_PAGE>(), factory<POP_PAGE>()};
    for (const PageFactory &make : laidOut) {
        std::unique_ptr<QWidget> page(make(nullptr, rig->hub()));
        auto *grid = page->findChild<QGridLayout *>();
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins(25, 0, 25, 9));
        for (int row = 0; row < grid->rowCount(); ++row) {
            const bool natural = page->objectName() == "POP" && row == 0;
            QWidget *label = PageRig::labelAt(page.get(), row);
            QWidget *input = PageRig::inputAt(page.get(), row);
            // Comparing two truth values tests both ways: a fixed row must have the size, and the
            // natural row fails if it gets it.
            QCOMPARE(label->minimumSize() == QSize(100, 16), !natural);
            QCOMPARE(input->minimumSize() == QSize(137, 40), !natural);
            // Equal minimum and maximum pin the input; for the label only the minimum is checked.
            QCOMPARE(input->maximumSize() == QSize(137, 40), !natural);
        }
    }
}

void TestPageFrame::disabledFieldsTakeTheGreyOfTheirLabels_data()
{
    QTest::addColumn<PageFactory>("make");
    QTest::addColumn<PageSetUp>("apply");
    QTest::addColumn<QList<int>>("disabledRows");

    // Typed as PageSetUp, since a bare lambda would not match the column's type.
    const PageSetUp asBuilt = [](QWidget *) {};
    QTest::newRow("audio") << factory<AUDIO_PAGE>() << asBuilt << QList<int>{};
    QTest::newRow("audio, mic rows off")
        << factory<AUDIO_PAGE>() << setUp(&AUDIO_PAGE::setMicControlsEnabled, false) << QList<int>{1, 2};
    QTest::newRow("audio, line row off")
        << factory<AUDIO_PAGE>() << setUp(&AUDIO_PAGE::setLineControlsEnabled, false) << QList<int>{0};
    // The luma key page comes with row 1 disabled, the chroma key page with none.
    QTest::newRow("luma key") << keyFactory("Luma Key") << asBuilt << QList<int>{1};
    QTest::newRow("chroma key") << keyFactory("Chroma Key") << asBuilt << QList<int>{};
    QTest::newRow("pip") << factory<PIP_PAGE>() << asBuilt << QList<int>{};
    QTest::newRow("pop as built") << factory<POP_PAGE>() << asBuilt << QList<int>{1, 2};
    QTest::newRow("pop, positioning held back")
        << factory<POP_PAGE>() << setUp(&POP_PAGE::setPositionEnabled, false) << QList<int>{1, 2};
    QTest::newRow("pop, positioning allowed")
        << factory<POP_PAGE>() << setUp(&POP_PAGE::setPositionEnabled, true) << QList<int>{};
}

// A spin or combo box the page has disabled shows its text and its arrows in
// the grey of the labels, with nothing light left, as the menu page's fixed
// fields do; an enabled one keeps its light text and arrows.
void TestPageFrame::disabledFieldsTakeTheGreyOfTheirLabels()
{
    QFETCH(PageFactory, make);
    QFETCH(PageSetUp, apply);
    QFETCH(QList<int>, disabledRows);

    std::unique_ptr<QWidget> page(make(nullptr, rig->hub()));
    apply(page.get());
    {
        // Every box shows a text, so that an empty one cannot pass for grey.
        EchoGuardScope guard;
        for (QComboBox *combo : page->findChildren<QComboBox *>()) {
            // An index below zero means nothing is chosen; a box that already shows an entry keeps
            // it.
            if (combo->currentIndex() < 0)
                combo->setCurrentIndex(0);
        }
    }
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Takes the focus off the fields, so that a cursor or a selected text does not add to the
    // pixel counts.
    page->setFocus();
    const QImage picture = page->grab().toImage();
    QVERIFY(PageRig::saveGrab(page.get(), QStringLiteral("fields %1").arg(QTest::currentDataTag())));

    QList<int> seenDisabled;
    for (int row = 0; QWidget *input = PageRig::inputAt(page.get(), row); ++row) {
        // Other kinds of input are passed over, so they never appear in the list of disabled rows
        // either.
        if (!qobject_cast<QAbstractSpinBox *>(input) && !qobject_cast<QComboBox *>(input))
            continue;
        // The geometry is relative to the input's parent, so this crop relies on the input being a
        // direct child of the page.
        const FieldInk ink = FieldInk::of(picture.copy(input->geometry()));
        const QString what = QStringLiteral("row %1: %2 light, %3 grey pixels").arg(row).arg(ink.light).arg(ink.grey);
        if (input->isEnabled()) {
            // The lower bound keeps a field that draws no text from passing.
            QVERIFY2(ink.light > 20, qPrintable(what));
            continue;
        }
        seenDisabled << row;
        QVERIFY2(ink.light == 0, qPrintable(what));
        QVERIFY2(ink.grey > 20, qPrintable(what));
    }
    // The loop judges each field by the state it finds, so a page that wrongly left all fields
    // enabled would get through it; this comparison catches that. With the mic rows off, the list
    // must be exactly 1, 2.
    QCOMPARE(seenDisabled, disabledRows);
}

QTEST_MAIN(TestPageFrame)
#include "tst_page_frame.moc"
