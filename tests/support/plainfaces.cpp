/*
 * Copies the compiled-in images to a temporary directory with a suffix added to each name, then
 * rewrites style sheets to point at the copies.
 */
#include "plainfaces.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

namespace {
const QString tree = QStringLiteral(":/images/");
const QString plainSuffix = QStringLiteral(".plain");
} // namespace

PlainFaces::PlainFaces()
{
    copied = dir.isValid();
    QDirIterator images(tree, QDir::Files, QDirIterator::Subdirectories);
    while (copied && images.hasNext()) {
        const QString image = images.next();
        // ":/images/a/b.png" becomes "a/b.png.plain" in the directory. Its folder is made first,
        // as QFile::copy() creates none.
        const QString copy = dir.filePath(image.mid(tree.size()) + plainSuffix);
        copied = QDir().mkpath(QFileInfo(copy).path()) && QFile::copy(image, copy);
    }
}

QString PlainFaces::plainSheet(const QString &sheet) const
{
    // The first group is the optional quote, which must also close the url; the second is the path
    // below the tree. Only png and bmp names match.
    static const QRegularExpression url(QStringLiteral(R"(url\((["']?):/images/(.*?\.(?:png|bmp))\1\))"));
    QString plain = sheet;
    return plain.replace(url, QStringLiteral("url(\\1%1/\\2%2\\1)").arg(dir.path(), plainSuffix));
}

void PlainFaces::showPlain(QWidget *root) const
{
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (widget->styleSheet().contains(tree))
            widget->setStyleSheet(plainSheet(widget->styleSheet()));
    }
}
