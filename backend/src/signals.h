// SIGINT and SIGTERM are blocked in every thread from the start and taken synchronously by the main
// thread, so a signal that arrives during start-up still leads to a clean shutdown.
#pragma once

namespace rimbawan {

void blockStopSignals();
void waitForStopSignal();
// For a forked child before exec: restore the default signal mask.
void unblockStopSignals();

}  // namespace rimbawan
