// libFuzzer entry for the script and the command line (built by scripts/fuzz).
#include "tests/fuzz/targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  velmora::fuzz::script_options(data, size);
  return 0;
}
