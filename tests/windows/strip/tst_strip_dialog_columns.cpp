// The strip dialogs' splitter columns are built in the splitter, and the
// centre column's strips in that column: none is moved in from the dialog
// after it was built, which would polish its whole tree a second time under
// its new parent.
#include "belmicui.h"
#include "below_widget.h"
#include "dravonui.h"
#include "middle_widget.h"
#include "plane_right.h"
#include "qslider_left.h"
#include "qslider_right.h"
#include "upper_widget.h"

#include <QSet>
#include <QSplitter>
#include <QtTest>

#include <memory>

namespace {

// Every child that any object gave up while the filter was installed.
class ChildRemovals : public QObject
{
public:
    ChildRemovals() { qApp->installEventFilter(this); }
    ~ChildRemovals() override { qApp->removeEventFilter(this); }
    QSet<QObject *> children;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ChildRemoved)
            children.insert(static_cast<QChildEvent *>(event)->child());
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class tst_strip_dialog_columns : public QObject
{
    Q_OBJECT

private slots:
    void columnsAreBornInTheSplitter_data();
    void columnsAreBornInTheSplitter();
};

void tst_strip_dialog_columns::columnsAreBornInTheSplitter_data()
{
    QTest::addColumn<bool>("dravon");
    QTest::newRow("BelmicUI") << false;
    QTest::newRow("DravonUI") << true;
}

void tst_strip_dialog_columns::columnsAreBornInTheSplitter()
{
    QFETCH(bool, dravon);
    std::unique_ptr<StripDialog> dialog;
    QSet<QObject *> moved;
    {
        ChildRemovals removals;
        dialog.reset(dravon ? static_cast<StripDialog *>(new DravonUI) : new BelmicUI);
        moved = removals.children;
    }
    QSplitter *splitter = dialog->splitter();
    const QList<QWidget *> columns{dialog->faderStrip(), dialog->centreColumn(), dialog->tbarStrip(),
                                   dialog->pipPanel()};
    QCOMPARE(splitter->count(), columns.size());
    for (int i = 0; i < columns.size(); ++i) {
        QCOMPARE(splitter->widget(i), columns[i]);
        QVERIFY2(!moved.contains(columns[i]), qPrintable(QString::number(i)));
    }
    for (QWidget *strip : QList<QWidget *>{dialog->upperStrip(), dialog->middleStrip(), dialog->busStrip()}) {
        QCOMPARE(strip->parentWidget(), dialog->centreColumn());
        QVERIFY2(!moved.contains(strip), strip->metaObject()->className());
    }
}

QTEST_MAIN(tst_strip_dialog_columns)
#include "tst_strip_dialog_columns.moc"
