/*
 * Wraps an UpdateService in three named commands, each turning a service call into a JSON value or
 * an error text. The commands hold a reference to the service, so it must outlive them.
 */
#include "host/core/update/update_commands.h"

namespace rimbawan::host::update {
namespace {

using CommandResult = Result<boost::json::value>;

boost::json::value statusOrNull(const std::optional<UpdateStatus>& status) {
  return status ? toJson(*status) : boost::json::value(nullptr);
}

}  // namespace

std::vector<UpdateCommand> updateCommands(UpdateService& service) {
  return {
      {"status_pembaruan", false,
       [&service](const boost::json::object&) {
         return CommandResult::success(statusOrNull(service.status()));
       }},
      {"cek_pembaruan", true,
       [&service](const boost::json::object&) {
         auto outcome = service.check();
         // Only a failed check is an error. One that finds nothing newer, or meets a check already
         // running, succeeds with null.
         if (!outcome.ok()) return CommandResult::failure(outcome.error());
         return CommandResult::success(statusOrNull(outcome.value()));
       }},
      // Success ends the process, so the only answer the page can get is a failure.
      {"pasang_pembaruan", false,
       [&service](const boost::json::object&) {
         return CommandResult::failure(service.install());
       }},
  };
}

}  // namespace rimbawan::host::update
