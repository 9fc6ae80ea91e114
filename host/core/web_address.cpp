#include "host/core/web_address.h"

#include <boost/url/parse.hpp>
#include <boost/url/url_view.hpp>

#include "host/core/product.h"

namespace rimbawan::host {
namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool isLoopbackName(std::string_view host) { return host == "localhost" || host == "127.0.0.1"; }

}  // namespace

Result<WebAddress> parseWebAddress(std::string_view text) {
  auto parsed = boost::urls::parse_uri(text);
  if (!parsed) return Result<WebAddress>::failure(parsed.error().message());
  const boost::urls::url_view& u = *parsed;
  WebAddress address;
  address.scheme = lower(u.scheme());
  address.host = lower(u.encoded_host().decode());
  if (u.has_port() && !u.port().empty()) address.port = static_cast<int>(u.port_number());
  address.path = u.path();
  return Result<WebAddress>::success(std::move(address));
}

bool isTrustedPage(std::string_view pageUrl, bool development) {
  auto address = parseWebAddress(pageUrl);
  if (!address.ok()) return false;
  const WebAddress& a = address.value();
  if (a.scheme == product::kAssetScheme) return a.host == product::kAssetHost && !a.port;
  return development && a.scheme == "http" && isLoopbackName(a.host) &&
         a.port == product::kDevServerPort;
}

std::string assetOriginPattern() {
  return std::string(product::kAssetScheme) + "://" + product::kAssetHost + "/*";
}

std::string devServerPattern(std::string_view host) {
  return "http://" + std::string(host) + ":" + std::to_string(product::kDevServerPort) + "/*";
}

std::string assetUrl(std::string_view path) {
  return std::string(product::kAssetScheme) + "://" + product::kAssetHost + std::string(path);
}

}  // namespace rimbawan::host
