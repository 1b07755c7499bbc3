// The program looks for plugins beside itself and nowhere else: a folder
// named when it was built is not searched, whether or not it exists where
// the program runs, so nobody can plant code there for it to load.

#include <QCoreApplication>
#include <QDir>
#include <QScopeGuard>
#include <QTest>

#include "programpluginfolder.h"

class TestProgramPluginFolder : public QObject
{
    Q_OBJECT

private slots:
    void noFolderBesideTheProgramAddsNone()
    {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/plugins");
        QVERIFY2(!QDir(beside).exists(), qPrintable(beside));
        const QStringList before = QCoreApplication::libraryPaths();
        addProgramPluginFolder();
        QCOMPARE(QCoreApplication::libraryPaths(), before);
    }

    void theFolderBesideTheProgramIsAdded()
    {
        QDir programFolder(QCoreApplication::applicationDirPath());
        QVERIFY(programFolder.mkdir(QStringLiteral("plugins")));
        const auto removeIt = qScopeGuard([&] { programFolder.rmdir(QStringLiteral("plugins")); });
        const QStringList before = QCoreApplication::libraryPaths();
        addProgramPluginFolder();
        const QStringList after = QCoreApplication::libraryPaths();
        QCOMPARE(after.size(), before.size() + 1);
        QCOMPARE(QDir(after.first()), QDir(programFolder.filePath(QStringLiteral("plugins"))));
    }
};

QTEST_MAIN(TestProgramPluginFolder)
#include "tst_programpluginfolder.moc"
