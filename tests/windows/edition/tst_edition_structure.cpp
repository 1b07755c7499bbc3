// The two edition windows as built: window properties, the forms' geometry and
// stacking, hidden widgets, first faces, sliders, button groups, pages and
// their lifetime, menu navigation, help, the ways a window ends, and grabs.

#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QUrl>

#include "dravon_new.h"
#include "editionfixture.h"
#include "grabsaver.h"
#include "kestiv.h"
#include "screencentre.h"
#include "urlcatcher.h"
#include "audio_page.h"
#include "cam_page.h"
#include "key_page.h"
#include "mainmenu.h"
#include "onlyfun.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "source_page.h"
#include "top_page.h"

namespace {

// Counts the parent changes every object of the program gets. Objects die
// while it counts and a new one may take a dead one's address, so an
// object's count goes with it.
class ParentChangeCounter : public QObject
{
public:
    // An object never seen gives 0, because value() adds no entry for it. The pointers are only
    // compared as keys, so asking about any address is harmless to the table.
    int count(QObject *o) const { return counts.value(o); }

protected:
    // Installed on the application, this runs ahead of the receiving object's own handling. It
    // passes on the base class's false, so each event still reaches its target and the window is
    // built as it would be unwatched.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The post-increment makes one connection per object. The first change finds 0, connects
        // and leaves 1; the second finds 1 and only counts up to 2. Without the test, each further
        // change would add another connection.
        if (event->type() == QEvent::ParentChange && counts[watched]++ == 0)
            connect(watched, &QObject::destroyed, this, [this](QObject *gone) { counts.remove(gone); });
        return QObject::eventFilter(watched, event);
    }

private:
    // Keyed by address. Entries appear at an object's first parent change and leave with its
    // destroyed signal.
    QHash<QObject *, int> counts;
};

} // namespace

// Qt Test runs the private slots in their order here, and a slot with a _data() partner once for
// each row. There is no cleanup() between tests, so one that resizes, clicks, restyles or closes
// the window takes openWindow() and leaves the shared window as built.
class TestEditionStructure : public QObject
{
    Q_OBJECT

private:
    // Its lookups by object name take no window argument, so a test opens or shares its window
    // through this fixture before it asks for a widget.
    EditionFixture fx;

    // Also for tests that watch the window being built: windowFlagsFromConstruction() needs the
    // construction to happen inside this call, after its counter is in place.
    EditionWindow *openWindow(const QString &which) { return fx.openEdition(which); }
    // For tests that only look at the window as built.
    EditionWindow *sharedWindow(const QString &which) { return fx.openSharedEdition(which); }

private slots:

    void windowProperties_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Only the height has room: the width is 1398 in all three sizes, while the height starts
        // at 937 between 920 and 1000.
        QTest::newRow("4K") << "4K" << "KX-Travix-4K" << "Kestiv" << QSize(1398, 937)
                            << QSize(1398, 920) << QSize(1398, 1000);
        // Minimum, maximum and size are the same, so no resize can change this window.
        QTest::newRow("Kel") << "Kel" << "KX-Travix-Kel" << "Dravon_NEW" << QSize(1400, 597)
                             << QSize(1400, 597) << QSize(1400, 597);
    }
    void windowProperties()
    {
        QFETCH(QString, which);
        QFETCH(QString, title);
        QFETCH(QString, objectName);
        QFETCH(QSize, size);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        EditionWindow *w = openWindow(which);
        QCOMPARE(w->windowTitle(), title);
        QCOMPARE(w->objectName(), objectName);
        // 0x803 is Qt::FramelessWindowHint (0x800) together with Qt::Dialog (0x3, which includes
        // the Window bit). The whole value is compared, so an extra hint fails as well as a
        // missing one.
        QCOMPARE(int(w->windowFlags()), 0x803);
        // A QWidget subclass needs this attribute to paint the background its style sheet names.
        QVERIFY(w->testAttribute(Qt::WA_StyledBackground));
        // Closing has to delete the window, not just hide it; endings() waits for exactly that
        // after the title bar's close.
        QVERIFY(w->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(w->size(), size);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
        QVERIFY(!w->windowIcon().isNull());
        // inherits() goes by the class name in the meta-object, so renaming that base class breaks
        // this check without a compile error.
        QVERIFY(w->inherits("HubWindow"));
    }

    // The window, its pages and the menu page are frameless dialogs from
    // their construction on: none is made a window again once its widgets
    // are built (that restyles the whole tree and was most of the opening
    // time). A page with a parent is adopted once, by its construction.
    void windowFlagsFromConstruction_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    // Counts parent changes during the opening and then compares flags and counts for the window
    // and all nine pages, the menu page included.
    void windowFlagsFromConstruction()
    {
        QFETCH(QString, which);
        ParentChangeCounter counter;
        // Installed before the window is opened, so that parent changes sent from inside the
        // constructors are counted too.
        qApp->installEventFilter(&counter);
        EditionWindow *w = openWindow(which);
        // Reaching the pages builds those not built yet.
        const QList<QWidget *> windows{w, w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                       w->patternPage, w->camPage, w->audioPage, w->mainMenu,
                                       w->sourcePage};
        // Taken off before the first check, since a failing QCOMPARE returns from the function at
        // once. The counts gathered so far stay readable.
        qApp->removeEventFilter(&counter);
        for (QWidget *window : windows) {
            QCOMPARE(int(window->windowFlags()), 0x803);
            // A Kel page is a child of the window and must count exactly 1; the menu page has no
            // parent and must count 0. Adopting a page a second time would give 2.
            QCOMPARE(counter.count(window), window->parentWidget() ? 1 : 0);
        }
    }

    // The signals and slots the window's meta-object offers through the
    // frame, the edition classes and the window; the uint8_t parameters
    // keep their declared type name. The keys' face steps are not slots:
    // each key's press runs as one row.
    void metaObjectMethods_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QStringList>("methods");
        // The order is part of the expectation, as the test compares whole lists: base classes
        // come before derived ones, and within a class the signals come before the slots.
        const QStringList common = {
            "ExitSignals()", "show_mic_cfg(bool)", "show_lnge_cfg(bool)", "m_on_timerour_FTB()",
            "on_btnSet_clicked()", "getDate(QByteArray)",
            "set_Function_Enable(uint8_t,bool,bool,bool,bool,bool)", "do_btnBack_clicked()"};
        // The help slot belongs to the 4K window only and comes last, after everything inherited.
        QTest::newRow("4K") << "4K" << common + QStringList{"on_btn_help_clicked()"};
        QTest::newRow("Kel") << "Kel" << common;
    }
    // Reads the static meta-objects, so it needs no window.
    void metaObjectMethods()
    {
        QFETCH(QString, which);
        QFETCH(QStringList, methods);
        const QMetaObject *mo = which == QLatin1String("4K") ? &Kestiv::staticMetaObject
                                                            : &Dravon_NEW::staticMetaObject;
        QStringList own;
        // Method indexes run on from base to derived class, so starting at QWidget's count skips
        // all that QWidget and QObject offer and leaves the program's own methods.
        for (int i = QWidget::staticMetaObject.methodCount(); i < mo->methodCount(); ++i)
            own << QString::fromLatin1(mo->method(i).methodSignature());
        QCOMPARE(own, methods);
    }

    // A sample per row of each form's table, in the parent's coordinates.
    void formGeometry_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QSize>("maximum");
        // Qt's defaults for a widget without size limits: 0 x 0 as the minimum and
        // QWIDGETSIZE_MAX, 16777215, as the maximum in each direction.
        const QSize none(0, 0), unlimited(16777215, 16777215);
        auto row = [&](const char *which, const char *object, QRect g, QSize mn, QSize mx) {
            QTest::addRow("%s %s", which, object) << which << object << g << mn << mx;
        };
        // For widgets of fixed size, where minimum and maximum equal the size. btn_F9 with 57 and
        // 41 is expected to be 57 x 41 in all three.
        auto fixed = [&](const char *which, const char *object, int x, int y, int w, int h) {
            row(which, object, QRect(x, y, w, h), QSize(w, h), QSize(w, h));
        };
        // The 4K form's backing widget starts left of and above the window, so positions measured
        // inside it are 90 and 10 larger than the window's own.
        row("4K", "widget", QRect(-90, -10, 1491, 1131), none, unlimited);
        fixed("4K", "btnSet", 1320, 158, 128, 69);
        // Fixed in height only: 41 is both minimum and maximum, while the width of 151 is free.
        row("4K", "btn_key3", QRect(930, 170, 151, 41), QSize(0, 41), QSize(16777215, 41));
        fixed("4K", "btn_F9", 1004, 377, 57, 41);
        fixed("4K", "btn_exit", 1240, 372, 52, 52);
        fixed("4K", "btn_fade", 660, 437, 57, 41);
        fixed("4K", "btnGroup9", 660, 500, 57, 41);
        fixed("4K", "btn_key_pattern", 912, 563, 57, 41);
        fixed("4K", "btn_right", 1247, 500, 57, 41);
        fixed("4K", "btn_pgm_bar", 828, 630, 85, 62);
        fixed("4K", "btn_rate3", 1226, 640, 57, 41);
        fixed("4K", "btn_pvw_3", 584, 725, 85, 62);
        fixed("4K", "btn_auto", 1197, 725, 86, 62);
        // The sliders have a minimum width but no other limit, so their rows spell out both sizes.
        row("4K", "verticalSlider_master", QRect(231, 380, 25, 165), QSize(25, 0), unlimited);
        row("4K", "verticalSlider_2", QRect(258, 640, 25, 165), QSize(25, 0), unlimited);
        row("4K", "verticalSlider_4", QRect(1313, 451, 143, 282), QSize(143, 0), unlimited);
        row("4K", "label_lightDown", QRect(1374, 764, 16, 16), none, unlimited);
        row("4K", "btn_help", QRect(230, 912, 131, 10), none, unlimited);
        fixed("4K", "widget_2", 0, 0, 1398, 20);
        fixed("Kel", "btnSet", 983, 39, 116, 50);
        fixed("Kel", "btn_ftb", 882, 173, 56, 32);
        fixed("Kel", "btnGroup2", 756, 227, 57, 43);
        fixed("Kel", "btn_src2", 313, 290, 57, 43);
        fixed("Kel", "btn_still", 881, 294, 57, 43);
        fixed("Kel", "btn_left", 961, 233, 56, 33);
        fixed("Kel", "btn_pgm_4", 605, 364, 86, 62);
        fixed("Kel", "btn_rate1", 905, 370, 57, 41);
        fixed("Kel", "btn_pvw_bar", 727, 445, 86, 62);
        fixed("Kel", "btn_cut", 904, 450, 86, 62);
        row("Kel", "verticalSlider_1", QRect(89, 364, 25, 151), QSize(25, 0), unlimited);
        row("Kel", "verticalSlider_4", QRect(1199, 216, 143, 278), QSize(143, 0), unlimited);
        row("Kel", "label_lightUP", QRect(1262, 143, 16, 16), none, unlimited);
        fixed("Kel", "widget_2", 0, 0, 1400, 20);
    }
    void formGeometry()
    {
        QFETCH(QString, which);
        QFETCH(QString, object);
        QFETCH(QRect, geometry);
        QFETCH(QSize, minimum);
        QFETCH(QSize, maximum);
        // Called for its effect on the fixture: the lookup below then searches this window.
        sharedWindow(which);
        QWidget *w = fx.widget(object);
        QVERIFY(w);
        QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->minimumSize(), minimum);
        QCOMPARE(w->maximumSize(), maximum);
    }

    // The totals cover the form's own push buttons, hidden ones included, without those of the
    // title bar and the pages.
    void formStructure_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("pushButtons");
        QTest::newRow("4K") << "4K" << 61;
        QTest::newRow("Kel") << "Kel" << 46;
    }
    void formStructure()
    {
        QFETCH(QString, which);
        QFETCH(int, pushButtons);
        EditionWindow *w = sharedWindow(which);
        auto *bar = qobject_cast<TOP_PAGE *>(fx.widget(QStringLiteral("widget_2")));
        QVERIFY(bar);
        QCOMPARE(bar->parentWidget(), w);
        int formButtons = 0;
        // The Kel pages are children of the window, so the search finds their buttons too. Those
        // have the page as their window() and add 0, as do the buttons inside the title bar; the
        // rest add 1 each.
        for (QPushButton *b : w->findChildren<QPushButton *>())
            formButtons += b->window() == w && !bar->isAncestorOf(b);
        QCOMPARE(formButtons, pushButtons);
        // The title bar lies above every other widget, at the window's top edge.
        QWidget *top = w->childAt(700, 10);
        // childAt() gives the innermost widget at the point, so a label or button inside the bar
        // is as good as the bar itself. The point lies halfway down the bar's 20 pixels and about
        // halfway across.
        QVERIFY(top == bar || bar->isAncestorOf(top));
        // Every slider vertical and without ticks.
        for (QSlider *s : w->findChildren<QSlider *>()) {
            // Not narrowed to the form as the button count is, so sliders on child pages that are
            // already built are held to this too.
            QCOMPARE(s->orientation(), Qt::Vertical);
            QCOMPARE(s->tickPosition(), QSlider::NoTicks);
        }
    }

    void fourKPositionsAndHiddenWidgets()
    {
        EditionWindow *w = openWindow(QStringLiteral("4K"));
        // The form places btnSet at (1320, 158) inside the backing widget, which lies at (-90,
        // -10): 1320 - 90 = 1230 and 158 - 10 = 148.
        QCOMPARE(fx.widget(QStringLiteral("btnSet"))->mapTo(w, QPoint(0, 0)), QPoint(1230, 148));
        auto *key3 = fx.find<QPushButton>(QStringLiteral("btn_key3"));
        QCOMPARE(key3->text(), QStringLiteral("原来的PATTERN隐藏"));
        // Hidden but still built: it counts among the 61 push buttons and keeps id 5 in the
        // Function group.
        QVERIFY(key3->isHidden());
        QVERIFY(fx.widget(QStringLiteral("btn_exit"))->isHidden());
        QVERIFY(fx.find<QPushButton>(QStringLiteral("btn_help"))->isFlat());
        QCOMPARE(fx.widget(QStringLiteral("btn_help"))->styleSheet(),
                 QStringLiteral("border:0px;border-bottom-width:1px;"));
        // Compared as text, so the closing line break and the spelling of the image name count.
        // The selector goes by object name: renaming the widget would lose the background.
        QCOMPARE(fx.widget(QStringLiteral("widget"))->styleSheet(),
                 QStringLiteral("QWidget#widget{background-image:url(:/images/4k/default/Defoult bg.png);border:0px}\n"));
        QCOMPARE(fx.widget(QStringLiteral("btn_menu"))->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/4k/default/menu.png)}\n"
                                "QPushButton:pressed{border-image:url(:/images/4k/green/menu.png)}"));
        // Only the height of the 4K window can change.
        w->resize(1500, 990);
        // The asked width of 1500 is cut to the maximum of 1398; the height of 990 is below 1000
        // and is kept.
        QCOMPARE(w->size(), QSize(1398, 990));
    }

    void kelFormSheets()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        // The selector matches the window's object name, so that name and this sheet have to
        // change together.
        QCOMPARE(w->styleSheet(),
                 QStringLiteral("QWidget#Dravon_NEW{background-image:url(:/images/Kel/default/Defoult BG.png)}"));
        // The Kel window takes this button's images from the 4k directory, while btn_down below
        // uses its own Kel directory. Moving or removing 4k images can therefore affect both
        // windows.
        QCOMPARE(fx.widget(QStringLiteral("btnSet"))->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/4k/default/settings.png)}\n"
                                "QPushButton:pressed{border-image:url(:/images/4k/green/settings.png)}"));
        QCOMPARE(fx.widget(QStringLiteral("btn_down"))->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/Kel/default/down.png)}\n"
                                "QPushButton:pressed{border-image:url(:/images/Kel/green/down.png)}"));
        // Unlike the 4K form, this one hides none of its own buttons. Buttons on the child pages
        // may be hidden; their window() is the page, which exempts them.
        for (QWidget *child : w->findChildren<QPushButton *>())
            QVERIFY2(!child->isHidden() || child->window() != w, qPrintable(child->objectName()));
        w->resize(1500, 700);
        // Both directions are cut back, 1500 to 1400 and 700 to 597.
        QCOMPARE(w->size(), QSize(1400, 597));
    }

    // Construction leaves every face idle except the lower lever light.
    void initialFaces_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("sheet");
        auto row = [](const char *which, const char *object, const char *sheet) {
            QTest::addRow("%s %s", which, object) << which << object << sheet;
        };
        // The sheets are compared character by character. Some have a space after the colon, a
        // semicolon before the brace or a line break at the end, and tidying one of them on either
        // side alone fails its row.
        row("4K", "btn_F1", "QPushButton{border-image:url(:/images/4k/default/F1.png);}");
        row("4K", "btn_F9", "QPushButton{border-image:url(:/images/4k/default/f9.png);}");
        // No setter runs on FTB at construction: it keeps the form's sheet.
        row("4K", "btn_ftb", "QPushButton{border-image:url(:/images/4k/default/FTB.png)}\n");
        row("4K", "btn_pip", "QPushButton{border-image: url(:/images/4k/default/pip.png)}");
        row("4K", "btn_pop", "QPushButton{border-image:url(:/images/4k/default/pop.png);}");
        row("4K", "btn_key3", "QPushButton{border-image: url(:/images/4k/default/pattern.png)}");
        row("4K", "btn_src2", "QPushButton{border-image:url(:/images/4k/default/btn 16.png)}");
        row("4K", "btn_mute", "QPushButton{border-image:url(:/images/4k/default/mute.png)}");
        row("4K", "btn_ch2_vol_sub", "QPushButton{border-image:url(:/images/4k/default/vol--1.png)}");
        row("4K", "btn_pgm_2", "QPushButton{border-image:url(:/images/4k/default/2 big 3.png);}");
        row("4K", "btn_pvw_bar", "QPushButton{border-image:url(:/images/4k/default/bar big 2.png);}");
        row("4K", "btn_rate2", "QPushButton{border-image:url(:/images/4k/default/Rate 2.png);}");
        row("4K", "btn_audio_afv", "QPushButton{border-image: url(:/images/4k/default/AFV.png)}");
        row("4K", "btn_mix", "QPushButton{border-image:url(:/images/4k/default/mix_tx.png);}");
        row("4K", "btnGroup4", "QPushButton{border-image:url(:/images/4k/default/special_effect/GROUP4/SFX39.png);}");
        row("4K", "btnGroup10", "QPushButton{border-image:url(:/images/4k/default/special_effect/GROUP10/SFX88.png);}");
        row("4K", "btn_cut", "QPushButton{border-image:url(:/images/4k/default/cut.png);}");
        row("4K", "label_lightUP", "QLabel{border-image: url(:/images/4k/default/off.png)}");
        row("4K", "label_lightDown", "QLabel{border-image: url(:/images/4k/green/on.png)}");
        row("Kel", "btn_F8", "QPushButton{border-image:url(:/images/Kel/default/F8.png);}");
        row("Kel", "btn_ftb", "QPushButton{border-image:url(:/images/Kel/default/FTB.png)}\n");
        row("Kel", "btn_pip", "QPushButton{border-image: url(:/images/Kel/default/PIP.png)}");
        row("Kel", "btn_still", "QPushButton{border-image: url(:/images/Kel/default/still.png)}");
        row("Kel", "btn_ch1_vol_add", "QPushButton{border-image:url(:/images/Kel/default/vol+.png)}");
        row("Kel", "btn_pgm_1", "QPushButton{border-image:url(:/images/Kel/default/1 big 1.png);}");
        row("Kel", "btn_pvw_3", "QPushButton{border-image:url(:/images/Kel/default/3 big 3.png);}");
        row("Kel", "btn_pvw_bar", "QPushButton{border-image:url(:/images/Kel/default/2 big  bar.png);}");
        // The image name does not follow the button's name here or in the btnGroup1 row, so take
        // the Kel file names from this table instead of deriving them.
        row("Kel", "btn_mix", "QPushButton{border-image:url(:/images/Kel/default/AFV (2).png);}");
        row("Kel", "btnGroup1", "QPushButton{border-image:url(:/images/Kel/default/AFV-4.png);}");
        row("Kel", "btn_auto", "QPushButton{border-image:url(:/images/Kel/default/auto.png);}");
        // Both windows share the lever light images of the 4k directory.
        row("Kel", "label_lightUP", "QLabel{border-image: url(:/images/4k/default/off.png)}");
        row("Kel", "label_lightDown", "QLabel{border-image: url(:/images/4k/green/on.png)}");
    }
    void initialFaces()
    {
        QFETCH(QString, which);
        QFETCH(QString, object);
        QFETCH(QString, sheet);
        sharedWindow(which);
        QCOMPARE(fx.widget(object)->styleSheet(), sheet);
    }

    // Every face a window shows at start names an image of the compiled tree.
    void initialFacesExist_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void initialFacesExist()
    {
        QFETCH(QString, which);
        EditionWindow *w = sharedWindow(which);
        int faces = 0;
        for (QWidget *child : w->findChildren<QWidget *>()) {
            // Gives the image's path below :/images/, or an empty string for a sheet without one,
            // which the next test skips together with widgets of child pages.
            const QString image = EditionFixture::faceImage(child->styleSheet());
            if (image.isEmpty() || child->window() != w)
                continue;
            ++faces;
            QVERIFY2(QFile::exists(QStringLiteral(":/images/") + image), qPrintable(image));
        }
        // Keeps the loop from passing with little or nothing checked, for instance if faceImage()
        // stopped recognising the sheets.
        QVERIFY(faces > 40);
    }

    void sliders_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("fader");
        QTest::addColumn<QString>("lever");
        // The adjacent literals join into one string with nothing between groove and handle, and
        // the sliders' sheets must match that exactly.
        QTest::newRow("4K")
            << "4K"
            << "QSlider::groove:vertical {border-image: url(:/images/4k/default/Rectangle 46.png);width:25px;}"
               "QSlider::handle:vertical {border-image: url(:/images/4k/default/Component 1.png);width:38px;height:40px;margin-left:-5px;margin-right:-5px;}"
            << "QSlider::groove:vertical{border-image: url(:/images/4k/default/Rectangle 46.png);width:18px;height: 284px;}"
               "QSlider::handle:vertical{border-image: url(:/images/4k/default/Component 2);width:200px;height: 52.5px;margin:0px -50px 0px -50px;}";
        QTest::newRow("Kel")
            << "Kel"
            << "QSlider::groove:vertical {border-image: url(:/images/Kel/default/Rectangle 44.png);width:25px;}"
               "QSlider::handle:vertical {border-image: url(:/images/Kel/default/Component 1.png);width:38px;height:40px;margin-left:-5px;margin-right:-5px;}"
            << "QSlider::groove:vertical{border-image: url(:/images/Kel/default/Rectangle 44.png);width:18px;height: 284px;}"
               "QSlider::handle:vertical{border-image: url(:/images/Kel/default/Component 2);width:200px;height: 52.5px;margin:0px -50px 0px -50px;}";
    }
    void sliders()
    {
        QFETCH(QString, which);
        QFETCH(QString, fader);
        QFETCH(QString, lever);
        sharedWindow(which);
        // The two channel faders and the master share range, step and sheet. The lever below
        // differs in all three.
        for (const char *name : {"verticalSlider_1", "verticalSlider_2", "verticalSlider_master"}) {
            auto *s = fx.find<QSlider>(QLatin1String(name));
            QCOMPARE(s->minimum(), 0);
            QCOMPARE(s->maximum(), 100);
            QCOMPARE(s->singleStep(), 10);
            QCOMPARE(s->styleSheet(), fader);
        }
        auto *tbar = fx.find<QSlider>(QStringLiteral("verticalSlider_4"));
        QCOMPARE(tbar->minimum(), 0);
        QCOMPARE(tbar->maximum(), 127);
        // The range is no multiple of the step: 25 steps from 0 reach 125, and the next one stops
        // at the maximum of 127.
        QCOMPARE(tbar->singleStep(), 5);
        QCOMPARE(tbar->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(tbar->styleSheet(), lever);
        // The suffix-less handle name still finds its image.
        QVERIFY(!QPixmap(QStringLiteral(":/images/%1/default/Component 2").arg(which == "4K" ? "4k" : "Kel")).isNull());
    }

    void buttonGroups_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QStringList>("buttonsById");
        // Each entry is object name and group id. The bar button has id 9, apart from the inputs'
        // 1 to 4, so ids cannot be taken as positions in the list.
        const QStringList pgm{"btn_pgm_1=1", "btn_pgm_2=2", "btn_pgm_3=3", "btn_pgm_4=4", "btn_pgm_bar=9"};
        const QStringList pvw{"btn_pvw_1=1", "btn_pvw_2=2", "btn_pvw_3=3", "btn_pvw_4=4", "btn_pvw_bar=9"};
        const QStringList rate{"btn_rate1=0", "btn_rate2=1", "btn_rate3=2"};
        const QStringList afv{"btn_audio_afv=0", "btn_audio_mix=1"};
        QStringList trans4K{"btn_mix=0", "btn_fade=1"};
        // Ids 0 and 1 belong to mix and fade, so each effect button's id is its number plus one:
        // btnGroup1 has 2 and btnGroup10 has 11.
        for (int g = 1; g <= 10; ++g)
            trans4K << QStringLiteral("btnGroup%1=%2").arg(g).arg(g + 1);
        for (const char *which : {"4K", "Kel"}) {
            QTest::addRow("%s PGM", which) << which << "PGM" << pgm;
            QTest::addRow("%s PVW", which) << which << "PVW" << pvw;
            QTest::addRow("%s Rate", which) << which << "Rate" << rate;
            QTest::addRow("%s AFVorMix", which) << which << "AFVorMix" << afv;
        }
        QTest::newRow("4K TRANSITONS") << "4K" << "TRANSITONS" << trans4K;
        // The first six entries: btn_mix=0, btn_fade=1 and btnGroup1=2 to btnGroup4=5.
        QTest::newRow("Kel TRANSITONS") << "Kel" << "TRANSITONS" << QStringList(trans4K.mid(0, 6));
        QTest::newRow("4K Function") << "4K" << "Function"
                                     << QStringList{"btn_pip=1", "btn_pop=2", "btn_key1=3", "btn_key2=4", "btn_key3=5"};
        QTest::newRow("Kel Function") << "Kel" << "Function" << QStringList{"btn_pip=1"};
    }
    void buttonGroups()
    {
        QFETCH(QString, which);
        QFETCH(QString, group);
        QFETCH(QStringList, buttonsById);
        EditionWindow *w = sharedWindow(which);
        // The keys must be spelled as in the data rows. An unknown name would make value() return
        // a null pointer, which is then dereferenced.
        const QHash<QString, QButtonGroup *> groups{
            {"PGM", w->pgmGroup}, {"PVW", w->pvwGroup}, {"Rate", w->rateGroup},
            {"AFVorMix", w->afvMixGroup}, {"TRANSITONS", w->transGroup},
            {"Function", w->functionGroup}};
        QStringList got;
        // buttons() lists them in the order they were added, so the comparison checks that order
        // as well as the ids.
        for (QAbstractButton *b : groups.value(group)->buttons())
            got << QStringLiteral("%1=%2").arg(b->objectName()).arg(groups.value(group)->id(b));
        QCOMPARE(got, buttonsById);
        // As a child of the window, the group is deleted with it.
        QCOMPARE(groups.value(group)->parent(), w);
    }

    // 4K pages are their own top-level windows; the Kel pages are children
    // of the window; the menu page never has a parent. All start hidden and
    // all go with the window, the pages before the hub they hold.
    void pagesLiveAsLongAsTheWindow_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void pagesLiveAsLongAsTheWindow()
    {
        QFETCH(QString, which);
        EditionWindow *w = openWindow(which);
        // The menu page is left out of this list because its parent rule is the same in both
        // editions; it is checked and guarded separately below.
        const QList<QWidget *> pages{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                     w->patternPage, w->camPage, w->audioPage, w->sourcePage};
        QWidget *const expectedParent = which == QLatin1String("4K") ? nullptr : w;
        QList<QPointer<QWidget>> guards;
        for (QWidget *page : pages) {
            QCOMPARE(page->parentWidget(), expectedParent);
            QVERIFY(page->isHidden());
            QCOMPARE(int(page->windowFlags()), 0x803);
            guards << page;
        }
        QCOMPARE(w->mainMenu->parentWidget(), nullptr);
        QVERIFY(w->mainMenu->isHidden());
        guards << w->mainMenu;
        QCOMPARE(w->lumaKeyPage->windowTitle(), QStringLiteral("KEY"));
        QCOMPARE(w->hub->keyPageName, QStringLiteral("Chroma Key"));

        // Turns null when the hub is destroyed, which lets each page's end be placed before or
        // after the hub's.
        QPointer<onlyFun> hub(w->hub);
        int pagesGoneBeforeHub = 0;
        // Adds 1 when the page goes while the hub still exists. The lambda refers to local
        // variables, so the pages have to be gone before this function returns.
        for (QWidget *page : pages)
            connect(page, &QObject::destroyed, this, [&] { pagesGoneBeforeHub += !hub.isNull(); });
        w->pipPage->show(); // a shown page goes too
        fx.closeWindow();
        // Checked without waiting: closeWindow() must have finished the deletion by the time it
        // returns.
        for (const auto &g : guards)
            QVERIFY(g.isNull());
        // Expects 8, one for each page in the list; the menu page is not counted. Only the list's
        // size is used, as its pointers no longer lead to objects.
        QCOMPARE(pagesGoneBeforeHub, pages.size());
    }

    void menuNavigation_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void menuNavigation()
    {
        QFETCH(QString, which);
        EditionWindow *w = openWindow(which);
        // Both are larger than the 800 x 600 test screen.
        auto centre = [](QWidget *x) { return screenCentreFor(x->size()); };
        // The click is handled before mouseClick() returns, so the checks that follow need no
        // waiting.
        QTest::mouseClick(fx.widget(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(w->isHidden());
        QVERIFY(w->mainMenu->isVisible());
        QCOMPARE(w->mainMenu->pos(), centre(w->mainMenu));

        // The hidden window still follows the device.
        fx.reply(TestSwitcher::statusReply({{18, 3}}));
        // The second part of the face's path names its colour directory, as in 4k/default/F1.png,
        // where it is "default". The reply arrives through the event loop, hence the wait.
        QTRY_COMPARE(fx.faceOf(QStringLiteral("btn_pgm_3")).section('/', 1, 1), QStringLiteral("red"));

        // Emits the menu page's signal directly, so this tests the window's answer to it and not
        // the menu's own button.
        emit w->mainMenu->goBack();
        QVERIFY(w->isVisible());
        QVERIFY(w->mainMenu->isHidden());
        QCOMPARE(w->pos(), centre(w));
    }

    void setWhileMenuActiveOnlyClosesIt()
    {
        EditionWindow *w = openWindow(QStringLiteral("Kel"));
        fx.find<QPushButton>(QStringLiteral("btnSet"))->click();
        // The button acts differently when the menu page is the active window, so the test makes
        // it active and waits until it is.
        QApplication::setActiveWindow(w->mainMenu);
        QTRY_VERIFY(w->mainMenu->isActiveWindow());
        // click() works on an enabled button even though its window is hidden at this point, where
        // a simulated mouse click needs a visible one.
        fx.find<QPushButton>(QStringLiteral("btnSet"))->click();
        QVERIFY(w->mainMenu->isHidden());
        // The window stays hidden too: here the button does not bring it back, as goBack() does in
        // menuNavigation().
        QVERIFY(w->isHidden());
    }

    void helpOpensSupportAddress()
    {
        UrlCatcher catcher;
        // Sends https addresses to the catcher instead of the system's browser. The receiving slot
        // is found by the name "open" at run time, so renaming it gives no compile error.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        openWindow(QStringLiteral("4K"));
        QTest::mouseClick(fx.widget(QStringLiteral("btn_help")), Qt::LeftButton);
        // Unset before the comparison, since the registration is global to the program and a
        // failing QCOMPARE would return early and leave it behind.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls, QList<QUrl>{QUrl(QString::fromLatin1(supportUrl))});
    }

    // The hub's exit (watchdog or menu reset) reaches the window's own signal;
    // the title bar's close deletes the window without it.
    void endings_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void endings()
    {
        QFETCH(QString, which);
        EditionWindow *w = openWindow(which);
        QSignalSpy exits(w, SIGNAL(ExitSignals()));
        // Emitted directly, without waiting for a watchdog or a menu reset. The window passes it
        // on at once, so the count can be read straight away.
        emit w->hub->ExitSignals();
        QCOMPARE(exits.count(), 1);

        // Starts the count afresh, so that the zero below speaks of the close alone.
        exits.clear();
        auto *bar = fx.find<TOP_PAGE>(QStringLiteral("widget_2"));
        bar->do_btnExitClicked();
        // WA_DeleteOnClose deletes through the event loop, so the window may still exist when the
        // call returns.
        QTRY_VERIFY(fx.window.isNull());
        // The spy keeps its own record and can be read after the window is gone.
        QCOMPARE(exits.count(), 0);
    }

    void grabs_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void grabs()
    {
        QFETCH(QString, which);
        EditionWindow *w = openWindow(which);
        // Selects something in three button groups, so that the saved picture shows more than idle
        // faces.
        w->setPGMStyle(1);
        w->setPVWStyle(2);
        w->setRateStyle(1);
        // The object name goes into the file name, giving edition_Kestiv.png and
        // edition_Dravon_NEW.png, so one row does not overwrite the other's picture.
        QVERIFY(GrabSaver::save(w, QStringLiteral("edition_%1.png").arg(w->objectName())));
    }
};

// The class with Q_OBJECT is defined in this source file, so the generated moc code is included
// after it; without that the test slots would not link.
QTEST_MAIN(TestEditionStructure)
#include "tst_edition_structure.moc"
