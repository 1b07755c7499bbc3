#pragma once
// The compiled-in faces as Qt shows them by itself: a copy of the image tree
// under file names whose suffix no icon engine of the program takes, so a
// sheet aimed at the copy is drawn by Qt's own pixmap engine. For comparing
// what the program draws with what Qt would.

#include <QString>
#include <QTemporaryDir>

class QWidget;

class PlainFaces
{
public:
    PlainFaces();

    bool isValid() const { return copied; }
    // The sheet with every ":/images/" url aimed at the copy.
    QString plainSheet(const QString &sheet) const;
    // Gives the widget and each widget below it that has a face its plain sheet.
    void showPlain(QWidget *root) const;

private:
    QTemporaryDir dir;
    bool copied = false;
};
