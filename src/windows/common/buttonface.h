#pragma once
// A button's two faces: the style sheet it shows idle and the one it shows
// lit. Setting a face replaces the widget's whole style sheet, and only when
// the sheet differs from the one it has (restyle).

#include <QString>
#include <QVector>

class QWidget;

class ButtonFace
{
public:
    ButtonFace() = default;
    // effectGroup 1..10: both sheets hold "%1", which stands for the group's
    // selected effect number in decimal (transitionPattern) when shown. The
    // sheets of every number in the group are written out here, once, as the
    // face is shown on every status.
    ButtonFace(QWidget *widget, const QString &idleSheet, const QString &litSheet,
               int effectGroup = 0);

    void show(bool lit) const;
    QString sheet(bool lit) const;
    QWidget *widget() const { return button; }

private:
    QWidget *button = nullptr;
    QString idleSheet;
    QString litSheet;
    int effectGroup = 0;
    // For an effect group: the sheets of its numbers, from the group's first.
    QVector<QString> idleByNumber;
    QVector<QString> litByNumber;
};
