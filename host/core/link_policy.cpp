/*
 * Decides by scheme whether an address stays in the web view, goes to the system's handler or is
 * refused. The three functions keep no state and draw on the scheme lists below. An address that
 * parseWebAddress rejects is refused, except that decideNavigation lets in-page and asset schemes
 * through before it parses at all.
 */
#include "host/core/link_policy.h"

#include <algorithm>
#include <array>

#include "host/core/product.h"
#include "host/core/web_address.h"

namespace rimbawan::host {
namespace {

constexpr std::array<std::string_view, 5> kOutsideSchemes = {"http", "https", "mailto", "tel",
                                                             "whatsapp"};
// Lacks whatsapp, so a whatsapp: link is handed off from the main view but denied as a new window.
constexpr std::array<std::string_view, 4> kNewWindowSchemes = {"http", "https", "mailto", "tel"};

template <std::size_t N>
bool among(const std::array<std::string_view, N>& list, std::string_view scheme) {
  return std::find(list.begin(), list.end(), scheme) != list.end();
}

}  // namespace

Navigation decideNavigation(std::string_view url, bool development) {
  // data: addresses carry raw page text, so the scheme is read before any parsing.
  std::string scheme = schemeOf(url);
  if (scheme == "blob" || scheme == "data" || scheme == "about") return Navigation::kAllow;
  if (scheme == product::kAssetScheme) return Navigation::kAllow;
  auto parsed = parseWebAddress(url);
  if (!parsed.ok()) return Navigation::kDeny;
  const WebAddress& a = parsed.value();
  bool web = a.scheme == "http" || a.scheme == "https";
  if (web && development && (a.host == "localhost" || a.host == "127.0.0.1")) {
    return Navigation::kAllow;
  }
  if (among(kOutsideSchemes, a.scheme)) return Navigation::kHandOff;
  return Navigation::kDeny;
}

Navigation decideNewWindow(std::string_view url) {
  auto parsed = parseWebAddress(url);
  if (parsed.ok() && among(kNewWindowSchemes, parsed.value().scheme)) return Navigation::kHandOff;
  return Navigation::kDeny;
}

Result<Done> validateExternal(std::string_view url) {
  auto parsed = parseWebAddress(url);
  if (!parsed.ok()) return Result<Done>::failure("alamat tidak valid: " + parsed.error());
  const std::string& scheme = parsed.value().scheme;
  if (!among(kOutsideSchemes, scheme)) {
    return Result<Done>::failure("skema " + scheme + " tidak diizinkan");
  }
  return Result<Done>::success({});
}

}  // namespace rimbawan::host
