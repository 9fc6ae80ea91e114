// libFuzzer target: any query string must parse or fail with an error, never crash or hang; the
// same bytes also go through the Range, Accept and Prefer header parsers.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "rest/media_type.h"
#include "rest/prefer.h"
#include "rest/query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  auto parsed = rimbawan::rest::parseQuery(input, {"a", "p_tag"});
  if (auto* query = std::get_if<rimbawan::rest::Query>(&parsed)) {
    (void)rimbawan::rest::applyRangeHeader(*query, input);
  }
  (void)rimbawan::rest::negotiateMediaType(input);
  static const std::set<std::string> timezones{"UTC", "Asia/Jakarta"};
  (void)rimbawan::rest::parsePrefer(input, timezones);
  return 0;
}
