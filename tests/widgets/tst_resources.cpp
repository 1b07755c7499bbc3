// Links nothing but kx_resources and calls no registration function: the
// image tree must be there from static initialisation on, with every image
// the manifests list and every image the sources name.
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTextStream>
#include <QtTest>

class tst_resources : public QObject
{
    Q_OBJECT

private slots:
    void manifestImagesAreCompiledIn();
    void imagesNamedInSourcesExist();
};

void tst_resources::manifestImagesAreCompiledIn()
{
    QDirIterator manifests(QStringLiteral(KX_MANIFEST_DIR), {QStringLiteral("*.txt")}, QDir::Files);
    int checked = 0;
    while (manifests.hasNext()) {
        QFile file(manifests.next());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd()) {
            const QString line = in.readLine();
            if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
                continue;
            const QStringList fields = line.split(QLatin1Char('\t'));
            const QString path = QStringLiteral(":/images/") + fields.at(0);
            const QStringList size = fields.value(1).split(QLatin1Char('x'));
            QImageReader reader(path);
            QVERIFY2(reader.canRead(), qPrintable(path));
            QCOMPARE(reader.size(), QSize(size.value(0).toInt(), size.value(1).toInt()));
            ++checked;
        }
    }
    QVERIFY2(checked > 0, "no manifest lines found");
}

// Literal resource paths in the code and forms; names composed at run time
// ("%1", "..." + folder + "...") are checked by the code that composes them.
void tst_resources::imagesNamedInSourcesExist()
{
    static const QRegularExpression literal(
        QStringLiteral(":/images/[^\"'\\)<>\\n]*?\\.(png|bmp)"));
    QStringList missing;
    QDirIterator it(QStringLiteral(KX_SOURCE_DIR),
                    {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        auto matches = literal.globalMatch(text);
        while (matches.hasNext()) {
            const QString path = matches.next().captured(0);
            if (path.contains(QLatin1Char('%')) || path.contains(QLatin1String("\"+")))
                continue;
            if (!QFile::exists(path))
                missing << QStringLiteral("%1 (%2)").arg(path, it.filePath());
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
    // The widgets name these; finding them proves the scan reads the tree.
    QVERIFY(QFile::exists(QStringLiteral(":/images/StyleSheet/min.png")));
}

QTEST_GUILESS_MAIN(tst_resources)
#include "tst_resources.moc"
