/*
 * Keeps the update check repeating: start() hands the first one to the scheduler, and runCheck()
 * hands over its own successor.
 */
#include "host/core/update/update_schedule.h"

#include <iostream>
#include <string>

namespace rimbawan::host::update {

void writeToStandardError(std::string_view line) { std::cerr << line << '\n' << std::flush; }

UpdateSchedule::UpdateSchedule(UpdateService& service, Scheduler scheduler, ErrorLine writeError)
    : service_(service), scheduler_(std::move(scheduler)), writeError_(std::move(writeError)) {}

void UpdateSchedule::start() {
  scheduler_(kFirstCheck, [this] { runCheck(); });
}

void UpdateSchedule::runCheck() {
  if (const auto outcome = service_.check(); !outcome.ok()) {
    writeError_("cek pembaruan: " + outcome.error());
  }
  // Queued only after the check has returned, failed or not, so scheduled checks never overlap and
  // one failure does not end the series.
  scheduler_(kInterval, [this] { runCheck(); });
}

}  // namespace rimbawan::host::update
