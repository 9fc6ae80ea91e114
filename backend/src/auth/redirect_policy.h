// Where e-mail links may send the browser: the public origin, the other web origins the backend
// serves, the desktop app's own scheme and "rimbawan://verifikasi". Anything else falls back to
// the site address, so a crafted link cannot carry tokens to a foreign site.
#pragma once

#include <set>
#include <string>

namespace rimbawan::auth {

class RedirectPolicy {
 public:
  RedirectPolicy(std::string siteUrl, std::set<std::string> webOrigins)
      : siteUrl_(std::move(siteUrl)), origins_(std::move(webOrigins)) {}
  // The address to use for a requested `redirect_to` (empty = the site address).
  std::string resolve(const std::string& requested) const;
  const std::string& siteUrl() const { return siteUrl_; }

 private:
  std::string siteUrl_;
  std::set<std::string> origins_;
};

}  // namespace rimbawan::auth
