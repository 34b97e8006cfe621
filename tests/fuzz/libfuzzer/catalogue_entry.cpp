// libFuzzer entry for a catalogue entry (built by scripts/fuzz).
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::catalogue_entry(data, size);
  return 0;
}
