#pragma once
// Painting helpers shared by the wheel rooms' sprites.
#include <string>

#include "platform/canvas.h"

namespace velmora {

// Text painted turned by `angle` degrees counter-clockwise, centred on (x, y).
void paint_text_rotated(Canvas& c, double x, double y, const std::string& s, const Label& l,
                        double angle);
// A wheel filling the canvas (the decorative wheels); labels only when it is big enough to read.
void paint_small_wheel(Canvas& c, int face);

}  // namespace velmora
