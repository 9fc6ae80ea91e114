// libFuzzer target: any query string must parse or fail with an error, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rest/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  (void)rimbawan::rest::parseQuery(input, {"a", "p_tag"});
  return 0;
}
