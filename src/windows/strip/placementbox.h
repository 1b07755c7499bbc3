#pragma once

#include <QGroupBox>

class Estrin_workdata;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The common part of the Culvar dialog's PIP and POP boxes: the title, the
// seven row labels, the window key, the two position spins, the border width
// spin and the border colour combo. Each box adds its size and border-enable
// controls and connects everything to its own slots.
class PlacementBox : public QGroupBox
{
    Q_OBJECT

protected:
    enum Row { WindowRow, HPosRow, VPosRow, SizeRow, BorderEnableRow, BorderWidthRow, BorderColorRow, RowCount };

    struct Look
    {
        const char *title;
        Row unusableRow;           // its label is drawn grey
        const char *spinPressed;   // background of a pressed spin arrow
        const char *windowButtonSheet;
    };

    PlacementBox(QWidget *parent, Estrin_workdata *link, const Look &look);

    // Puts a box's own control into its row.
    void placeControl(QWidget *control, Row row, int height = 20);
    static QComboBox *makeCombo(QWidget *parent, const char *name, const QStringList &items);

    QLabel *titleLabel = nullptr;
    QLabel *rowLabels[RowCount] = {};
    QPushButton *windowButton = nullptr;
    QSpinBox *hPosSpin = nullptr;
    QSpinBox *vPosSpin = nullptr;
    QSpinBox *borderWidthSpin = nullptr;
    QComboBox *borderColorCombo = nullptr;
    Estrin_workdata *link;

private:
    void buildLayout(const Look &look);
    QSpinBox *makeSpin(const char *name, int minimum, int maximum, int step, const QString &sheet);
};
