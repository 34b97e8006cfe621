#pragma once
// Contact sheets of the avatar's art: PNG files a person reviews, one per
// sheet, named after what it shows. Needs the game's sprites registered and a
// software renderer; no display and no save file.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

class Renderer;
using RendererFactory = std::function<std::unique_ptr<Renderer>(int w, int h)>;

// Writes the sheets into `dir` (created when missing); the names written, or
// an error in `error` and an empty list.
std::vector<std::string> write_contact_sheets(const std::string& dir, const RendererFactory& make,
                                              std::string& error);

// Fills the palettes and the catalogue lists from the built-in seeds, as a
// fresh save file would hold them.
void load_avatar_seed_tables();

}  // namespace velmora
