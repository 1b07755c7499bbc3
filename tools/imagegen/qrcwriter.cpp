/*
 * Streams the XML into a temporary file that replaces the target only on commit, so a failed write
 * leaves the previous collection intact.
 */
#include "qrcwriter.h"

#include "manifest.h"

#include <QSaveFile>
#include <QTextStream>

bool QrcWriter::write(const QString &fileName, const QList<ImageEntry> &entries, QString *error)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *error = QStringLiteral("%1: cannot be written").arg(fileName);
        return false;
    }
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    for (const ImageEntry &entry : entries) {
        // Escaped for both attribute and text: a&b.png is written as images/a&amp;b.png.
        const QString path = (QStringLiteral("images/") + entry.path).toHtmlEscaped();
        out << "  <file alias=\"" << path << "\">" << path << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    // The stream buffers its text, which must reach the file before commit() closes it.
    out.flush();
    if (!file.commit()) {
        *error = QStringLiteral("%1: cannot be written").arg(fileName);
        return false;
    }
    return true;
}
