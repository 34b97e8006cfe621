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

// The folder the INI target works in (made once per process).
const std::string& work_dir();

}  // namespace velmora::fuzz
