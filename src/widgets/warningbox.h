#pragma once
// A "Warning" box for a window that is being built: shown once the window
// is up (not from inside its construction), and not at all when the window
// is gone by then.

class QObject;
class QString;

class WarningBox
{
public:
    // An empty text shows nothing.
    static void whenUp(QObject *window, const QString &text);
};
