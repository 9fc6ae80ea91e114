/*
 * Registers a main-thread command that reads a "url" argument, validates it and passes it to the
 * supplied opener, stopping at the first step that fails and returning that step's message.
 */
#include "host/core/external_command.h"

#include "host/core/arguments.h"
#include "host/core/link_policy.h"

namespace rimbawan::host {

void addExternalCommand(CommandTable& table, SystemOpener open) {
  table.add("buka_eksternal", [open = std::move(open)](const boost::json::object& args) {
    Arguments a("buka_eksternal", args);
    auto url = a.text("url");
    if (!a.ok()) return CommandResult::failure(a.error());
    auto valid = validateExternal(*url);
    if (!valid.ok()) return CommandResult::failure(valid.error());
    auto opened = open(*url);
    if (!opened.ok()) return CommandResult::failure(opened.error());
    // Success carries no data, so the page receives a JSON null.
    return CommandResult::success(nullptr);
  });
}

}  // namespace rimbawan::host
