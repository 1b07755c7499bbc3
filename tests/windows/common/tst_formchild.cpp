// A window table naming a widget its form lacks stops a debug build and says
// which name; a name the form has resolves to its widget.

#include "formchild.h"

#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QWidget>

namespace {
const char *const probeVariable = "KX_FORMCHILD_PROBE";
}

class tst_formchild : public QObject
{
    Q_OBJECT

private slots:
    void namedWidgetResolves();
    void missingNameStopsDebugBuild();
};

void tst_formchild::namedWidgetResolves()
{
    QWidget form;
    auto *key = new QPushButton(&form);
    key->setObjectName(QStringLiteral("btn_cut"));
    QCOMPARE(formChild<QAbstractButton>(&form, QStringLiteral("btn_cut")), key);
}

void tst_formchild::missingNameStopsDebugBuild()
{
    if (qEnvironmentVariableIsSet(probeVariable)) {
        // The child run: a slider table row naming a push button.
        QWidget form;
        new QPushButton(&form);
        form.findChild<QPushButton *>()->setObjectName(QStringLiteral("btn_cut"));
        formChild<QSlider>(&form, QStringLiteral("btn_cut"));
        return;
    }
#ifdef NDEBUG
    QSKIP("release builds go on without the widget");
#endif
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QLatin1String(probeVariable), QStringLiteral("1"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("missingNameStopsDebugBuild")});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromUtf8(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("QWidget: the form has no widget \"btn_cut\"")),
             qPrintable(output));
}

QTEST_MAIN(tst_formchild)
#include "tst_formchild.moc"
