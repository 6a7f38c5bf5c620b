#pragma once

#include "mapwin/FreehandTool.h"

// The stationary front: 2 pixels wide, six moves dark blue, then four moves dark red
// (with a red dot where the colour changes), and again. The phase lives in the stroke
// state, so a new stroke goes on where the last one stopped.
class StationaryFrontTool : public FreehandTool
{
public:
    using FreehandTool::FreehandTool;

protected:
    void Segment(float x, float y) override;
};
