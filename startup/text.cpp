/*
 * Cuts, converts and cleans UTF-8 text. The letter and name helpers decode to code points, map or
 * drop them one at a time and encode the result, so an accented letter is handled as one
 * character. seat_name builds on clean_name and adds the fallback for blank names. Apart from
 * Split with addPalavra 1, which appends to the shared gLista, the functions change nothing
 * outside their result.
 */
#include "startup/text.h"

#include "platform/utf8.h"
#include "startup/globals.h"

namespace velmora {

DsList Split(const std::string& str, const std::string& token, double, double addPalavra) {
  DsList out;
  if (addPalavra == 1) {
    // With an empty or absent token the whole text is appended. "gato|Animal|3" cut at "|" appends
    // "gato"; earlier entries of gLista stay.
    std::size_t p = token.empty() ? std::string::npos : str.find(token);
    G().gLista.add(p == std::string::npos ? str : str.substr(0, p));
    return out;
  }
  // An empty token would be found at every start without moving it on, so the loop below would
  // never end.
  if (token.empty()) {
    if (!str.empty()) out.add(str);
    return out;
  }
  std::size_t start = 0;
  // Empty pieces between tokens are kept, but a token at the very end adds none: "a||b|" gives
  // "a", "" and "b".
  while (start < str.size()) {
    std::size_t p = str.find(token, start);
    if (p == std::string::npos) {
      out.add(str.substr(start));
      break;
    }
    out.add(str.substr(start, p - start));
    start = p + token.size();
  }
  return out;
}

std::string retiraAcentos(const std::string& str) {
  std::string o;
  // Plain small letters pass through while accented ones turn into capitals, so "maçã" becomes
  // "maCA".
  for (char32_t c : utf8_decode(str)) {
    switch (c) {
      case U'Á':
      case U'á':
      case U'À':
      case U'à':
      case U'Ã':
      case U'ã':
      case U'Â':
      case U'â':
        o += 'A';
        break;
      case U'É':
      case U'é':
      case U'Ê':
      case U'ê':
        o += 'E';
        break;
      case U'Í':
      case U'í':
        o += 'I';
        break;
      case U'Ó':
      case U'ó':
      case U'Ô':
      case U'ô':
      case U'Õ':
      case U'õ':
        o += 'O';
        break;
      case U'Ú':
      case U'ú':
        o += 'U';
        break;
      case U'Ç':
      case U'ç':
        o += 'C';
        break;
      default:
        o += utf8_encode(c);
    }
  }
  return o;
}

std::string upperAcentos(const std::string& str) {
  std::string o;
  for (char32_t c : utf8_decode(str)) {
    // In ASCII each capital lies 32 below its small letter. The accented letters are mapped one by
    // one in the switch.
    if (c >= U'a' && c <= U'z') c = c - 32;
    switch (c) {
      case U'á':
        c = U'Á';
        break;
      case U'à':
        c = U'À';
        break;
      case U'ã':
        c = U'Ã';
        break;
      case U'â':
        c = U'Â';
        break;
      case U'é':
        c = U'É';
        break;
      case U'ê':
        c = U'Ê';
        break;
      case U'í':
        c = U'Í';
        break;
      case U'ó':
        c = U'Ó';
        break;
      case U'ô':
        c = U'Ô';
        break;
      case U'õ':
        c = U'Õ';
        break;
      case U'ú':
        c = U'Ú';
        break;
      case U'ç':
        c = U'Ç';
        break;
      default:
        break;
    }
    o += utf8_encode(c);
  }
  return o;
}

std::string clean_name(const std::string& typed, std::size_t max_chars) {
  std::vector<char32_t> out;
  for (char32_t c : utf8_decode(typed)) {
    // The limit counts kept characters only: "A#B" with a limit of 2 gives "AB".
    if (out.size() >= max_chars) break;
    bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    bool line_break = c == U'#' || c == 0x2028 || c == 0x2029 || c == 0x85;
    // The replacement character, the byte order mark and surrogates, which valid UTF-8 cannot
    // hold.
    bool junk = c == 0xFFFD || c == 0xFEFF || (c >= 0xD800 && c <= 0xDFFF);
    if (control || line_break || junk) continue;
    out.push_back(c);
  }
  return utf8_encode(out);
}

std::string seat_name(const std::string& typed, std::size_t max_chars, int seat) {
  std::string name = clean_name(typed, max_chars);
  for (char32_t c : utf8_decode(name)) {
    // Includes the no-break and zero-width spaces, since a name made only of those would look
    // empty. One visible character is enough to return the name unchanged, leading blanks
    // included.
    bool blank = c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) ||
                 c == 0x202F || c == 0x205F || c == 0x3000;
    if (!blank) return name;
  }
  return name.empty() ? name : "Jogador " + std::to_string(seat);
}

}  // namespace velmora
