/*
 * Tests the update commands against a real UpdateService, with a fake installer in place of the
 * real one. One test walks the three commands through a whole update, where the answers depend on
 * the calls before them; the other makes the check fail and expects its text as the command's
 * error.
 */
#include "host/core/update/update_commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "host/core/update/tests/update_fixtures.h"

namespace rimbawan::host::update {
namespace {

using namespace testing;  // NOLINT: the fixtures of this test folder

TEST(UpdateCommands, AnswerWithTheStatusNullOrTheText) {
  FixtureServer server;
  TestSigner signer;
  FakeInstaller installer;
  const std::string package = "pemasang";
  server.serve("/desktop/latest.json", {.body = feedJson("0.2.5", server.url("/paket"),
                                                         signer.sign(bytesOf(package)).encode())});
  server.serve("/paket", {.body = package});
  UpdateService service(settingsFor(server, signer), kRunningVersion, installer, {},
                        [] { return std::nullopt; });

  std::map<std::string, UpdateCommand, std::less<>> byName;
  // The commands are copied out of a temporary list. emplace() keeps the first of two equal names,
  // so the count of 3 also shows that no name repeats.
  for (auto& c : updateCommands(service)) byName.emplace(std::string(c.name), c);
  ASSERT_EQ(byName.size(), 3u);
  EXPECT_FALSE(byName.at("status_pembaruan").background);
  EXPECT_TRUE(byName.at("cek_pembaruan").background);
  EXPECT_FALSE(byName.at("pasang_pembaruan").background);

  const boost::json::object none;
  const auto pasang = [&] { return byName.at("pasang_pembaruan").run(none); };
  // Before the first check there is no status and nothing to install.
  EXPECT_TRUE(byName.at("status_pembaruan").run(none).value().is_null());
  EXPECT_EQ(pasang().error(), kNothingReady);

  // feedJson() got no notes, so catatan is null rather than absent.
  const boost::json::value status = {
      {"versi", "0.2.5"}, {"versi_kini", "0.2.4"}, {"catatan", nullptr}};
  EXPECT_EQ(byName.at("cek_pembaruan").run(none).value(), status);
  EXPECT_EQ(byName.at("status_pembaruan").run(none).value(), status);
  EXPECT_EQ(pasang().error(), FakeInstaller::kAnswer);
  // The install above used up the ready update, although the fake installer returned.
  EXPECT_EQ(pasang().error(), kNothingReady);
}

TEST(UpdateCommands, CheckFailureIsTheCommandsError) {
  FakeInstaller installer;
  UpdateSettings settings;
  settings.publicKey = TestSigner().publicKeySetting();
  // The override cannot be parsed as an address, so the check fails without any server.
  UpdateService service(settings, kRunningVersion, installer, {}, [] { return std::string("::"); });
  const auto commands = updateCommands(service);
  const auto cek = std::find_if(commands.begin(), commands.end(),
                                [](const auto& c) { return c.name == "cek_pembaruan"; });
  ASSERT_NE(cek, commands.end());
  const auto r = cek->run({});
  ASSERT_FALSE(r.ok());
  EXPECT_EQ(r.error().rfind("RIMBAWAN_UPDATE_URL tidak valid: ", 0), 0u) << r.error();
}

}  // namespace
}  // namespace rimbawan::host::update
