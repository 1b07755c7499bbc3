#pragma once

#include <QColor>
#include <QImage>

struct ImageEntry;

// Draws one image of the tree: a face in the state colour of its folder with
// the label centred, or a plain dark shape when there is no label.
class FacePainter
{
public:
    QImage paint(const ImageEntry &entry) const;

    // The fill for a path: the first segment naming a state decides.
    static QColor fillFor(const QString &path, bool hasLabel);

private:
    static QImage frame(const QSize &size, const QColor &fill);
    void drawLabel(QImage &image, const QString &label) const;
};
