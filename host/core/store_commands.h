#pragma once

#include "host/core/command_table.h"
#include "host/core/store_lane.h"

namespace rimbawan::host {

// The seven commands of the local store and outbound queue, run on the store's lane. `lane` must
// outlive `table`.
void addStoreCommands(CommandTable& table, StoreLane& lane);

}  // namespace rimbawan::host
