#pragma once

#include "host/core/command_table.h"
#include "host/core/local_store.h"

namespace rimbawan::host {

// The seven commands of the local store and outbound queue. `store` must outlive `table`.
void addStoreCommands(CommandTable& table, LocalStore& store);

}  // namespace rimbawan::host
