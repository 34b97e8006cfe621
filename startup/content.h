#pragma once
// Text tables under content/, compiled into the binary.
#include <string_view>

namespace velmora {
// The file's bytes by its path below content/ ("wordbank/temas.tsv"); empty when unknown.
std::string_view content_file(std::string_view name);
}  // namespace velmora
