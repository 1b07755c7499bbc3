#include "panelpress.h"

#include "deletiondeferral.h"
#include "directfaces.h"
#include "onlyfun.h"

#include <QPointer>
#include <QPushButton>
#include <optional>

QString PanelPress::idleFace()
{
    return DirectFaces::panelIdle();
}

QString PanelPress::redFace()
{
    return DirectFaces::panelRed();
}

void PanelPress::showFace(QPushButton *button, bool red)
{
    button->setStyleSheet(red ? redFace() : idleFace());
}

void PanelPress::press(QPushButton *button, int ms, const std::function<void()> &work)
{
    QPointer<QPushButton> pressed(button);
    button->setStyleSheet(redFace());
    {
        std::optional<DeletionDeferral::Scope> keepHost;
        if (hostDeferral)
            keepHost.emplace(*hostDeferral);
        onlyFun::waitMsec(ms);
    }
    // A panel without a host can still be deleted meanwhile.
    if (!pressed)
        return;
    if (work)
        work();
    button->setStyleSheet(idleFace());
}
