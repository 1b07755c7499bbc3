/*
 * Makes the parts from which a side strip is assembled: vertical faders running from 0 to 127 and
 * white captions. Both are created as children of the strip, but placing them and connecting their
 * signals is left to the caller.
 */
#include "faderstrip.h"

#include <QLabel>
#include <QSlider>

FaderStrip::FaderStrip(QWidget *parent)
    : QWidget(parent)
{
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("QWidget{background-color:rgb(58,58,58);};"));
}

// Properties are indented by the full amount and braces by two less, so an indent of 8 puts 6
// spaces before each brace.
QString FaderStrip::faderSheet(const FaderLook &look)
{
    const QString inner(look.indent, QLatin1Char(' '));
    const QString outer(look.indent - 2, QLatin1Char(' '));
    return QStringLiteral("QSlider::groove:vertical {") + inner + QStringLiteral("border: 0px solid ;") + inner
        + QStringLiteral("border-image: url(:/images/StyleSheet/vsliderbg.png);") + outer + QStringLiteral("}")
        + outer + QStringLiteral("QSlider::handle:vertical {") + inner
        + QStringLiteral("border-image: url(:/images/StyleSheet/vslider.png);") + inner
        + QStringLiteral("width: %1;").arg(look.handleWidth) + inner
        + QStringLiteral("height: %1px;").arg(look.handleHeight) + outer + QStringLiteral("}");
}

QSlider *FaderStrip::makeFader(const FaderLook &look, const char *name)
{
    auto *fader = new QSlider(Qt::Vertical, this);
    fader->setObjectName(QLatin1String(name));
    fader->setRange(0, 127);
    fader->setSingleStep(look.singleStep);
    fader->setStyleSheet(faderSheet(look));
    return fader;
}

QLabel *FaderStrip::makeCaption(const QString &text)
{
    auto *caption = new QLabel(text, this);
    caption->setStyleSheet(QStringLiteral("font-size:18px;font-weight:bold; color:rgb(255,255,255);"));
    return caption;
}
