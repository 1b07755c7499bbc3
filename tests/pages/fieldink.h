#pragma once
// How a page's field shows on the page's dark ground: how many pixels are
// light (white text and arrows, antialiased) and how many are the labels'
// grey, which a field the user cannot change takes.

#include <QImage>

struct FieldInk
{
    int light = 0;
    int grey = 0;

    static FieldInk of(const QImage &image);
};
