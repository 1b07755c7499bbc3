/*
 * Draws six numbered source keys and keeps the number last selected. The constructor copies the
 * Look before building, since title, lit colour and offset come from it. selectSource passes
 * through setSourceHighlight, which restyles all keys and stores the number for currentSource().
 * No click is connected here; group() and link() give subclasses the keys and the command link.
 */
#include "busbox.h"

#include "stripface.h"

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>

namespace {
// Must match the size of sourceButtons in the header, which the loops index with n - 1.
constexpr int sourceCount = 6;
} // namespace

BusBox::BusBox(QWidget *parent, Estrin_workdata *workdata, const Look &look)
    : QGroupBox(parent)
    , look(look)
    , workdata(workdata)
{
    buildLayout();
}

void BusBox::buildLayout()
{
    titleLabel = new QLabel(tr(look.title), this);
    lineLeft = new QLabel(this);
    lineRight = new QLabel(this);
    buttonGroup = new QButtonGroup(this);
    for (int n = 1; n <= sourceCount; ++n) {
        sourceButtons[n - 1] = new QPushButton(this);
        sourceButtons[n - 1]->setObjectName(QStringLiteral("btnSource%1").arg(n));
    }

    titleLabel->setAlignment(Qt::AlignCenter);
    titleLabel->setStyleSheet(QStringLiteral("font-size:14pt;font-weight:600; color:rgb(200,200,200)"));
    lineLeft->setStyleSheet(QStringLiteral("background-color:rgb(200, 200, 200);"));
    lineRight->setStyleSheet(QStringLiteral("background-color:rgb(200, 200, 200);"));
    setStyleSheet(QStringLiteral("QGroupBox{border:0px;}"));
    setAllIdle();

    // With a shift of 5 the keys start at 15, the title at 85 and the lines at 95, so the row
    // moves as one.
    const int top = 20 - look.shift;
    for (int n = 1; n <= sourceCount; ++n) {
        QPushButton *button = sourceButtons[n - 1];
        buttonGroup->addButton(button, n);
        button->setGeometry(20 + 100 * (n - 1), top, 55, 55);
    }
    titleLabel->setGeometry(272, 90 - look.shift, 56, 20);
    lineLeft->setGeometry(15, 100 - look.shift, 250, 5);
    lineRight->setGeometry(335, 100 - look.shift, 250, 5);
}

void BusBox::setAllIdle()
{
    setSourceFaces(0);
}

// Each key gets its final face once: the lit one, or idle.
void BusBox::setSourceFaces(uint8_t lit)
{
    for (int n = 1; n <= sourceCount; ++n) {
        if (n == lit)
            StripFace::show(sourceButtons[n - 1], QStringLiteral("%1/%2.bmp").arg(QLatin1String(look.litFolder)).arg(n),
                            look.litRed ? StripFace::Base::Red : StripFace::Base::Green, StripFace::Backing::Bare);
        else
            StripFace::show(sourceButtons[n - 1], QStringLiteral("white/%1.bmp").arg(n), StripFace::Base::Grey,
                            StripFace::Backing::Bare);
    }
}

void BusBox::setSourceHighlight(uint8_t source)
{
    setSourceFaces(source);
    // Stored unchecked: 7 lights no key, yet currentSource() then returns 7.
    m_source = source;
}

void BusBox::selectSource(uint8_t source)
{
    setSourceHighlight(source);
}
