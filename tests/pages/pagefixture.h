#pragma once
// The rig and the page under test, made anew for every test function: a
// page test derives from it beside QObject, opens it in init and closes it
// in cleanup.

#include "pagerig.h"

#include <memory>

template <typename Page>
class PageFixture
{
protected:
    // The rig, with nothing received yet.
    bool openRig()
    {
        rig = std::make_unique<PageRig>();
        if (!rig->isReady())
            return false;
        rig->forget();
        return true;
    }
    // The rig and the page, shown; the page's own constructor arguments
    // (a keyer page's name) follow.
    template <typename... Extra>
    bool openPage(Extra... extra)
    {
        if (!openRig())
            return false;
        page = rig->showPage<Page>(extra...);
        return page != nullptr;
    }
    // The page first: it holds the rig's hub.
    void close()
    {
        page.reset();
        rig.reset();
    }

    std::unique_ptr<PageRig> rig;
    std::unique_ptr<Page> page;
};
