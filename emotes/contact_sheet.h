#pragma once
// Contact sheets of the body emotes: DIR/emotes/<nome>.png for every
// registered emote, its frames side by side as the parts draw them.
#include <string>
#include <vector>

#include "avatar/contact_sheet.h"

namespace velmora {

// Writes one sheet per emote into dir/emotes; the names written, or an error.
std::vector<std::string> write_emote_sheets(const std::string& dir, const RendererFactory& make,
                                            std::string& error);

}  // namespace velmora
