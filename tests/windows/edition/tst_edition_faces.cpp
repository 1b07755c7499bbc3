// What a status reply does to the faces and pages of an edition window, and
// what it does not do: the screens of a sequence of statuses match the
// recorded ones sheet for sheet; one reply sets each face at most once and
// only when its sheet changes; a page is opened or closed only when its state
// changes.

#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include "audio_page.h"
#include "cam_page.h"
#include "dravon_new.h"
#include "editionfixture.h"
#include "grabsaver.h"
#include "kestiv.h"
#include "key_page.h"
#include "mainmenu.h"
#include "pattern_page.h"
#include "pip_page.h"
#include "pop_page.h"
#include "statusreplybuilder.h"

using Replies = QVector<QByteArray>;

namespace {

using Fields = std::initializer_list<std::pair<int, quint8>>;

QByteArray status(Fields fields)
{
    return TestSwitcher::statusReply(fields);
}

// b0 recording and pause, b1 streaming; the stream settings left zero.
QByteArray statusWithTrailer(Fields fields, quint8 b0, quint8 b1)
{
    StatusReplyBuilder builder;
    for (const auto &field : fields)
        builder.setByte(field.first, field.second);
    builder.setTrailer(b0, b1, 0, 0, 0);
    return builder.build();
}

// Hands the reply to the window's full-status reader as the hub does, with
// no event processing around it (the FTB blink does not tick in between).
void apply(EditionWindow *w, const QByteArray &reply)
{
    QVERIFY(QMetaObject::invokeMethod(w, "getDate", Qt::DirectConnection, Q_ARG(QByteArray, reply)));
}

QHash<QString, QWidget *> pagesOf(EditionWindow *w)
{
    return {{"pip", w->pipPage},         {"pop", w->popPage},
            {"luma", w->lumaKeyPage},    {"chroma", w->chromaKeyPage},
            {"pattern", w->patternPage}, {"audio", w->audioPage}};
}

// The window's own widgets (not those of pages parented to it).
QList<QWidget *> ownWidgets(EditionWindow *w)
{
    QList<QWidget *> widgets;
    for (QWidget *child : w->findChildren<QWidget *>()) {
        if (child->window() == w && !child->objectName().isEmpty())
            widgets << child;
    }
    return widgets;
}

// What the window shows: one line per named widget (its sheet, whether it
// can be used, a slider's value) and one per page (open or closed).
QStringList screenOf(EditionWindow *w)
{
    QStringList lines;
    for (QWidget *child : ownWidgets(w)) {
        QStringList line{child->objectName(), child->isEnabled() ? "on" : "off"};
        if (auto *slider = qobject_cast<QAbstractSlider *>(child))
            line << QString::number(slider->value());
        // The form's sheets span lines; the timeline keeps one line each.
        if (!child->styleSheet().isEmpty())
            line << QString(child->styleSheet()).replace('\n', QLatin1String("\\n"));
        lines << line.join(' ');
    }
    const QHash<QString, QWidget *> pages = pagesOf(w);
    for (const QString &name : QStringList{"pip", "pop", "luma", "chroma", "pattern", "audio"})
        lines << QStringLiteral("page %1 %2").arg(name, pages[name]->isVisible() ? "open" : "closed");
    return lines;
}

// The screen at step 0, then per step the lines that changed.
QStringList timelineOf(EditionWindow *w, const Replies &replies)
{
    QStringList timeline{QStringLiteral("step 0")};
    QStringList previous = screenOf(w);
    timeline << previous;
    for (int step = 1; step <= replies.size(); ++step) {
        apply(w, replies[step - 1]);
        const QStringList now = screenOf(w);
        timeline << QStringLiteral("step %1").arg(step);
        for (int i = 0; i < now.size(); ++i) {
            if (now[i] != previous[i])
                timeline << now[i];
        }
        previous = now;
    }
    return timeline;
}

// Counts, per widget, the style changes and the show and close requests it
// gets while installed.
class EventCounter : public QObject
{
public:
    void watch(QWidget *w) { w->installEventFilter(this); }
    int count(QObject *o, QEvent::Type type) const { return counts.value({o, type}); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type t = event->type();
        if (t == QEvent::StyleChange || t == QEvent::Show || t == QEvent::Close)
            ++counts[{watched, t}];
        return QObject::eventFilter(watched, event);
    }

private:
    QHash<QPair<QObject *, int>, int> counts;
};

} // namespace

class TestEditionFaces : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

private slots:
    void cleanup() { fx.closeWindow(); }

    // Every face, fader and page the readers drive, through changes, repeats
    // and values the windows do not know. The recorded timelines lie beside
    // this file; the one of this run is written to grabs/screens/ (after an
    // intended change of what a window shows, it replaces the recorded one).
    void screensOfASequence_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<Replies>("replies");
        const QByteArray wipe4K = status({{18, 3}, {19, 4}, {20, 1}, {29, 4}, {30, 40}, {31, 5},
                                          {32, 20}, {33, 33}, {34, 40}, {38, 40}, {58, 1}, {52, 1}});
        QTest::newRow("kestiv") << "4K"
            << Replies{status({}),
                       status({{18, 1}, {19, 2}, {20, 1}, {29, 1}, {52, 1}, {51, 1}, {56, 0xFF}}),
                       status({{18, 1}, {19, 2}, {20, 1}, {29, 1}, {52, 1}, {51, 1}, {56, 0xFF}}),
                       status({{18, 9}, {19, 9}, {29, 2}, {52, 2}, {41, 1}, {42, 1}, {23, 60}}),
                       status({{18, 9}, {19, 9}, {29, 2}, {52, 2}, {41, 1}, {42, 1}, {23, 60}}),
                       wipe4K,
                       wipe4K,
                       status({{18, 3}, {19, 4}, {29, 4}, {30, 40}, {31, 6}, {34, 41}, {35, 56},
                               {68, 1}, {56, 1}, {110, 1}}),
                       status({{29, 8}, {30, 79}, {38, 79}, {69, 1}, {28, 100}, {110, 3}}),
                       status({{75, 1}, {18, 5}, {19, 10}, {20, 2}, {52, 3}, {51, 2}, {41, 2}}),
                       status({{75, 1}, {42, 1}, {58, 1}}),
                       status({})};
        QTest::newRow("dravon_new") << "Kel"
            << Replies{status({}),
                       status({{18, 2}, {19, 3}, {20, 1}, {29, 1}, {52, 0}, {56, 0xFF}, {42, 1}}),
                       status({{18, 2}, {19, 3}, {20, 1}, {29, 1}, {52, 0}, {56, 0xFF}, {42, 1}}),
                       status({{18, 9}, {19, 4}, {29, 8}, {30, 6}, {56, 1}, {68, 1}, {133, 1}}),
                       status({{18, 9}, {19, 4}, {29, 8}, {30, 6}, {56, 2}, {69, 1}, {133, 2}}),
                       statusWithTrailer({{29, 2}, {69, 1}, {133, 2}, {41, 1}}, 0x02, 0x04),
                       statusWithTrailer({{29, 2}, {69, 1}, {133, 2}, {41, 1}}, 0x12, 0x04),
                       statusWithTrailer({{29, 8}, {30, 5}, {51, 1}, {20, 0}}, 0x10, 0),
                       status({{18, 7}, {19, 0}, {20, 2}, {56, 0}, {52, 2}})};
    }
    void screensOfASequence()
    {
        QFETCH(QString, which);
        QFETCH(Replies, replies);
        EditionWindow *w = fx.openEdition(which);
        const QStringList timeline = timelineOf(w, replies);
        GrabSaver::save(w, QStringLiteral("screens/%1.png").arg(QTest::currentDataTag()));

        const QString name = QStringLiteral("screens/%1.txt").arg(QTest::currentDataTag());
        QFile written(GrabSaver::folder() + '/' + name);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(timeline.join('\n').toUtf8() + '\n');

        QFile recorded(QFINDTESTDATA(name));
        QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(name));
        const QStringList expected = QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(timeline, expected);
    }

    // A reply after another: a face, or any widget of the window and its
    // pages, whose sheet stays is not set again, one that changes is set
    // once; a page is shown only when it was closed and closed only when it
    // was open. A page the user closed opens again while its function stays
    // on.
    void eachFaceOnceWhenItChanges_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("closedByUser");
        QTest::addColumn<QByteArray>("after");
        const QByteArray lit4K = status({{18, 1}, {19, 2}, {20, 1}, {29, 4}, {30, 40}, {34, 40},
                                         {42, 1}, {51, 1}, {52, 2}, {56, 0xFF}, {41, 0}, {110, 1}});
        QTest::newRow("4K unchanged") << "4K" << lit4K << "" << lit4K;
        QTest::newRow("4K all idle, unchanged") << "4K" << status({}) << "" << status({});
        QTest::newRow("4K buses, rate and audio move") << "4K" << lit4K << ""
            << status({{18, 3}, {19, 9}, {20, 0}, {29, 4}, {30, 40}, {34, 40}, {42, 1}, {51, 1},
                       {52, 0}, {56, 0xFF}, {110, 1}});
        QTest::newRow("4K wipe to MIX, PIP to POP") << "4K" << lit4K << ""
            << status({{18, 1}, {19, 2}, {20, 1}, {29, 1}, {58, 1}, {51, 1}, {52, 2}, {56, 0xFF}, {110, 1}});
        QTest::newRow("4K effect numbers change") << "4K" << lit4K << ""
            << status({{18, 1}, {19, 2}, {20, 1}, {29, 4}, {30, 41}, {34, 41}, {31, 6}, {42, 1},
                       {51, 1}, {52, 2}, {56, 0xFF}, {110, 1}});
        QTest::newRow("4K page closed by the user") << "4K" << lit4K << "pip" << lit4K;
        QTest::newRow("4K everything off") << "4K" << lit4K << "" << status({});

        const QByteArray litKel = statusWithTrailer({{18, 2}, {19, 3}, {20, 1}, {29, 8}, {30, 6},
                                                     {42, 1}, {56, 0xFF}, {68, 1}, {133, 1}}, 0x02, 0x04);
        QTest::newRow("Kel unchanged") << "Kel" << litKel << "" << litKel;
        QTest::newRow("Kel F7 luma to chroma, PIP off") << "Kel" << litKel << ""
            << statusWithTrailer({{18, 2}, {19, 3}, {20, 1}, {29, 8}, {30, 6}, {56, 0xFF}, {69, 1},
                                  {133, 2}}, 0x02, 0x04);
        QTest::newRow("Kel recording paused, streaming off") << "Kel" << litKel << ""
            << statusWithTrailer({{18, 2}, {19, 3}, {20, 1}, {29, 8}, {30, 6}, {42, 1}, {56, 0xFF},
                                  {68, 1}, {133, 1}}, 0x12, 0);
        QTest::newRow("Kel page closed by the user") << "Kel" << litKel << "luma" << litKel;
    }
    void eachFaceOnceWhenItChanges()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, before);
        QFETCH(QString, closedByUser);
        QFETCH(QByteArray, after);
        EditionWindow *w = fx.openEdition(which);
        apply(w, before);
        const QHash<QString, QWidget *> pages = pagesOf(w);
        if (!closedByUser.isEmpty())
            pages[closedByUser]->close();

        // The window's widgets and those of every page, the menu page's too.
        QList<QWidget *> widgets = ownWidgets(w);
        const QList<QWidget *> allPages{w->pipPage, w->popPage, w->lumaKeyPage, w->chromaKeyPage,
                                        w->patternPage, w->camPage, w->audioPage, w->mainMenu};
        for (QWidget *page : allPages)
            widgets << page->findChildren<QWidget *>();
        QHash<QWidget *, QString> sheets;
        QHash<QWidget *, bool> open;
        EventCounter counter;
        for (QWidget *child : widgets) {
            sheets.insert(child, child->styleSheet());
            counter.watch(child);
        }
        for (QWidget *page : pages) {
            open.insert(page, page->isVisible());
            counter.watch(page);
        }
        apply(w, after);

        QStringList faults;
        for (auto it = sheets.cbegin(); it != sheets.cend(); ++it) {
            const int expected = it.key()->styleSheet() == it.value() ? 0 : 1;
            const int got = counter.count(it.key(), QEvent::StyleChange);
            if (got != expected)
                faults << QStringLiteral("%1 %2 in %3 restyled %4 times")
                              .arg(it.key()->metaObject()->className(), it.key()->objectName(),
                                   it.key()->window()->objectName())
                              .arg(got);
        }
        for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
            const bool was = open.value(it.value());
            const bool is = it.value()->isVisible();
            const int shows = counter.count(it.value(), QEvent::Show);
            const int closes = counter.count(it.value(), QEvent::Close);
            if (shows != int(!was && is) || closes != int(was && !is))
                faults << QStringLiteral("page %1: open %2 -> %3, shown %4 times, closed %5 times")
                              .arg(it.key()).arg(was).arg(is).arg(shows).arg(closes);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        if (!closedByUser.isEmpty())
            QVERIFY(pages[closedByUser]->isVisible());
    }

    // The menu page swaps the form's sheet for the edition's after its
    // controls were built; opened from the window, the controls wear the
    // edition's fields (Arial 14 px, white text, or the labels' grey where
    // the user cannot change the value), not the plain ones.
    void menuPageTakesTheEditionLook_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("4K") << "4K";
        QTest::newRow("Kel") << "Kel";
    }
    void menuPageTakesTheEditionLook()
    {
        QFETCH(QString, which);
        EditionWindow *w = fx.openEdition(which);
        QTest::mouseClick(fx.find<QPushButton>(QStringLiteral("btnSet")), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(w->mainMenu));
        GrabSaver::save(w->mainMenu, QStringLiteral("screens/menu-%1.png").arg(which));

        QStringList faults;
        const QList<QWidget *> fields{w->mainMenu->findChild<QComboBox *>(QStringLiteral("comboBoxIPA")),
                                      w->mainMenu->findChild<QSpinBox *>(QStringLiteral("spinBox_fanSpeed")),
                                      w->mainMenu->findChild<QLineEdit *>(QStringLiteral("lineIP"))};
        for (QWidget *field : fields) {
            const QFont font = field->font();
            const QColor text = field->palette().color(QPalette::Text);
            const bool fixed = !field->isEnabled() || field->property("readOnly").toBool();
            const QColor look = fixed ? QColor(0x78, 0x78, 0x78) : QColor(Qt::white);
            if (font.family() != QLatin1String("Arial") || font.pixelSize() != 14 || text != look)
                faults << QStringLiteral("%1: %2 %3px %4").arg(field->objectName(), font.family())
                              .arg(font.pixelSize()).arg(text.name());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(TestEditionFaces)
#include "tst_edition_faces.moc"
