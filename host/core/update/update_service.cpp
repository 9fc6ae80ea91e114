/*
 * Carries a newer release from the feed to the installer. check() lets one caller at a time into
 * findAndDownload(), which reads the feed, compares versions, downloads the package and verifies
 * its signature before storing it in ready_. status() reads that slot, and install() empties it
 * and verifies the bytes once more. ready_ and running_ are shared between threads under mutex_,
 * which is released before requests, events and verification. Failures travel back as text, while
 * progress and readiness go out through emit().
 */
#include "host/core/update/update_service.h"

#include <boost/json/object.hpp>
#include <boost/url/parse.hpp>
#include <cstdlib>

#include "host/core/update/minisign.h"

namespace rimbawan::host::update {
namespace {

namespace json = boost::json;
using CheckResult = Result<std::optional<UpdateStatus>>;

// Takes the sequence length from the lead byte, then requires the top bits 10 in each following
// byte. For 0xE2, c >> 4 is 0xE, so n is 3 and two continuation bytes must follow.
bool validUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0x80           ? 1
                          : (c >> 5) == 0x6  ? 2
                          : (c >> 4) == 0xE  ? 3
                          : (c >> 3) == 0x1E ? 4
                                             : 0;
    // A stray continuation byte such as 0x80 gives n = 0 and is refused here; otherwise i would
    // never advance. The second test keeps a sequence cut off at the end from being read past the
    // text.
    if (n == 0 || i + n > s.size()) return false;
    for (std::size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n;
  }
  return true;
}

// Clears the running flag on every way out of a check.
class RunningGuard {
 public:
  // Does not lock: the flag is already set by the caller. The destructor locks, so the guard must
  // end where its thread does not hold the mutex.
  RunningGuard(std::mutex& m, bool& flag) : mutex_(m), flag_(flag) {}
  ~RunningGuard() {
    std::lock_guard lock(mutex_);
    flag_ = false;
  }
  RunningGuard(const RunningGuard&) = delete;
  RunningGuard& operator=(const RunningGuard&) = delete;

 private:
  std::mutex& mutex_;
  bool& flag_;
};

}  // namespace

json::value toJson(const UpdateStatus& s) {
  return json::object{{"versi", s.versi},
                      {"versi_kini", s.versi_kini},
                      {"catatan", s.catatan ? json::value(*s.catatan) : json::value(nullptr)}};
}

std::optional<std::string> feedOverrideFromEnvironment() {
  const char* value = std::getenv("RIMBAWAN_UPDATE_URL");
  if (!value) return std::nullopt;
  return std::string(value);
}

UpdateService::UpdateService(UpdateSettings settings, std::string currentVersion,
                             Installer& installer, EventSink events, FeedOverride feedOverride)
    : settings_(std::move(settings)),
      currentVersion_(std::move(currentVersion)),
      installer_(installer),
      events_(std::move(events)),
      feedOverride_(std::move(feedOverride)),
      http_(settings_.caFile) {}

// Returns a copy made under the lock, so the caller's result stays valid when install() empties
// the slot.
std::optional<UpdateStatus> UpdateService::status() const {
  std::lock_guard lock(mutex_);
  if (!ready_) return std::nullopt;
  return statusOf(ready_->release);
}

CheckResult UpdateService::check() {
  {
    std::lock_guard lock(mutex_);
    if (ready_) return CheckResult::success(statusOf(ready_->release));
    if (running_) return CheckResult::success(std::nullopt);
    // Tested and set under the same lock, so two callers cannot both start a download.
    running_ = true;
  }
  // Created after the block above has released the mutex. std::mutex is not recursive, so a guard
  // ending inside that block would lock it twice.
  RunningGuard guard(mutex_, running_);
  return findAndDownload();
}

CheckResult UpdateService::findAndDownload() {
  // A check that begins after stop() ends here, before the installer is asked or a request is
  // made.
  if (stop_.stop_requested()) return CheckResult::failure("dihentikan karena program ditutup");
  if (auto reason = installer_.unavailableReason()) return CheckResult::failure(*reason);
  // Without a usable key nothing could pass, so nothing is fetched.
  const auto key = parseMinisignPublicKey(settings_.publicKey);
  if (!key.ok()) return CheckResult::failure(key.error());
  const auto current = Semver::parse(currentVersion_);
  if (!current) return CheckResult::failure("versi program tidak valid: " + currentVersion_);

  const auto address = feedAddress();
  if (!address.ok()) return CheckResult::failure(address.error());
  const auto feed = http_.get(address.value(),
                              {.total = settings_.feedTimeout, .maxBytes = settings_.maxFeedBytes},
                              {}, stop_.get_token());
  if (!feed.ok()) return CheckResult::failure("gagal mengambil info rilis: " + feed.error());
  const std::string_view feedText(reinterpret_cast<const char*>(feed.value().data()),
                                  feed.value().size());
  auto parsed = parseReleaseFeed(feedText, settings_.platformKey);
  if (!parsed.ok()) return CheckResult::failure(parsed.error());
  Release release = std::move(parsed.value());
  // An equal version also counts as nothing new: feed 1.4.0 against program 1.4.0 ends here with
  // an empty success and no download.
  if (release.semver <= *current) return CheckResult::success(std::nullopt);

  const auto onChunk = [&](std::uint64_t received, std::optional<std::uint64_t> announced) {
    emit(kProgressEvent,
         json::object{{"versi", release.version},
                      {"diunduh", received},
                      {"total", announced ? json::value(*announced) : json::value(nullptr)}});
  };
  auto package = http_.get(release.url,
                           {.stallTime = settings_.stallTime,
                            .stallBytesPerSecond = settings_.stallBytesPerSecond,
                            .maxBytes = settings_.maxPackageBytes},
                           onChunk, stop_.get_token());
  if (!package.ok()) return CheckResult::failure("gagal mengunduh paket: " + package.error());
  // Must come before ready_ is filled, so that status() and install() never see a package whose
  // signature failed.
  if (const auto verified = verifyMinisign(key.value(), package.value(), release.signature);
      !verified.ok()) {
    return CheckResult::failure(verified.error());
  }

  // Built before the release is moved into ready_; afterwards its strings can no longer be relied
  // on.
  const UpdateStatus status = statusOf(release);
  {
    std::lock_guard lock(mutex_);
    // running_ is still set at this point, so a check arriving meanwhile gets either nothing or
    // this update and never starts a second download.
    ready_ = Ready{std::move(release), std::move(package.value())};
  }
  // Sent with the mutex free, so a sink that calls status() does not block on it.
  emit(kReadyEvent, toJson(status));
  return CheckResult::success(status);
}

std::string UpdateService::install() {
  std::optional<Ready> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping with the empty local takes the update out in one step: of two simultaneous calls,
    // one gets the package and the other kNothingReady. The slow verification then runs without
    // the lock.
    ready.swap(ready_);
  }
  if (!ready) return std::string(kNothingReady);
  // Checked again: the bytes have waited in memory since the download.
  const auto key = parseMinisignPublicKey(settings_.publicKey);
  if (!key.ok()) return key.error();
  if (const auto verified = verifyMinisign(key.value(), ready->package, ready->release.signature);
      !verified.ok()) {
    return verified.error();
  }
  return installer_.install(ready->package, ready->release);
}

Result<std::string> UpdateService::feedAddress() const {
  std::string address = settings_.feedUrl;
  // An override that is not valid UTF-8 is passed over and the configured address stays. One that
  // is valid text but no absolute URI fails the check instead of falling back.
  if (auto value = feedOverride_(); value && validUtf8(*value)) {
    const auto parsed = boost::urls::parse_absolute_uri(*value);
    if (!parsed) {
      return Result<std::string>::failure("RIMBAWAN_UPDATE_URL tidak valid: " +
                                          parsed.error().message());
    }
    address = std::move(*value);
  }
  const auto parsed = boost::urls::parse_absolute_uri(address);
  if (!parsed || parsed->scheme_id() != boost::urls::scheme::https) {
    return Result<std::string>::failure("alamat info rilis harus HTTPS: " + address);
  }
  return Result<std::string>::success(std::move(address));
}

UpdateStatus UpdateService::statusOf(const Release& release) const {
  return UpdateStatus{release.version, currentVersion_, release.notes};
}

void UpdateService::emit(std::string_view name, const json::value& payload) const {
  // An empty std::function would throw when called, so a service without a sink just skips its
  // events.
  if (!events_) return;
  try {
    events_(name, payload);
  } catch (...) {
    // An event that cannot be delivered changes nothing about the update itself.
  }
}

}  // namespace rimbawan::host::update
