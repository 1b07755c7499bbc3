#pragma once
// A strip of either kind, plain or the Dravon one, on a link aimed at the
// test switcher: made anew for every test function, the strip deleted
// before its link.

#include "linkbench.h"

#include <QTest>
#include <functional>
#include <memory>

template <typename Strip, typename DravonStrip>
class StripFixture : protected LinkBench
{
protected:
    // The strip, shown; a test's init has opened the link. built() sees it
    // before any event is handled.
    void open(bool dravon, const std::function<void(Strip *)> &built = {})
    {
        if (dravon)
            strip = std::make_unique<DravonStrip>(nullptr, link);
        else
            strip = std::make_unique<Strip>(nullptr, link);
        if (built)
            built(strip.get());
        strip->show();
        QVERIFY(QTest::qWaitForWindowExposed(strip.get()));
    }
    void close()
    {
        strip.reset();
        closeLink();
    }

    std::unique_ptr<Strip> strip;
};
