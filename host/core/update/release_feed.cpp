/*
 * Turns the JSON release document into a `Release` for one platform, or into a reason for refusing
 * it. The version is checked first, then the optional notes, then the package entry is chosen and
 * its url and signature are required. The parsed document is local to the parser, so the pointers
 * into it are copied into strings before it returns.
 */
#include "host/core/update/release_feed.h"

#include <boost/json/parse.hpp>

namespace rimbawan::host::update {
namespace {

namespace json = boost::json;

Result<Release> refuse(std::string why) {
  return Result<Release>::failure("info rilis tidak valid: " + std::move(why));
}

// Returns null both for a missing field and for one that is not a string, so `"version": 5` is
// reported like an absent version. The pointer is valid as long as the parsed document lives.
const json::string* textField(const json::object& o, std::string_view key) {
  const auto* v = o.if_contains(key);
  return v ? v->if_string() : nullptr;
}

#if defined(_WIN32)
constexpr std::string_view kOs = "windows";
#else
constexpr std::string_view kOs = "linux";
#endif
#if defined(__aarch64__) || defined(_M_ARM64)
constexpr std::string_view kCpu = "aarch64";
#else
constexpr std::string_view kCpu = "x86_64";
#endif

}  // namespace

// Built from compile-time choices, for example "windows-aarch64", so it names the build target and
// not the machine the program happens to run on.
std::string currentPlatformKey() { return std::string(kOs) + "-" + std::string(kCpu); }

Result<Release> parseReleaseFeed(std::string_view text, std::string_view platformKey) {
  boost::system::error_code ec;
  const json::value doc = json::parse(text, ec);
  if (ec) return refuse(ec.message());
  const auto* root = doc.if_object();
  if (!root) return refuse("bukan objek JSON");

  const auto* version = textField(*root, "version");
  if (!version) return refuse("tidak ada version");
  auto semver = Semver::parse(*version);
  if (!semver) return refuse("version \"" + std::string(*version) + "\" bukan versi semantik");

  std::optional<std::string> notes;
  // An absent or null `notes` leaves the optional empty; a value of another type refuses the whole
  // release.
  if (const auto* n = root->if_contains("notes"); n && !n->is_null()) {
    if (!n->is_string()) return refuse("notes bukan teks");
    notes = std::string(n->get_string());
  }

  // A platform entry wins; the top level serves every platform the feed does not list.
  const json::object* entry = root;
  if (const auto* platforms = root->if_contains("platforms"); platforms && !platforms->is_null()) {
    if (!platforms->is_object()) return refuse("platforms bukan objek");
    // A listed entry replaces the top level as a whole. If it lacks a url or signature, the
    // release is refused below and the top-level fields are not used to fill the gap.
    if (const auto* p = platforms->get_object().if_contains(platformKey)) {
      if (!p->is_object()) return refuse("platforms." + std::string(platformKey) + " bukan objek");
      entry = &p->get_object();
    }
  }
  const auto* url = textField(*entry, "url");
  if (!url || url->empty()) {
    return Result<Release>::failure("rilis " + std::string(*version) + " tidak punya paket untuk " +
                                    std::string(platformKey));
  }
  const auto* signature = textField(*entry, "signature");
  if (!signature || signature->empty()) {
    return Result<Release>::failure("paket rilis " + std::string(*version) +
                                    " tidak bertanda tangan; tidak diunduh");
  }
  return Result<Release>::success(Release{std::string(*version), *semver, std::move(notes),
                                          std::string(*url), std::string(*signature)});
}

}  // namespace rimbawan::host::update
