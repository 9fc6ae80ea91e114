// Window tests need a display and a session bus of their own: unless already inside one, the
// binary runs itself again under xvfb-run and dbus-run-session, which end with it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "host/gtk/tests/crash_child.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--crash-child") == 0) {
    return rimbawan::host::gtk::testing::runCrashChild(argv[2]);
  }
  bool listing = false;
  for (int i = 1; i < argc; ++i) listing |= std::strncmp(argv[i], "--gtest_list", 12) == 0;
  if (!listing && !std::getenv("RIMBAWAN_TEST_DISPLAY")) {
    setenv("RIMBAWAN_TEST_DISPLAY", "1", 1);
    std::vector<std::string> args = {"xvfb-run", "-a", "-s", "-screen 0 1280x1024x24 -nolisten tcp",
                                     "dbus-run-session", "--"};
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    std::vector<char*> raw;
    for (auto& a : args) raw.push_back(a.data());
    raw.push_back(nullptr);
    execvp(raw[0], raw.data());
    std::cerr << "xvfb-run: " << std::strerror(errno) << "\n";
    return 127;
  }
  ::testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
