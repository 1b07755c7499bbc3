#pragma once
// Opens a Hollin window aimed at a test switcher on 127.0.0.2:7000 and reads
// back what really left the window's socket.

#include "directfaces.h"
#include "hollin.h"
#include "testswitcher.h"

#include <QPointer>
#include <QStringList>

class QPushButton;

// The window's faces, as the tests compare them.
namespace HollinFaces {
inline const QString dark = DirectFaces::dark(DirectFaces::Text::White);
inline const QString redText = DirectFaces::dark(DirectFaces::Text::Red);
inline const QString greenText = DirectFaces::dark(DirectFaces::Text::Green);
inline const QString silver = DirectFaces::gradient(DirectFaces::Gradient::Silver);
inline const QString red = DirectFaces::gradient(DirectFaces::Gradient::Red);
inline const QString grey = DirectFaces::gradient(DirectFaces::Gradient::Grey);
} // namespace HollinFaces

class HollinFixture
{
public:
    HollinFixture();
    ~HollinFixture();

    // A new window, shown, its opening full-state request received and
    // forgotten. With a status the switcher answers that request with it.
    Hollin *open(const QByteArray &status = {});
    void close();

    template <class T>
    T *find(const QString &objectName) const
    {
        return window->findChild<T *>(objectName);
    }
    QPushButton *button(const QString &objectName) const;
    QString face(const QString &objectName) const;
    QString text(const QString &objectName) const;

    // A reply from the switcher to the window's link; returns once the link
    // has taken it.
    void reply(const QByteArray &datagram);

    // Code and parameters of every frame the switcher got, "B9 02".
    QStringList commands() const;
    // Until `count` frames arrived and then all the window sent so far (by
    // a marker), so that one too many shows in commands().
    bool waitForCommands(int count);
    // Whether nothing arrived since the last clear (by a marker).
    bool nothingSent();
    void clear() { switcher.clear(); }
    // Waits for the count frames already on their way, then clears.
    void clearAfter(int count);

    TestSwitcher switcher;
    QPointer<Hollin> window;
};
