#pragma once

#include <functional>
#include <string_view>

#include "host/core/command_table.h"

namespace rimbawan::host {

// Hands an address to the system's default handler; fails with the system's message.
using SystemOpener = std::function<Result<Done>(std::string_view url)>;

// `buka_eksternal`: only absolute addresses with an allowed outside scheme reach `open`.
void addExternalCommand(CommandTable& table, SystemOpener open);

}  // namespace rimbawan::host
