#pragma once
// The frame every settings page shares: a frameless dialog-type window with
// the page background, a draggable title strip and one of two row families
// (laid out in a grid, or placed at fixed geometries).

#include <QStringList>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QSpinBox;
class myLable;
class onlyFun;

class SettingsPage : public QWidget
{
protected:
    SettingsPage(QWidget *parent, onlyFun *fun, const QString &windowTitle,
                 const QString &objectName);

    // One row of a laid-out page: label in column 0, input in column 1.
    struct GridRow {
        QLabel *label;
        QWidget *input;
        bool fixedSize = true;
    };

    myLable *makeTitleStrip(const QString &text, const QString &style);
    QLabel *makeLabel(const QString &text, const QString &style);
    QSpinBox *makeSpin(int minimum, int maximum, int step, int value, const QString &style);
    QComboBox *makeCombo(const QStringList &items, int current, const QString &style);

    // Laid-out family: fixed sizes, grid in a vertical box, list-view popups;
    // a spin or combo box that the page disables dims as the menu page's do.
    void layOut(myLable *strip, const QVector<GridRow> &rows);

    // Placed family: title strip at the top, row n at y = 55 + 40 n.
    static void placeTitle(myLable *strip);
    static void placeRow(int row, QLabel *label, QWidget *input, int labelHeight,
                         int inputHeight);

    onlyFun *const fun;

private:
    static void dimWhenDisabled(QWidget *input);
};
