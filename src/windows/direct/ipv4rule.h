#pragma once
// The IPv4 text rule of the address fields: four decimal numbers 0..255
// separated by dots, nothing before or after. The validator lets a field hold
// what can still become such a text while it is typed; only a complete text
// is turned into address bytes.

#include <QByteArray>
#include <QString>

class QObject;
class QValidator;

class Ipv4Rule
{
public:
    static bool isComplete(const QString &text);
    // The four address bytes in text order; empty unless the text is complete.
    static QByteArray bytes(const QString &text);
    static QValidator *validator(QObject *parent);
};
