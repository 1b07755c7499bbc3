#pragma once

#include <QColor>
#include <QImage>
#include <QString>

// How a person sees the pixels of a drawn image on what lies under it.

// The colours a state look names: light, green, red, yellow, dark, grey.
bool hasLook(const QColor &c, const QString &look);
// What a person sees of a pixel laid over its ground.
QColor over(const QColor &pixel, const QColor &ground);
// Pixels that a person tells apart from the ground at a glance.
int pixelsStandingOut(const QImage &image, const QColor &ground);
// An image stands out when at least half an outline's worth of it does.
bool standsOut(const QImage &image, const QColor &ground);
// "n of m pixels stand out", for a failing check to show.
QString standingOutText(const QImage &image, const QColor &ground);
