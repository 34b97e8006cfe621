// libFuzzer entry for the list parser (built by scripts/fuzz).
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::list_parser(data, size);
  return 0;
}
