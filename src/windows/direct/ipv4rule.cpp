/*
 * Checks, limits and converts typed IPv4 text with one shared pattern, so validator and byte
 * conversion follow the same rule.
 */
#include "ipv4rule.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStringList>

namespace {
const QRegularExpression &addressPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(((2[0-4]\d|25[0-5]|[01]?\d\d?)\.){3}(2[0-4]\d|25[0-5]|[01]?\d\d?))"));
    return pattern;
}
} // namespace

bool Ipv4Rule::isComplete(const QString &text)
{
    // Anchoring makes the whole text match, so an address with trailing characters fails.
    static const QRegularExpression whole(
        QRegularExpression::anchoredPattern(addressPattern().pattern()));
    return whole.match(text).hasMatch();
}

QByteArray Ipv4Rule::bytes(const QString &text)
{
    QByteArray address;
    if (!isComplete(text))
        return address;
    // The check limits each part to 255, so it fits one byte.
    for (const QString &part : text.split(QLatin1Char('.')))
        address.append(char(part.toInt()));
    return address;
}

QValidator *Ipv4Rule::validator(QObject *parent)
{
    return new QRegularExpressionValidator(addressPattern(), parent);
}
