#pragma once

#include <QColor>
#include <QString>

// What an image shows and in which state: read from a manifest line's look
// field ("handle", "lamp", "arrow-down", "green", "face red"), or taken from
// its path and label when the line says nothing.
class ImageLook
{
public:
    enum class Kind {
        Face,       // a key: a framed face in its state colour, the label centred
        Background, // a window or page: a plain fill
        Panel,      // a box on a window background: a lighter fill with a rim
        Handle,     // a slider or lever handle: a light cap with a grip line
        Groove,     // a slider track or a separator: a thin track
        Lamp,       // a light or a round pad: a disc, grey when off
        ArrowUp,
        ArrowDown,
        ArrowLeft,
        ArrowRight,
        Logo,       // the program's initials on a badge
    };

    // Words of the look field: at most one kind and one state. An empty field
    // leaves both to the path and the label.
    bool parse(const QString &field);

    Kind kind(bool hasLabel) const;
    // The state colour: the look's own state, else the first path segment
    // that names one; invalid when neither does.
    QColor stateColour(const QString &path) const;

private:
    bool m_hasKind = false;
    Kind m_kind = Kind::Face;
    QString m_state;
};
