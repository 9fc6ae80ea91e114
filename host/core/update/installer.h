#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "host/core/update/release_feed.h"

namespace rimbawan::host::update {

// The platform's way of putting a verified package in place of the running program.
class Installer {
 public:
  virtual ~Installer() = default;

  // Why this copy of the program cannot replace itself (for instance because the system's
  // package manager owns it), or nothing when it can. Asked before any request, so such a
  // build downloads nothing.
  virtual std::optional<std::string> unavailableReason() const = 0;

  // Puts `package` in place and starts the new program, ending this one. Returns only when that
  // failed, with the reason.
  virtual std::string install(std::span<const std::uint8_t> package, const Release& release) = 0;
};

}  // namespace rimbawan::host::update
