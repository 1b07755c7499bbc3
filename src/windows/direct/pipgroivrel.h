#pragma once
// The PIP marker of the Ivrel window, on its 617 x 347 preview area.

#include "pipmarker.h"

class PIPGroIvrel : public PipMarker
{
    Q_OBJECT

public:
    explicit PIPGroIvrel(QWidget *parent);

protected:
    void pullInside(int sz) override;
    void logDragStep(int x, int y) override;
};
