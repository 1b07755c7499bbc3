// The edition windows build a settings page only when it is first reached:
// status replies build none, and a page built later (opened by the device's
// status or by its key, or only looked at) shows what the device reported
// before it existed, and sends nothing back while it takes those values.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include "editionfixture.h"
#include "onlyfun.h"
#include "programwide.h"
#include "statusreplybuilder.h"

using Bytes = QVector<QPair<int, int>>;

namespace {

QByteArray status(const Bytes &bytes)
{
    StatusReplyBuilder builder;
    for (const auto &b : bytes)
        builder.setByte(b.first, quint8(b.second));
    return builder.build();
}

// Goes through all widgets of the application, hidden ones included, so a page that was built but
// not shown still counts. Classes derived from the named one count too.
int pagesOfClass(const QString &className)
{
    int count = 0;
    for (QWidget *widget : QApplication::allWidgets())
        count += widget->inherits(qPrintable(className)) ? 1 : 0;
    return count;
}

// The code byte of each frame, hex as the fixture gives them.
QList<int> codesOf(const QStringList &frames)
{
    QList<int> codes;
    // A frame with fewer than 17 parts gives an empty string here, which converts to 0 and so
    // cannot pass for the audio page's code.
    for (const QString &frame : frames)
        codes << frame.split(QLatin1Char(' ')).value(16).toInt(nullptr, 16);
    return codes;
}

const int audioPageCode = 0xDE;

} // namespace

class TestEditionPages : public QObject
{
    Q_OBJECT

private:
    EditionFixture fx;

    QWidget *page(const QString &name) const
    {
        EditionWindow *w = fx.edition();
        const QHash<QString, QWidget *> pages{{"pip", w->pipPage},         {"luma", w->lumaKeyPage},
                                              {"chroma", w->chromaKeyPage}, {"pattern", w->patternPage},
                                              {"cam", w->camPage},          {"audio", w->audioPage}};
        return pages.value(name);
    }

    void apply(const QByteArray &reply)
    {
        // wait() runs the event loop for up to two seconds and counts only signals that arrive
        // during it, so the reply has to be handled from that loop, not inside fx.reply(). A
        // failed QVERIFY leaves only this helper; the calling test goes on.
        QSignalSpy applied(fx.edition()->hub, &onlyFun::getDateSignals);
        fx.reply(reply);
        QVERIFY(applied.wait(2000));
    }

    // "<spin|combo|text> <index among the page's boxes of that kind> <value>"
    static QString failedCheck(QWidget *page, const QString &check)
    {
        // Values are compared as text and must hold no space, since only the third part is read.
        // The index must exist on the page, because value() gives null past the end. For "text",
        // the line edits inside spin boxes count as well.
        const QStringList p = check.split(QLatin1Char(' '));
        const int index = p[1].toInt();
        QString actual;
        if (p[0] == QLatin1String("spin"))
            actual = QString::number(page->findChildren<QSpinBox *>().value(index)->value());
        else if (p[0] == QLatin1String("combo"))
            actual = QString::number(page->findChildren<QComboBox *>().value(index)->currentIndex());
        else
            actual = page->findChildren<QLineEdit *>().value(index)->text();
        return actual == p[2] ? QString() : QStringLiteral("%1: got %2").arg(check, actual);
    }

private slots:
    // Qt Test calls this after each data row, so that the pages of one row are not counted in the
    // next.
    void cleanup() { fx.closeWindow(); }

    void builtWhenFirstReached_data()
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

        // Bytes 47 and 48 are the high and low half of one number: 0x04 * 256 + 0xB0 = 1200,
        // expected in the first spin box. Bytes 49 and 50 give 100 the same way.
        const Bytes pip{{43, 1}, {44, 2}, {45, 5}, {46, 0}, {47, 0x04}, {48, 0xB0}, {49, 0}, {50, 100}};
        const QStringList pipShown{"spin 0 1200", "spin 1 100", "spin 2 5", "combo 0 0", "combo 1 1",
                                   "combo 2 2"};
        QTest::newRow("4K PIP page by its status")
            << "4K" << "pip" << "PIP_PAGE" << status(pip) << "status" << "42" << pipShown;
        QTest::newRow("Kel PIP page by its status")
            << "Kel" << "pip" << "PIP_PAGE" << status(pip) << "status" << "42" << pipShown;
        QTest::newRow("4K luma key page by its status")
            << "4K" << "luma" << "KEY_PAGE" << status({{71, 1}, {72, 20}}) << "status" << "68"
            << QStringList{"spin 0 20"};
        // The spin boxes must show 9 and -18, neither of which is among the reported 3, 2 and 0,
        // so this row also covers the page's conversion.
        QTest::newRow("4K audio page by F3")
            << "4K" << "audio" << "AUDIO_PAGE" << status({{107, 3}, {108, 2}, {109, 0}}) << "key"
            << "btn_F3" << QStringList{"spin 0 9", "spin 1 -18", "combo 0 2"};
        QTest::newRow("4K camera page looked at")
            << "4K" << "cam" << "CAM_PAGE" << status({{89, 7}, {90, 10}, {91, 2}, {95, 64}}) << "look"
            << "" << QStringList{"text 0 7", "combo 0 10", "combo 1 2", "spin 0 64"};
        QTest::newRow("4K pattern page looked at")
            << "4K" << "pattern" << "PATTERN_PAGE" << status({{76, 3}, {82, 0x01}, {83, 0x2C}}) << "look"
            << "" << QStringList{"spin 0 3", "spin 3 300"};
        // Here byte 73 carries the 20 that the luma row puts in byte 72.
        QTest::newRow("Kel chroma key page looked at")
            << "Kel" << "chroma" << "KEY_PAGE" << status({{71, 1}, {73, 20}}) << "look" << ""
            << QStringList{"combo 0 1", "spin 0 20"};
    }

    void builtWhenFirstReached()
    {
        QFETCH(QString, which);
        QFETCH(QString, pageName);
        QFETCH(QString, pageClass);
        QFETCH(QByteArray, earlier);
        QFETCH(QString, how);
        QFETCH(QString, opener);
        QFETCH(QStringList, checks);

        fx.openEdition(which);
        // The middle reply sets none of the row's bytes, so the last one differs from its
        // predecessor and the page must show the newest report. None of the three may build the
        // page.
        apply(earlier);
        apply(status({}));
        apply(earlier);
        QCOMPARE(pagesOfClass(pageClass), 0);

        if (how == QLatin1String("status")) {
            QByteArray opening = earlier;
            const int flag = opener.toInt();
            // The first 18 and the last three bytes are left to the builder. The flag is set after
            // the copy, which would otherwise overwrite it with the earlier value.
            StatusReplyBuilder builder(opening.size());
            for (int i = 18; i < opening.size() - 3; ++i)
                builder.setByte(i, quint8(opening[i]));
            builder.setByte(flag, 1);
            apply(builder.build());
        } else if (how == QLatin1String("key")) {
            QTest::mouseClick(fx.find<QPushButton>(opener), Qt::LeftButton);
        }
        // In a "look" row this call is the only step between the count of 0 and the count of 1, so
        // it has to come before the second count.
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
        QTest::qWait(300);
        // The wait above keeps the event loop running, so a frame sent late still arrives before
        // its absence is checked.
        QVERIFY(!codesOf(fx.receivedFrames()).contains(audioPageCode));
        // A key row is left out because its click may send a command.
        if (how != QLatin1String("key"))
            QCOMPARE(fx.receivedFrames(), QStringList());
        QCOMPARE(sendSuppressed, 0);
    }
};

// Creates the QApplication that widgets need. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(TestEditionPages)
#include "tst_edition_pages.moc"
