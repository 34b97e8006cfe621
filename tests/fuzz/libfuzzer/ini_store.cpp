// libFuzzer entry for the INI store (built by scripts/fuzz).
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::ini_store(data, size);
  return 0;
}
