/*
 * Splits addresses into parts and builds on that to decide which pages are trusted.
 * parseWebAddress() escapes, parses and normalises, and isTrustedPage() compares its result with
 * the product constants. The pattern and URL helpers join the same constants back into text, so
 * both directions agree on one origin.
 */
#include "host/core/web_address.h"

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "host/core/product.h"

namespace rimbawan::host {
namespace {

// Changes ASCII letters only, so the result does not depend on the locale and other bytes pass
// through.
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool isLoopbackName(std::string_view host) { return host == "localhost" || host == "127.0.0.1"; }

}  // namespace

std::string schemeOf(std::string_view text) {
  auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (text.empty() || !isAlpha(text[0])) return "";
  for (std::size_t i = 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == ':') return lower(text.substr(0, i));
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return "";
  }
  return "";
}

Result<WebAddress> parseWebAddress(std::string_view text) {
  // Web views hand out addresses in the WHATWG form, which leaves a few characters unescaped
  // that RFC 3986 does not allow; escape those before the strict parser sees them.
  std::string escaped;
  for (char c : text) {
    auto byte = static_cast<unsigned char>(c);
    // "%" is not in the list, so existing escapes are not escaped twice. "|" is 0x7C and becomes
    // "%7C".
    if (byte >= 0x80 || std::string_view("<>\"`{}|\\^").find(c) != std::string_view::npos) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0xF];
    } else {
      escaped += c;
    }
  }
  auto parsed = boost::urls::parse_uri(escaped);
  if (!parsed) return Result<WebAddress>::failure(parsed.error().message());
  const boost::urls::url_view& u = *parsed;
  WebAddress address;
  address.scheme = lower(u.scheme());
  // Decoded before lowering, so an escaped capital such as "%41" also ends up as "a".
  address.host = lower(u.encoded_host().decode());
  // An address with a colon but no digits after it leaves the port unset, the same as no colon.
  if (u.has_port() && !u.port().empty()) address.port = static_cast<int>(u.port_number());
  address.path = u.path();
  return Result<WebAddress>::success(std::move(address));
}

bool isTrustedPage(std::string_view pageUrl, bool development) {
  auto address = parseWebAddress(pageUrl);
  if (!address.ok()) return false;
  const WebAddress& a = address.value();
  // The asset scheme is decided here alone: a different host or an explicit port is refused, in
  // development too.
  if (a.scheme == product::kAssetScheme) return a.host == product::kAssetHost && !a.port;
  return development && a.scheme == "http" && isLoopbackName(a.host) &&
         a.port == product::kDevServerPort;
}

std::string assetOriginPattern() {
  return std::string(product::kAssetScheme) + "://" + product::kAssetHost + "/*";
}

std::string devServerPattern(std::string_view host) {
  // WebKit's patterns cannot name a port; the command table still checks it on every call.
  return "http://" + std::string(host) + "/*";
}

std::string assetUrl(std::string_view path) {
  return std::string(product::kAssetScheme) + "://" + product::kAssetHost + std::string(path);
}

}  // namespace rimbawan::host
