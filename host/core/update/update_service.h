#pragma once

#include <boost/json/value.hpp>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/update/https_client.h"
#include "host/core/update/installer.h"
#include "host/core/update/release_feed.h"
#include "host/core/result.h"
#include "host/core/update/update_settings.h"

namespace rimbawan::host::update {

inline constexpr std::string_view kProgressEvent = "pembaruan-kemajuan";
inline constexpr std::string_view kReadyEvent = "pembaruan-siap";
inline constexpr std::string_view kNothingReady = "Belum ada pembaruan yang siap dipasang.";

// What the page is told about a ready update.
struct UpdateStatus {
  std::string versi;
  std::string versi_kini;
  std::optional<std::string> catatan;
};
boost::json::value toJson(const UpdateStatus& status);

// Sends one event to every page. Called on the thread that runs the check; the host brings it
// to its main thread. Its failures are ignored.
using EventSink = std::function<void(std::string_view name, const boost::json::value& payload)>;

// The feed address override, read anew for every check.
using FeedOverride = std::function<std::optional<std::string>()>;
std::optional<std::string> feedOverrideFromEnvironment();  // "RIMBAWAN_UPDATE_URL"

// Finds, downloads and verifies a newer release, keeps it in memory until it is installed, and
// installs it. One instance per process; safe to use from the main thread and the pool at once.
class UpdateService {
 public:
  UpdateService(UpdateSettings settings, std::string currentVersion, Installer& installer,
                EventSink events, FeedOverride feedOverride = feedOverrideFromEnvironment);

  // The ready update, or nothing.
  std::optional<UpdateStatus> status() const;

  // The ready update without any request when there is one; nothing when no newer release
  // exists or another check is running; the new ready update after download and verification.
  Result<std::optional<UpdateStatus>> check();

  // Takes the ready update out, verifies it again and hands it to the installer. Returns only
  // on failure; the update is gone either way and the next check downloads it anew.
  std::string install();

  // Ends a request in flight and every later one; the host calls it as it ends, so a slow
  // download does not keep a program without a window (and its single-instance name) alive.
  void stop() { stop_.request_stop(); }

 private:
  struct Ready {
    Release release;
    std::vector<std::uint8_t> package;
  };

  Result<std::optional<UpdateStatus>> findAndDownload();
  Result<std::string> feedAddress() const;
  UpdateStatus statusOf(const Release& release) const;
  void emit(std::string_view name, const boost::json::value& payload) const;

  const UpdateSettings settings_;
  const std::string currentVersion_;
  Installer& installer_;
  const EventSink events_;
  const FeedOverride feedOverride_;
  const HttpsClient http_;
  std::stop_source stop_;

  mutable std::mutex mutex_;  // guards the two below, never held across a request
  std::optional<Ready> ready_;
  bool running_ = false;
};

}  // namespace rimbawan::host::update
