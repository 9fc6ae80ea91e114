/*
 * Turns a proposed download name into a destination that is not in use. The proposal is reduced to
 * a usable last component, then numbered until neither the set of reserved paths nor the existence
 * check claims it. The chosen path joins that set and blocks later reservations until it is
 * released.
 */
#include "host/core/download_names.h"

#include <system_error>

#include "host/core/product.h"

namespace rimbawan::host {
namespace {

// Decodes each character and checks its value as well as its byte pattern, since a well-formed
// pattern can still hold a forbidden code.
bool validUtf8(std::string_view text) {
  static constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    int extra = lead < 0x80           ? 0
                : (lead >> 5) == 0x6  ? 1
                : (lead >> 4) == 0xE  ? 2
                : (lead >> 3) == 0x1E ? 3
                                      : -1;
    // Refuses a bad lead byte or a sequence running past the end: a two-byte lead at index 2 of a
    // 3-byte text gives 3 >= 3. For ASCII the limit is one higher, so the last byte passes.
    if (extra < 0 || i + extra >= text.size() + (extra == 0)) return false;
    static constexpr unsigned char kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    std::uint32_t code = lead & kLeadBits[extra];
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Refuses overlong forms, such as C0 AF, which decodes to 0x2F although two bytes must encode
    // at least 0x80, as well as surrogates and codes beyond Unicode's range.
    if (code < kSmallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// symlink_status looks at the link itself, so a link whose target is gone still counts as present.
bool lexists(const std::filesystem::path& p) {
  std::error_code ec;
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found &&
         !ec;
}

}  // namespace

// "a/b/" gives "b", and "///" ends up empty and takes the default name. "." and ".." are refused
// because they would name a folder.
std::string downloadName(std::string_view proposed) {
  while (!proposed.empty() && proposed.back() == '/') proposed.remove_suffix(1);
  auto slash = proposed.rfind('/');
  std::string_view name = slash == std::string_view::npos ? proposed : proposed.substr(slash + 1);
  if (name.empty() || name == "." || name == ".." || name.find('\0') != std::string_view::npos ||
      !validUtf8(name)) {
    return product::kDefaultDownloadName;
  }
  return std::string(name);
}

std::string numberedName(std::string_view name, int n) {
  // A leading dot starts a hidden name, not an extension: ".env" has no extension.
  auto dot = name.rfind('.');
  std::string suffix = " (" + std::to_string(n) + ")";
  // Only the last dot splits the name: "a.tar.gz" with 1 becomes "a.tar (1).gz".
  if (dot == std::string_view::npos || dot == 0) return std::string(name) + suffix;
  return std::string(name.substr(0, dot)) + suffix + std::string(name.substr(dot));
}

DownloadNames::DownloadNames() : exists_(lexists) {}

bool DownloadNames::taken(const std::filesystem::path& candidate) const {
  return inFlight_.count(candidate) > 0 || exists_(candidate);
}

Result<std::filesystem::path> DownloadNames::reserve(std::string_view proposed,
                                                     const std::filesystem::path& folder) {
  std::string name = downloadName(proposed);
  std::filesystem::path candidate = folder / name;
  // The plain name is tried first, then numbers 1 to kMaxNumber. On failure nothing is reserved.
  for (int n = 1; taken(candidate); ++n) {
    if (n > kMaxNumber) {
      return Result<std::filesystem::path>::failure("tidak ada nama bebas untuk " + name);
    }
    candidate = folder / numberedName(name, n);
  }
  // A reserved download may have no file on disk yet, so this entry is what keeps a second one off
  // the same path.
  inFlight_.insert(candidate);
  return Result<std::filesystem::path>::success(candidate);
}

}  // namespace rimbawan::host
