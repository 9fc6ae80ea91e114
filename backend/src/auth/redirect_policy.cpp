#include "auth/redirect_policy.h"

#include <boost/url/parse.hpp>

namespace rimbawan::auth {

std::string RedirectPolicy::resolve(const std::string& requested) const {
  if (requested.empty()) return siteUrl_;
  if (requested == "rimbawan://verifikasi" || requested.rfind("rimbawan://verifikasi/", 0) == 0 ||
      requested.rfind("rimbawan://verifikasi?", 0) == 0) {
    return requested;
  }
  auto url = boost::urls::parse_absolute_uri(requested);
  if (!url || url->has_userinfo()) return siteUrl_;
  std::string origin =
      std::string(url->scheme()) + "://" + std::string(url->encoded_host_and_port());
  if (origins_.count(origin)) return requested;
  return siteUrl_;
}

}  // namespace rimbawan::auth
