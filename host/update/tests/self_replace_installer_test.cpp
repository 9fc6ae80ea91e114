/*
 * Runs the installers against a temporary program folder, with small shell scripts standing in as
 * the old and new versions. The replacement path goes from a served feed through a signed download
 * to a restart in a forked child, and the parent then judges the result by the files left in the
 * folder. Failed replacements run in the test process itself, since install returns there with an
 * error text. The package-managed case goes through the same update service and must be refused
 * before the feed is requested.
 */
#include "host/update/self_replace_installer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host/core/update/tests/update_fixtures.h"
#include "host/core/update/update_service.h"

namespace rimbawan::host::update {
namespace {

using namespace testing;  // NOLINT: the update test fixtures
using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of its statement, so the text is complete before the mode
// changes. The owner's execute bit lets the script be started as a program.
void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
  fs::permissions(p, fs::perms::owner_all);
}

// A program folder of its own, holding the "running" version as a small script.
class SelfReplaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("rimbawan-app-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an aborted run could carry the same name and
    // upset the exact listings compared later.
    fs::remove_all(folder);
    fs::create_directories(folder);
    executable = folder / "rimbawan";
    writeFile(executable, script("0.2.4"));
  }
  void TearDown() override { fs::remove_all(folder); }

  // A program that writes its version and arguments where the test can read them.
  std::string script(const std::string& version) const {
    // In the shell, $* leaves out the program's own name: the list {"rimbawan",
    // "--sesudah-pembaruan"} gives "Rimbawan 0.2.5 --sesudah-pembaruan".
    return "#!/bin/sh\necho \"Rimbawan " + version + " $*\" > '" + (folder / "jalan").string() +
           "'\n";
  }

  std::vector<std::string> folderNames() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
    // Directory iteration has no fixed order, so the names are sorted to compare with a literal
    // list.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder;
  fs::path executable;
};

// Check, progress, verification, installation and the restart into the new version, with the
// real installer in a child process (the install ends the process that calls it).
TEST_F(SelfReplaceTest, InstallsTheVerifiedReleaseAndRestartsIntoIt) {
  FixtureServer server;
  TestSigner signer;
  const std::string package = script("0.2.5");
  server.serve("/desktop/latest.json", {.body = feedJson("0.2.5", server.url("/paket"),
                                                         signer.sign(bytesOf(package)).encode())});
  server.serve("/paket", {.body = package});

  const fs::path released = folder / "dilepas";
  // The callback runs in the forked child, where setting a captured variable would not reach the
  // parent; a file does.
  SelfReplaceInstaller installer(executable, {"rimbawan", "--sesudah-pembaruan"},
                                 [&] { writeFile(released, "kunci dan penyimpanan dilepas"); });
  EXPECT_FALSE(installer.unavailableReason());
  EventLog events;
  UpdateService service(
      settingsFor(server, signer), kRunningVersion, installer,
      [&](std::string_view n, const boost::json::value& p) { events(n, p); },
      [] { return std::nullopt; });
  const auto checked = service.check();
  ASSERT_TRUE(checked.ok()) << checked.error();
  ASSERT_FALSE(events.events().empty());
  EXPECT_EQ(events.events().front().first, kProgressEvent);
  EXPECT_EQ(events.events().back().first, kReadyEvent);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Control comes back here only if the restart failed. Leaving through _exit with 3 keeps the
    // child from running the rest of the test and the parent's exit handlers.
    const std::string failure = service.install();
    ::write(2, failure.data(), failure.size());
    ::_exit(3);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  // The new script took over the child process, so this 0 is its own exit status.
  EXPECT_EQ(WEXITSTATUS(status), 0);

  EXPECT_EQ(readFile(folder / "jalan"), "Rimbawan 0.2.5 --sesudah-pembaruan\n");
  EXPECT_EQ(readFile(executable), package);
  EXPECT_TRUE(fs::exists(released));
  // Exactly these three names also proves that no temporary copy of the package stays behind.
  EXPECT_EQ(folderNames(), (std::vector<std::string>{"dilepas", "jalan", "rimbawan"}));
}

TEST_F(SelfReplaceTest, LeavesTheProgramAloneWhenItCannotReplaceIt) {
  bool released = false;
  const Release release{"0.2.5", *Semver::parse("0.2.5"), std::nullopt, "", ""};
  struct Case {
    const char* name;
    fs::path target;
    std::string package;
    const char* text;
  };
  const fs::path busy = folder / "sibuk";
  fs::create_directories(busy / "isi");
  // The first package is refused for its content. The second is a valid script, but its target is
  // a directory, which a rename cannot replace with a file, so it fails at the later step.
  const Case cases[] = {
      {"bukan program", executable, "MZ pemasang windows", "bukan program untuk sistem ini"},
      {"tidak dapat diganti", busy, script("0.2.5"), "gagal mengganti"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SelfReplaceInstaller installer(c.target, {"rimbawan"}, [&] { released = true; });
    EXPECT_THAT(installer.install(bytesOf(c.package), release), HasSubstr(c.text));
    EXPECT_EQ(readFile(executable), script("0.2.4"));
    EXPECT_EQ(folderNames(), (std::vector<std::string>{"rimbawan", "sibuk"}));
  }
  // After a failed install the old process keeps running, so it must not have given up its lock
  // and store.
  EXPECT_FALSE(released);
}

TEST(PackageManagerInstaller, RefusesAndDownloadsNothing) {
  FixtureServer server;
  TestSigner signer;
  server.serve("/desktop/latest.json", {.body = feedJson("0.2.5", server.url("/paket"), "c2ln")});
  PackageManagerInstaller installer;
  UpdateService service(settingsFor(server, signer), kRunningVersion, installer, {},
                        [] { return std::nullopt; });
  const auto r = service.check();
  ASSERT_FALSE(r.ok());
  EXPECT_THAT(r.error(), HasSubstr("pengelola paket"));
  // Zero requests shows the refusal comes before any network access, so the feed's signature text
  // is never examined.
  EXPECT_EQ(server.requests("/desktop/latest.json"), 0);
}

}  // namespace
}  // namespace rimbawan::host::update
