#pragma once

namespace rimbawan::host::gtk::testing {

// The host process of the crash test: its page (a path under `web`) queues entries as fast as it
// can and reports each entry `antrean_tambah` answered on standard output, until the test kills
// the process.
int runCrashChild(const char* web, const char* page);

}  // namespace rimbawan::host::gtk::testing
