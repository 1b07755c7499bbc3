/*
 * Reads image lists line by line into a map keyed by the cleaned path, refusing the first line
 * that is malformed or contradicts an earlier one. Each line passes through the checks for path,
 * size and look before it is stored, so the map holds complete entries only. Failures leave a
 * message with the file and line in the shared error text and travel up as false.
 */
#include "manifest.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>

namespace {
// Large enough for any window background, small enough that a typo cannot
// ask for gigabytes.
constexpr int maxSide = 4096;

bool parseSize(const QString &text, QSize &size)
{
    // At most five digits a side keeps toInt() from overflowing; zero and anything above maxSide,
    // such as 99999, is refused below.
    static const QRegularExpression re(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    const int w = m.captured(1).toInt();
    const int h = m.captured(2).toInt();
    if (w < 1 || h < 1 || w > maxSide || h > maxSide)
        return false;
    size = QSize(w, h);
    return true;
}

bool isBlankOrComment(const QString &line)
{
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(QLatin1Char('#'));
}
} // namespace

// Stops at the first bad line; entries from the lines before it remain in the map.
bool Manifest::addFile(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(fileName, QStringLiteral("cannot be read"));
    QTextStream in(&file);
    in.setCodec("UTF-8");
    int lineNo = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        ++lineNo;
        if (!addLine(line, QStringLiteral("%1:%2").arg(fileName).arg(lineNo)))
            return false;
    }
    return true;
}

bool Manifest::addLine(const QString &rawLine, const QString &origin)
{
    QString line = rawLine;
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    if (isBlankOrComment(line))
        return true;

    const QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() < 2 || fields.size() > 4)
        return fail(origin, QStringLiteral("expected path<TAB>WIDTHxHEIGHT<TAB>label<TAB>look"));

    const QString spelled = fields.at(0);
    // The path is checked as spelled, before treePath() runs: that would turn "/a.png" into
    // "a.png" and hide the leading slash.
    if (!isValidPath(spelled))
        return fail(origin, QStringLiteral("bad image path \"%1\"").arg(spelled));
    ImageEntry entry;
    entry.path = treePath(spelled);
    // value() gives an empty string for a field that was left off.
    entry.label = fields.value(2);
    entry.lookField = fields.value(3);
    entry.origin = origin;
    if (!parseSize(fields.at(1), entry.size))
        return fail(origin, QStringLiteral("bad size \"%1\"").arg(fields.at(1)));
    if (!entry.look.parse(entry.lookField))
        return fail(origin, QStringLiteral("bad look \"%1\"").arg(entry.lookField));

    const auto known = m_entries.constFind(entry.path);
    if (known != m_entries.constEnd()) {
        // Looks are compared as text, so "face red" and "red face" count as different. An exact
        // repeat is accepted and the first entry, with its origin, is kept.
        if (known->size != entry.size || known->label != entry.label || known->lookField != entry.lookField)
            return fail(origin, QStringLiteral("\"%1\" differs from %2").arg(entry.path, known->origin));
        return true;
    }
    m_entries.insert(entry.path, entry);
    return true;
}

// Relative, no "." or ".." segments (nothing may land outside the output
// folder), and a format the painter can write. An empty segment is allowed
// only between two others: a doubled slash, not a leading or trailing one.
bool Manifest::isValidPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1Char('\\')))
        return false;
    const QStringList segments = path.split(QLatin1Char('/'));
    // A leading or trailing slash shows up as an empty first or last segment.
    if (segments.first().isEmpty() || segments.last().isEmpty())
        return false;
    for (const QString &s : segments) {
        if (s == QLatin1String(".") || s == QLatin1String(".."))
            return false;
    }
    // Case matters: "a.PNG" is refused.
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".bmp"));
}

QString Manifest::treePath(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/'));
}

// Returning false lets callers record the message and leave in one statement.
bool Manifest::fail(const QString &origin, const QString &what)
{
    m_error = QStringLiteral("%1: %2").arg(origin, what);
    return false;
}
