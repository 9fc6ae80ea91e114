#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "host/core/update/update_service.h"

namespace rimbawan::host::update {

// The host's background task pool, as the schedule needs it: runs the task on the pool once
// the delay has passed. Tasks not yet run when the host ends are dropped; the host stops its
// pool before it destroys the update service.
using Scheduler = std::function<void(std::chrono::milliseconds delay, std::function<void()> task)>;

// Writes one diagnostic line (without its end of line) to the standard error stream.
using ErrorLine = std::function<void(std::string_view line)>;
void writeToStandardError(std::string_view line);

// The background check: first soon after start, then every six hours. A failed check is
// written as "cek pembaruan: <text>"; every other outcome has already been told to the page.
class UpdateSchedule {
 public:
  static constexpr std::chrono::milliseconds kFirstCheck = std::chrono::seconds(15);
  static constexpr std::chrono::milliseconds kInterval = std::chrono::hours(6);

  UpdateSchedule(UpdateService& service, Scheduler scheduler,
                 ErrorLine writeError = writeToStandardError);

  void start();

 private:
  void runCheck();

  UpdateService& service_;
  const Scheduler scheduler_;
  const ErrorLine writeError_;
};

}  // namespace rimbawan::host::update
