#pragma once
// A settings page built when it is first reached (shown, closed, read or
// driven) rather than with its window: most pages of a session are never
// opened, and building them all made the window slow to open.
//
// The window hands over how to build the page and how to fill it; the fill
// runs once, right after the build, so that the page shows what it would
// have shown had it been built with the window. A holder without a maker
// stands for a page the window does not have: it reads as a null pointer.

#include <QPointer>
#include <QWidget>

#include <functional>

class LazyPageBase
{
public:
    LazyPageBase() = default;
    LazyPageBase(const LazyPageBase &) = delete;
    LazyPageBase &operator=(const LazyPageBase &) = delete;

    // make builds the page, fill runs once right after it.
    void prepare(std::function<QWidget *()> make, std::function<void()> fill);
    bool built() const { return page != nullptr; }
    // The page, built first when it is not yet; nullptr without a maker.
    QWidget *widget() const;
    // Deletes the page if it was built; from then on the holder stands for no
    // page.
    void destroy();

protected:
    ~LazyPageBase();

private:
    std::function<QWidget *()> make;
    std::function<void()> fill;
    mutable QWidget *page = nullptr;
};

template <class Page>
class LazyPage : public LazyPageBase
{
public:
    void prepare(std::function<Page *()> make, std::function<void()> fill)
    {
        LazyPageBase::prepare(
            [this, make] {
                typed = make();
                return typed;
            },
            std::move(fill));
    }
    // Reached where the page's class is only declared, too.
    Page *get() const { return widget() ? typed : nullptr; }
    Page *operator->() const { return get(); }
    operator Page *() const { return get(); }
    template <class Other>
    operator QPointer<Other>() const
    {
        return get();
    }

private:
    Page *typed = nullptr;
};
