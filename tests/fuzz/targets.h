#pragma once
// Fuzz targets: each takes one input and aborts when a property of the code
// under test fails. tests/fuzz/libfuzzer/ feeds them from libFuzzer
// (scripts/fuzz); fuzz_test.cpp feeds them a seeded random stream in ./test.
#include <cstddef>
#include <cstdint>
#include <string>

namespace velmora::fuzz {

// The INI store: the input is a file on disk and the texts written into it.
// Opening any file never crashes, and every text written as a section, key or
// value reads back unchanged after the file is parsed again.
void ini_store(const std::uint8_t* data, std::size_t size);

// The list parser: any text is refused or read; what is read writes back to a
// text that reads to the same list, and any list survives its own text.
void list_parser(const std::uint8_t* data, std::size_t size);

// An outfit record (the save file's `salvo`/`salvo_m`, the opponent's line):
// its split loses nothing but a closing "|", and for either sex and side it
// resolves to a catalogue item on every part, accessories of their own slots,
// a body and a colour on every colour field; only an empty record resolves
// nothing.
void outfit_record(const std::uint8_t* data, std::size_t size);

// A costume record "image|x|y|flag" (section `trajes`): a drawable one writes
// back to the same drawing, and put on from the save file the set is worn
// exactly when its record is whole, the file's `ativo` saying the same.
void costume_record(const std::uint8_t* data, std::size_t size);

// A catalogue entry "image|price": the image holds no "|", a price read lies
// in 0..kPrecoMaximo and the entry written back from them reads the same.
void catalogue_entry(const std::uint8_t* data, std::size_t size);

// A level record "mode|reward|image|entry": one that is read writes back to a
// text that reads to the same record.
void level_record(const std::uint8_t* data, std::size_t size);

// The command line and a script (options up to the first 0xFF byte, one word
// between blanks; the script after it): options are taken or refused with one
// line; taken ones play the script headless on the whole game for a few
// frames in the fuzz folder, which ends with status 0, 1 or 2.
void script_options(const std::uint8_t* data, std::size_t size);

// A date "D/M/YYYY" (--date): one that is read is a day of the calendar whose
// numbers are those written, and the daily chests' key of that day reads back
// as it.
void date_text(const std::uint8_t* data, std::size_t size);

// The folder the INI, costume and script targets work in (made once per process).
const std::string& work_dir();

}  // namespace velmora::fuzz
