#pragma once

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host {

// The file name a download is saved under: the last component of the web view's proposal, or
// "unduhan" when that is missing, not a usable name, or not valid UTF-8.
std::string downloadName(std::string_view proposed);

// "stem (n).ext"; a name without an extension ends after the closing parenthesis.
std::string numberedName(std::string_view name, int n);

// Chooses download destinations that never overwrite anything: neither a file on disk (a
// dangling symlink counts as one) nor the destination of a download still in flight.
class DownloadNames {
 public:
  using Exists = std::function<bool(const std::filesystem::path&)>;
  static constexpr int kMaxNumber = 9999;

  DownloadNames();
  explicit DownloadNames(Exists exists) : exists_(std::move(exists)) {}

  // Reserves a free destination in `folder` until `release` is called for it.
  Result<std::filesystem::path> reserve(std::string_view proposed,
                                        const std::filesystem::path& folder);
  void release(const std::filesystem::path& destination) { inFlight_.erase(destination); }

 private:
  bool taken(const std::filesystem::path& candidate) const;

  Exists exists_;
  std::set<std::filesystem::path> inFlight_;
};

}  // namespace rimbawan::host
