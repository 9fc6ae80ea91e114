#pragma once

namespace rimbawan::host::gtk::testing {

// The host process of the crash test: its page queues entries as fast as it can and reports
// each number `antrean_tambah` gave it on standard output, until the test kills the process.
int runCrashChild(const char* home);

}  // namespace rimbawan::host::gtk::testing
