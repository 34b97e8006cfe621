#pragma once
// Text helpers every screen uses: cutting records, stripping accents, upper-casing.
#include <cstddef>
#include <string>

#include "platform/ds.h"

namespace velmora {

// Cuts `str` at every `token` into a new list of texts. With addPalavra 1 it
// instead appends only the first piece to gLista and returns an empty list.
DsList Split(const std::string& str, const std::string& token, double ignore = 0,
             double addPalavra = 0);
// Accented Portuguese letters become plain capitals; everything else stays.
std::string retiraAcentos(const std::string& str);
// a-z and the accented small letters become capitals; everything else stays.
std::string upperAcentos(const std::string& str);
// A typed or stored name made safe to keep and draw: line breaks ('#' too,
// the drawing's line break) and control characters dropped, cut at max_chars
// characters.
std::string clean_name(const std::string& typed, std::size_t max_chars);
// A seat's name from what was typed: "" when nothing is left once cleaned (no
// answer), the seat's own "Jogador N" when only blanks are left.
std::string seat_name(const std::string& typed, std::size_t max_chars, int seat);

}  // namespace velmora
