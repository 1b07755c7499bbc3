#pragma once

#include <QGroupBox>

#include <cstdint>

class Estrin_workdata;
class QButtonGroup;
class QLabel;
class QPushButton;

// A bus row of the Culvar dialog: six source keys with the bus title between
// two lines below them. The lit key is the source last clicked or handed to
// selectSource; the two buses differ in title, lit colour and a small shift.
class BusBox : public QGroupBox
{
    Q_OBJECT

public:
    uint8_t currentSource() const { return m_source; }
    // Lights source 1..6 (any other value lights none) without a command.
    void selectSource(uint8_t source);

protected:
    struct Look
    {
        const char *title;
        const char *litFolder; // "red" or "green"
        bool litRed;
        int shift;             // pixels upward
    };

    BusBox(QWidget *parent, Estrin_workdata *workdata, const Look &look);

    QButtonGroup *group() const { return buttonGroup; }
    Estrin_workdata *link() const { return workdata; }

private:
    void buildLayout();
    void setSourceHighlight(uint8_t source);
    void setAllIdle();
    // Source lit (1..6; any other value: none), the others idle.
    void setSourceFaces(uint8_t lit);

    Look look;
    QLabel *titleLabel = nullptr;
    QLabel *lineLeft = nullptr;
    QLabel *lineRight = nullptr;
    QPushButton *sourceButtons[6] = {};
    QButtonGroup *buttonGroup = nullptr;
    uint8_t m_source = 0;
    Estrin_workdata *workdata;
};
