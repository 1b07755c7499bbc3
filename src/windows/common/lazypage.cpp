#include "lazypage.h"

void LazyPageBase::prepare(std::function<QWidget *()> makePage, std::function<void()> fillPage)
{
    make = std::move(makePage);
    fill = std::move(fillPage);
}

QWidget *LazyPageBase::widget() const
{
    if (!page && make) {
        // Held before the fill runs, which reaches the page through here.
        page = make();
        if (fill)
            fill();
    }
    return page;
}

void LazyPageBase::destroy()
{
    make = nullptr;
    fill = nullptr;
    delete page;
    page = nullptr;
}

LazyPageBase::~LazyPageBase()
{
    destroy();
}
