// Window tests need a display and a session bus of their own: unless already inside one, the
// binary runs itself again under xvfb-run and dbus-run-session, which end with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "host/gtk/tests/crash_child.h"
#include "host/gtk/tests/host_session.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], "--crash-child") == 0) {
    return rimbawan::host::gtk::testing::runCrashChild(argv[2], argv[3]);
  }
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing |= std::strncmp(argv[i], "--gtest_list", 12) == 0;
  if (!listing) rimbawan::host::gtk::testing::runUnderOwnDisplay(argc, argv);
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
