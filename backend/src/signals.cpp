#include "signals.h"

#include <pthread.h>
#include <signal.h>

namespace rimbawan {

namespace {
sigset_t stopSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  // A closed terminal must still stop the cluster in order, not leave it running without us.
  sigaddset(&set, SIGHUP);
  return set;
}
}  // namespace

void blockStopSignals() {
  // A shell starts background jobs with SIGINT ignored; an ignored signal never reaches sigwait.
  signal(SIGINT, SIG_DFL);
  signal(SIGTERM, SIG_DFL);
  signal(SIGHUP, SIG_DFL);
  sigset_t set = stopSet();
  pthread_sigmask(SIG_BLOCK, &set, nullptr);
  signal(SIGPIPE, SIG_IGN);
}

void waitForStopSignal() {
  sigset_t set = stopSet();
  int sig = 0;
  sigwait(&set, &sig);
}

void unblockStopSignals() {
  sigset_t set = stopSet();
  pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace rimbawan
