#pragma once
// The PIP marker of the Hollin window, on its 400 x 224 preview frame.

#include "pipmarker.h"

class PIPGro : public PipMarker
{
    Q_OBJECT

public:
    explicit PIPGro(QWidget *parent);

protected:
    void pullInside(int sz) override;
};
