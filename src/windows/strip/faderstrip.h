#pragma once

#include <QWidget>

class QLabel;
class QSlider;

// The frame shared by the strip dialogs' side strips: the dark styled
// background and the image-drawn vertical faders with their white captions.
// The variants only lay out their own faders and name their signals.
class FaderStrip : public QWidget
{
    Q_OBJECT

public:
    struct FaderLook
    {
        int indent;       // the style text's own indentation, kept as drawn
        int handleWidth;
        int handleHeight;
        int singleStep;
    };

    explicit FaderStrip(QWidget *parent);

protected:

    QSlider *makeFader(const FaderLook &look, const char *name);
    QLabel *makeCaption(const QString &text);
    static QString faderSheet(const FaderLook &look);
};
