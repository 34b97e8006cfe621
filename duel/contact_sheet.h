#pragma once
// Contact sheets of the taunts' pictures: DIR/taunts/mensagens.png (every
// sticker's frames side by side at the tiles' scale) and DIR/taunts/trajes.png
// (the costume stills at the same scale).
#include <string>
#include <vector>

#include "avatar/contact_sheet.h"

namespace velmora {

// Writes the sheets into dir/taunts; the names written, or an error.
std::vector<std::string> write_taunt_sheets(const std::string& dir, const RendererFactory& make,
                                            std::string& error);

}  // namespace velmora
