#pragma once

#include <boost/json/object.hpp>
#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/core/update/installer.h"
#include "host/core/update/tests/support/fixture_server.h"
#include "host/core/update/tests/support/test_ca.h"
#include "host/core/update/tests/support/test_signer.h"
#include "host/core/update/update_settings.h"

namespace rimbawan::host::update::testing {

inline constexpr const char* kRunningVersion = "0.2.4";

// Settings of a build that trusts `signer` and reads its feed from `server`, with a stall
// limit short enough for a test.
inline UpdateSettings settingsFor(const FixtureServer& server, const TestSigner& signer) {
  UpdateSettings s;
  s.feedUrl = server.url("/desktop/latest.json");
  s.publicKey = signer.publicKeySetting();
  s.platformKey = "linux-x86_64";
  s.caFile = testCa().caCert.string();
  s.stallTime = std::chrono::seconds(1);
  return s;
}

inline std::string feedJson(const std::string& version, const std::string& url,
                            const std::string& signature,
                            std::optional<std::string> notes = std::nullopt) {
  boost::json::object feed{
      {"version", version},
      {"pub_date", "2026-12-20T00:00:00Z"},
      {"platforms",
       boost::json::object{
           {"linux-x86_64", boost::json::object{{"url", url}, {"signature", signature}}}}}};
  if (notes) feed["notes"] = *notes;
  return boost::json::serialize(feed);
}

// Records events as they would go to the page.
class EventLog {
 public:
  void operator()(std::string_view name, const boost::json::value& payload) {
    std::lock_guard lock(mutex_);
    events_.emplace_back(std::string(name), payload);
  }
  std::vector<std::pair<std::string, boost::json::value>> events() const {
    std::lock_guard lock(mutex_);
    return events_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, boost::json::value>> events_;
};

// Keeps what it was given to install and answers with a fixed text, since a real installer
// never returns on success.
class FakeInstaller : public Installer {
 public:
  static constexpr const char* kAnswer = "pemasang palsu";

  std::vector<std::uint8_t> installed;
  std::string installedVersion;

  std::optional<std::string> unavailableReason() const override { return std::nullopt; }
  std::string install(std::span<const std::uint8_t> package, const Release& release) override {
    installed.assign(package.begin(), package.end());
    installedVersion = release.version;
    return kAnswer;
  }
};

}  // namespace rimbawan::host::update::testing
