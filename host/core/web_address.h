#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host {

// The parts of an absolute address the policies look at, scheme and host in lower case.
struct WebAddress {
  std::string scheme;
  std::string host;
  std::optional<int> port;
  std::string path;  // percent-decoded
};

// The scheme of an address in lower case, read without parsing the rest; empty when there is
// none.
std::string schemeOf(std::string_view text);

// Fails with the parser's message when the text is not an absolute address.
Result<WebAddress> parseWebAddress(std::string_view text);

// Pages whose scripts may reach the host: the app's own asset origin, and in development builds
// the Vite server on the loopback interface.
bool isTrustedPage(std::string_view pageUrl, bool development);

// "scheme://host/*" patterns that limit the injected scripts to the trusted pages (the dev
// server's pattern covers every port of its host).
std::string assetOriginPattern();
std::string devServerPattern(std::string_view host);

// The page address of an asset path, "rimbawan-app://app" + path.
std::string assetUrl(std::string_view path);

}  // namespace rimbawan::host
