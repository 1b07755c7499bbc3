#pragma once
// Writes pictures of widgets where a person can look at them after a test run:
// $KX_BUILD_DIR/grabs/<relativePath> (the temporary folder without the variable).

#include <QImage>
#include <QString>

class QWidget;

class GrabSaver
{
public:
    static QString folder();
    // Creates the sub-folders of relativePath; returns whether the file was written.
    static bool save(const QImage &image, const QString &relativePath);
    static bool save(QWidget *widget, const QString &relativePath);
};
