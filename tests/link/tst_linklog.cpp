// The frame log has a category of its own: quieting it leaves every other
// debug line, and nothing else is needed to get the frames back.

#include "estrin_workdata.h"
#include "logcapture.h"
#include "testswitcher.h"

#include <QLoggingCategory>
#include <QtTest>

class tst_linklog : public QObject
{
    Q_OBJECT

private slots:
    void frameLogIsQuietedAlone();
};

void tst_linklog::frameLogIsQuietedAlone()
{
    const QString cutText = QStringLiteral("点击CUT切换senbuf的数据");
    TestSwitcher board;
    Estrin_workdata link;
    link.setMainTarget(QStringLiteral("127.0.0.2"), 0xA5, 0xFF);
    LogCapture log;

    QLoggingCategory::setFilterRules(QStringLiteral("kx.link.debug=false"));
    link.sendCut();
    qDebug() << "a line of another part";
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(board.waitForFrames(1));
    QVERIFY(!log.contains(cutText));
    QVERIFY(log.contains(QStringLiteral("a line of another part")));

    link.sendCut();
    QVERIFY(log.contains(cutText));
}

QTEST_MAIN(tst_linklog)
#include "tst_linklog.moc"
