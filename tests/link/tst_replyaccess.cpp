// Replies are decoded once, in the link: outside src/link no code reads a
// reply's bytes by position. The views' bytes by position are private to the
// link, so the compiler refuses them (tst_replyaccess_closed_*). What it
// cannot refuse is a datagram read by hand: a slot's QByteArray parameter
// indexed, cut or sized, or a position of the frame layout used outside the
// link. The sources are scanned for those, with their comments and literals
// blanked out; what counts is listed in ReplyAccessScan. A copy of the
// datagram (a local, a member, a stream) or a constructor's initialiser
// escapes the scan.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

// Comments, string and character literals become blanks, line breaks stay,
// so positions and line numbers are those of the source.
QString blanked(const QString &source)
{
    QString out = source;
    const int n = source.size();
    auto blank = [&](int from, int to) {
        for (int i = from; i < to && i < n; ++i) {
            if (out[i] != QLatin1Char('\n'))
                out[i] = QLatin1Char(' ');
        }
    };
    auto isIdentifier = [&](int i) { return i >= 0 && (source[i].isLetterOrNumber() || source[i] == QLatin1Char('_')); };
    int i = 0;
    while (i < n) {
        const QChar c = source[i];
        const QChar next = i + 1 < n ? source[i + 1] : QChar();
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            const int end = source.indexOf(QLatin1Char('\n'), i);
            const int to = end < 0 ? n : end;
            blank(i, to);
            i = to;
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            const int end = source.indexOf(QLatin1String("*/"), i + 2);
            const int to = end < 0 ? n : end + 2;
            blank(i, to);
            i = to;
        } else if (c == QLatin1Char('R') && next == QLatin1Char('"') && !isIdentifier(i - 1)) {
            // R"delim( ... )delim"
            const int open = source.indexOf(QLatin1Char('('), i + 2);
            const QString close = QLatin1Char(')') + source.mid(i + 2, open - i - 2) + QLatin1Char('"');
            const int end = source.indexOf(close, open);
            const int to = end < 0 ? n : end + close.size();
            blank(i + 1, to);
            i = to;
        } else if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !isIdentifier(i - 1))) {
            int j = i + 1;
            while (j < n && source[j] != c && source[j] != QLatin1Char('\n'))
                j += source[j] == QLatin1Char('\\') ? 2 : 1;
            blank(i, j + 1);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// The position of the brace that closes the one at open; -1 when none does.
int closingBrace(const QString &code, int open)
{
    int depth = 0;
    for (int i = open; i < code.size(); ++i) {
        if (code[i] == QLatin1Char('{'))
            ++depth;
        else if (code[i] == QLatin1Char('}') && --depth == 0)
            return i;
    }
    return -1;
}

class ReplyAccessScan
{
public:
    // The lines (1-based, in order) on which a source reads a reply by
    // position, once for each reading.
    static QList<int> findings(const QString &source)
    {
        const QString code = blanked(source);
        QVector<int> hits;
        auto add = [&](const QRegularExpression &rule, const QString &text, int from, int to) {
            QRegularExpressionMatchIterator it = rule.globalMatch(text.mid(from, to - from));
            while (it.hasNext())
                hits.append(from + int(it.next().capturedStart()));
        };
        // A position in the frame layout.
        static const QRegularExpression framePosition(QStringLiteral(R"(\bCommandFrame\s*::\s*\w*Offset\b)"));
        add(framePosition, code, 0, code.size());
        // A QByteArray parameter of a function or lambda, indexed, cut, sized
        // or read as memory in its body. Passed on whole, or dumped whole
        // (toHex, a range-for), it is not read by position.
        static const QRegularExpression withBody(QStringLiteral(
            R"(\(([^()]*\bQByteArray\b[^()]*)\)\s*(const\s*)?(mutable\s*)?(noexcept\s*)?(override\s*)?(->\s*[\w:<>]+\s*)?\{)"));
        static const QRegularExpression parameter(QStringLiteral(R"(\bQByteArray\s*&{0,2}\s*(\w+))"));
        QRegularExpressionMatchIterator functions = withBody.globalMatch(code);
        while (functions.hasNext()) {
            const QRegularExpressionMatch function = functions.next();
            const int open = int(function.capturedEnd()) - 1;
            const int close = closingBrace(code, open);
            QRegularExpressionMatchIterator names = parameter.globalMatch(function.captured(1));
            while (names.hasNext()) {
                const QString name = names.next().captured(1);
                const QRegularExpression use(QStringLiteral(
                    R"(\b%1\s*(\[|\.\s*(at|mid|left|right|chopped|constData|data|begin|cbegin|end|cend|front|back|)"
                    R"(size|length|count|indexOf|startsWith|endsWith|append|prepend|resize|truncate|chop)\s*\())")
                    .arg(name));
                add(use, code, open, close < 0 ? code.size() : close);
            }
        }
        std::sort(hits.begin(), hits.end());
        QList<int> lines;
        for (const int hit : hits)
            lines.append(int(code.left(hit).count(QLatin1Char('\n'))) + 1);
        return lines;
    }
};

struct Spot
{
    QString file;   // from the repository's top
    int line;       // 1-based
    QString text;   // the line without its indentation
};

// Every reading by position in the sources outside src/link.
QVector<Spot> spotsOutsideTheLink()
{
    const QDir top(QStringLiteral(KX_SOURCE_DIR));
    QVector<Spot> spots;
    QDirIterator it(top.filePath(QStringLiteral("src")), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = top.relativeFilePath(path);
        if (file.startsWith(QLatin1String("src/link/")))
            continue;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(source.readAll());
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (const int line : ReplyAccessScan::findings(text))
            spots.append({file, line, lines.at(line - 1).trimmed()});
    }
    return spots;
}

} // namespace

class TestReplyAccess : public QObject
{
    Q_OBJECT

private slots:
    void scanRules_data();
    void scanRules();
    void noCodeOutsideTheLinkReadsAReplyByPosition();
};

void TestReplyAccess::scanRules_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QList<int>>("lines");

    QTest::newRow("frame position") << "if (code == CommandFrame::CodeOffset) {}" << QList<int>{1};
    QTest::newRow("parameter indexed")
        << "void A::f(QByteArray by)\n{\n    g(by[18]);\n}" << QList<int>{3};
    QTest::newRow("parameter sized")
        << "void A::f(const QByteArray &by) {\n if (by.size() < 22)\n return;\n}" << QList<int>{2};
    QTest::newRow("parameter as memory")
        << "void A::f(const QByteArray &data) const { auto *p = data.constData(); }" << QList<int>{1};
    QTest::newRow("lambda parameter read")
        << "connect(l, &L::s, [this](const QByteArray &data) { show(data.at(2)); });" << QList<int>{1};
    QTest::newRow("read in a nested lambda")
        << "void f(QByteArray by) {\n auto g = [&] { return by.mid(3, 4); };\n}" << QList<int>{2};
    QTest::newRow("two parameters, the second read")
        << "void f(int n, const QByteArray &reply) { g(n, reply.left(4)); }" << QList<int>{1};

    QTest::newRow("decoded by a view")
        << "void A::f(const QByteArray &data) { const StatusFrame s(data); g(s.pgm()); }" << QList<int>{};
    QTest::newRow("passed on whole")
        << "[this](const QByteArray &data) { on_ToShow_HisInfo(data); }" << QList<int>{};
    QTest::newRow("dumped whole")
        << "void A::f(const QByteArray &data) { qDebug() << data.toHex(' '); for (char c : data) g(c); }"
        << QList<int>{};
    QTest::newRow("a local byte array")
        << "void f(const QString &t) { QByteArray name = t.toLatin1(); if (name.size() > 16) return; }"
        << QList<int>{};
    QTest::newRow("a parameter read after its function's end")
        << "void f(QByteArray by) { g(by); }\nvoid h() { x = by[1]; }" << QList<int>{};
    QTest::newRow("a declaration") << "void f(QByteArray by);\nint n = by.size();" << QList<int>{};
    QTest::newRow("in a comment")
        << "void f(QByteArray by) {\n// by[18] is the direction\n/* by.at(2) */ }" << QList<int>{};
    // A brace in a literal would carry the body on into h.
    QTest::newRow("in strings")
        << "void f(QByteArray by) { const char *t = \"by[1]\"; auto r = R\"x(by[2] \" )x\"; char q = '{';\n"
           " g(by[3]); }\nvoid h() { x = by[4]; }"
        << QList<int>{2};
}

void TestReplyAccess::scanRules()
{
    QFETCH(QString, source);
    QFETCH(QList<int>, lines);
    QCOMPARE(ReplyAccessScan::findings(source), lines);
}

void TestReplyAccess::noCodeOutsideTheLinkReadsAReplyByPosition()
{
    QVERIFY2(QDir(QStringLiteral(KX_SOURCE_DIR "/src/windows")).exists(), "the sources were not found");
    QStringList found;
    for (const Spot &spot : spotsOutsideTheLink())
        found.append(QStringLiteral("%1:%2: %3").arg(spot.file).arg(spot.line).arg(spot.text));
    found.removeDuplicates();
    for (const QString &spot : found)
        qWarning().noquote() << "read by position outside the link:" << spot;
    QVERIFY2(found.isEmpty(), "replies read by position outside the link (listed above): decode them there");
}

QTEST_GUILESS_MAIN(TestReplyAccess)
#include "tst_replyaccess.moc"
