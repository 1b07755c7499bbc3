// What a status reply and a bus click do to the faces of the windows that own
// their command link (Hollin, Ivrel, BelmicUI, DravonUI; the Culvar dialog's
// click): the screens of a sequence of statuses match the recorded ones sheet
// for sheet, and a reply or a click sets each face at most once and only when
// its sheet changes.

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include <functional>
#include <memory>

#include "belmicui.h"
#include "culvarui.h"
#include "dravonui.h"
#include "estrin_workdata.h"
#include "eventcounter.h"
#include "grabsaver.h"
#include "hollin.h"
#include "ivrel.h"
#include "statusreplybuilder.h"

using Replies = QVector<QByteArray>;

namespace {

using Fields = std::initializer_list<std::pair<int, quint8>>;

// trailer: the Kel dialog's recording, streaming and F8 bytes.
QByteArray status(Fields fields, bool trailer = false)
{
    StatusReplyBuilder builder;
    for (const auto &field : fields)
        builder.setByte(field.first, field.second);
    if (trailer)
        builder.setTrailer(0x08, 0x04, 0x40, 0, 0);
    return builder.build();
}

const QByteArray steady = status({{18, 1}, {19, 2}, {20, 0}, {23, 20}, {26, 80}, {29, 1}, {52, 0}});
const QByteArray moved = status({{18, 3}, {19, 4}, {20, 1}, {23, 80}, {26, 20}, {29, 2}, {42, 1}, {52, 2}});
const QByteArray busy = status({{18, 2}, {19, 3}, {20, 1}, {22, 8}, {23, 40}, {25, 5}, {26, 70}, {29, 4},
                                {30, 4}, {41, 1}, {42, 1}, {46, 0}, {47, 5}, {48, 0xA0}, {49, 3}, {50, 0x2A},
                                {51, 1}, {52, 1}, {53, 11}, {56, 0xFF}},
                               true);
const QByteArray sameInput = status({{18, 2}, {19, 2}, {29, 2}, {52, 7}, {56, 0}});
const QByteArray unknownCodes = status({{18, 5}, {19, 9}, {20, 2}, {29, 9}, {42, 2}, {52, 3}, {53, 99}});

struct Kind
{
    std::function<QWidget *()> make;
    std::function<Estrin_workdata *(QWidget *)> link;
};

template <class W>
Kind kindOf()
{
    return {[] { return new W; }, [](QWidget *w) { return static_cast<W *>(w)->link(); }};
}

Kind kind(const QString &name)
{
    if (name == QLatin1String("hollin"))
        return kindOf<Hollin>();
    if (name == QLatin1String("ivrel"))
        return kindOf<Ivrel>();
    if (name == QLatin1String("belmicui"))
        return kindOf<BelmicUI>();
    if (name == QLatin1String("dravonui"))
        return kindOf<DravonUI>();
    return {[] { return new CulvarUI; }, nullptr};
}

// The window and every widget it holds, its side windows' too, in the order
// they were made, which names a widget where object names repeat or are empty.
QList<QWidget *> widgetsOf(QWidget *w)
{
    return QList<QWidget *>{w} + w->findChildren<QWidget *>();
}

// One line per widget: order, class, name, whether it is usable and shown,
// a value, a text and its sheet.
QStringList screenOf(QWidget *w)
{
    QStringList lines;
    const QList<QWidget *> widgets = widgetsOf(w);
    for (int i = 0; i < widgets.size(); ++i) {
        QWidget *child = widgets[i];
        QStringList line{QString::number(i), QLatin1String(child->metaObject()->className()), child->objectName(),
                         child->isEnabled() ? "on" : "off", child->isVisibleTo(w) ? "shown" : "hidden"};
        if (auto *slider = qobject_cast<QAbstractSlider *>(child))
            line << QString::number(slider->value());
        if (auto *spin = qobject_cast<QSpinBox *>(child))
            line << QString::number(spin->value());
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            line << button->text();
        if (auto *label = qobject_cast<QLabel *>(child))
            line << label->text();
        line << QString(child->styleSheet()).replace('\n', QLatin1String("\\n"));
        lines << line.join(' ');
    }
    return lines;
}

// Sheets of all widgets, then after `act` the widgets whose style changed
// other than once for a new sheet of their own and not at all otherwise. A
// new sheet repolishes the widgets under it too: those are not judged.
QStringList restyleFaults(QWidget *w, const std::function<void()> &act)
{
    const QList<QWidget *> widgets = widgetsOf(w);
    QHash<QWidget *, QString> sheets;
    for (QWidget *child : widgets)
        sheets.insert(child, child->styleSheet());
    EventCounter counter(widgets, QEvent::StyleChange);
    act();
    const auto restyled = [&](QWidget *widget) { return widget->styleSheet() != sheets.value(widget); };
    QStringList faults;
    for (QWidget *child : widgets) {
        bool underRestyled = false;
        for (QWidget *up = child; up != w; up = up->parentWidget())
            underRestyled = underRestyled || restyled(up->parentWidget());
        const int expected = restyled(child) ? 1 : 0;
        const int got = counter.count(child);
        if (!underRestyled && got != expected)
            faults << QStringLiteral("%1 %2: restyled %3 times, expected %4")
                          .arg(QLatin1String(child->metaObject()->className()), child->objectName())
                          .arg(got)
                          .arg(expected);
    }
    return faults;
}

// What `act` and the two turns of the loop after it paint and lay out again,
// as "painted " or "laid out ", then "class name: count".
QStringList paintsAndLayouts(const QList<QWidget *> &widgets, const std::function<void()> &act = [] {})
{
    EventCounter paints(widgets, QEvent::Paint);
    EventCounter layouts(widgets, QEvent::LayoutRequest);
    act();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QStringList found;
    for (const QString &painted : paints.counted())
        found << QLatin1String("painted ") + painted;
    for (const QString &laidOut : layouts.counted())
        found << QLatin1String("laid out ") + laidOut;
    return found;
}

} // namespace

class tst_link_window_faces : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    Estrin_workdata *link = nullptr;

    void open(const QString &which)
    {
        const Kind k = kind(which);
        window.reset(k.make());
        link = k.link ? k.link(window.get()) : nullptr;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // As the link hands a full status over, with no event processing around
    // it (no blink or pulse ticks in between).
    void apply(const QByteArray &reply) { emit link->on_signals_allData(reply); }
    template <class T>
    T *find(const char *name) const
    {
        return window->findChild<T *>(QLatin1String(name));
    }

private slots:
    void cleanup() { window.reset(); }

    // The recorded timelines lie in screens/ beside this file; the one of this run, and a
    // picture of the last screen, are written to grabs/screens/.
    void screensOfASequence_data()
    {
        QTest::addColumn<QString>("which");
        for (const char *which : {"hollin", "ivrel", "belmicui", "dravonui"})
            QTest::newRow(which) << which;
    }
    void screensOfASequence()
    {
        QFETCH(QString, which);
        open(which);
        const Replies replies{status({}), steady, steady,    moved, busy,  busy,
                              sameInput,  moved,  unknownCodes, steady, status({})};
        QStringList previous = screenOf(window.get());
        QStringList timeline = QStringList{QStringLiteral("step 0")} + previous;
        for (int step = 1; step <= replies.size(); ++step) {
            apply(replies[step - 1]);
            const QStringList now = screenOf(window.get());
            timeline << QStringLiteral("step %1").arg(step);
            for (int i = 0; i < now.size(); ++i) {
                if (now[i] != previous.value(i))
                    timeline << now[i];
            }
            previous = now;
        }

        GrabSaver::save(window.get(), QStringLiteral("screens/%1.png").arg(which));
        const QString name = QStringLiteral("screens/%1.txt").arg(which);
        QFile written(GrabSaver::folder() + '/' + name);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(timeline.join('\n').toUtf8() + '\n');
        QFile recorded(QFINDTESTDATA(name));
        QVERIFY2(recorded.open(QIODevice::ReadOnly), qPrintable(name));
        QCOMPARE(timeline, QString::fromUtf8(recorded.readAll()).split('\n', Qt::SkipEmptyParts));
    }

    void eachFaceOnceWhenItChanges_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        for (const char *which : {"hollin", "ivrel", "belmicui", "dravonui"}) {
            const QByteArray name(which);
            QTest::newRow(name + " unchanged") << which << steady << steady;
            QTest::newRow(name + " unchanged, all lit") << which << busy << busy;
            QTest::newRow(name + " unchanged, unknown codes") << which << unknownCodes << unknownCodes;
            QTest::newRow(name + " everything moves") << which << steady << moved;
            QTest::newRow(name + " one input on both buses") << which << busy << sameInput;
        }
    }
    void eachFaceOnceWhenItChanges()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        open(which);
        apply(before);
        const QStringList faults = restyleFaults(window.get(), [&] { apply(after); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Nothing of the window is painted or laid out again for a reply that
    // changes nothing (spin boxes repaint on any setValue and ask for a layout
    // pass on any setRange).
    void unchangedStatusRepaintsNothing_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QByteArray>("reply");
        for (const char *which : {"hollin", "ivrel", "belmicui", "dravonui"}) {
            const QByteArray name(which);
            QTest::newRow(name + " steady") << which << steady;
            QTest::newRow(name + " PIP on, moved") << which << moved;
        }
    }
    void unchangedStatusRepaintsNothing()
    {
        QFETCH(QString, which);
        QFETCH(QByteArray, reply);
        open(which);
        apply(reply);
        const QList<QWidget *> widgets = widgetsOf(window.get());
        // A panel shown by the reply settles in a few turns of the loop, as a
        // layout pass posts the paint it causes for the turn after. It has
        // settled when the turns the check takes, without a reply, lay out
        // and paint nothing. Counted in turns, not time: a busy machine may
        // give a tenth of a second to a single turn.
        for (int turn = 0; turn < 50; ++turn)
            if (paintsAndLayouts(widgets).isEmpty())
                break;
        const QStringList again = paintsAndLayouts(widgets, [&] { apply(reply); });
        QVERIFY2(again.isEmpty(), qPrintable(again.join('\n')));
    }

    // A PGM click restyles the keys it lights and darkens, nothing else.
    void pgmClickRestylesWhatChanges_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("hollin") << "hollin" << "btn_pgm_1" << "btn_pgm_2";
        QTest::newRow("ivrel") << "ivrel" << "tbtn_in1" << "tbtn_in2";
        QTest::newRow("belmicui") << "belmicui" << "btn_pgm_1" << "btn_pgm_2";
        QTest::newRow("dravonui") << "dravonui" << "btn_pgm_1" << "btn_pgm_bar";
        QTest::newRow("culvarui") << "culvarui" << "btnSource1" << "btnSource2";
    }
    void pgmClickRestylesWhatChanges()
    {
        QFETCH(QString, which);
        QFETCH(QString, first);
        QFETCH(QString, second);
        open(which);
        // Culvar has two rows of source keys: the first is PGM's.
        auto *firstKey = find<QAbstractButton>(qPrintable(first));
        auto *secondKey = find<QAbstractButton>(qPrintable(second));
        QVERIFY(firstKey && secondKey);
        QTest::mouseClick(firstKey, Qt::LeftButton);
        const QStringList faults =
            restyleFaults(window.get(), [&] { QTest::mouseClick(secondKey, Qt::LeftButton); });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(tst_link_window_faces)
#include "tst_link_window_faces.moc"
