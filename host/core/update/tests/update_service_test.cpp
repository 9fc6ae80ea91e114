/*
 * Tests UpdateService from the feed request to the installer, over real HTTPS connections to a
 * local server. A typical test publishes a feed and a package, changes settings if it needs to,
 * builds a service and calls check(), then looks at the result, the recorded events and the
 * server's request counts. The counts show how far a check got before it was refused. Server,
 * settings and event log belong to the fixture, so cases in a loop share them while each case
 * builds its own service.
 */
#include "host/core/update/update_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "host/core/update/tests/update_fixtures.h"

namespace rimbawan::host::update {
namespace {

using namespace testing;  // NOLINT: the fixtures of this test folder
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace json = boost::json;

class UpdateServiceTest : public ::testing::Test {
 protected:
  // The settings are handed over here, so the tests change them before this call. The event sink
  // reaches into the fixture, while the override is captured by value because the lambda outlives
  // the parameter.
  UpdateService service(std::optional<std::string> override = std::nullopt) {
    return UpdateService(
        settings, kRunningVersion, installer,
        [this](std::string_view n, const json::value& p) { events(n, p); },
        [override] { return override; });
  }

  // Publishes `version` with `body` as its package, signed as `signature` (the correct
  // signature when empty).
  void publish(const std::string& version, const std::string& body, std::string signature = {},
               std::optional<std::string> notes = "Perbaikan ukur") {
    // An explicit signature is published unchanged, which is how a test pairs a package with a
    // signature that does not fit it.
    if (signature.empty()) signature = signer.sign(bytesOf(body)).encode();
    // A later serve() for the same path takes the place of the earlier one; tests rely on this to
    // replace one half of a publish().
    server.serve("/desktop/latest.json",
                 {.body = feedJson(version, server.url("/paket"), signature, notes)});
    server.serve("/paket", {.body = body});
  }

  std::vector<std::string> eventNames() const {
    std::vector<std::string> names;
    for (const auto& [name, payload] : events.events()) names.push_back(name);
    return names;
  }

  // Looks through the whole event log of the fixture, so it only fits tests in which no check has
  // succeeded before. ASSERT_FALSE leaves this helper, not the calling test.
  void expectFailure(UpdateService& s, const std::string& text) {
    const auto r = s.check();
    ASSERT_FALSE(r.ok());
    EXPECT_THAT(r.error(), HasSubstr(text));
    EXPECT_FALSE(s.status());
    for (const auto& name : eventNames()) EXPECT_NE(name, kReadyEvent);
  }

  FixtureServer server;
  TestSigner signer;
  // Built from server and signer, so it must stay declared after them: members are initialised in
  // that order.
  UpdateSettings settings = settingsFor(server, signer);
  FakeInstaller installer;
  EventLog events;
  // 200,014 bytes, well above the 1000-byte limit and the stall points of up to 4096 bytes used
  // below.
  const std::string package = std::string(200'000, 'R') + "pemasang 0.2.5";
};

TEST_F(UpdateServiceTest, FindsDownloadsVerifiesAndInstalls) {
  publish("0.2.5", package);
  auto s = service();
  EXPECT_FALSE(s.status());

  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  ASSERT_TRUE(r.value());
  const json::value expected = {
      {"versi", "0.2.5"}, {"versi_kini", "0.2.4"}, {"catatan", "Perbaikan ukur"}};
  EXPECT_EQ(toJson(*r.value()), expected);
  EXPECT_EQ(toJson(*s.status()), expected);

  // Progress for every piece, growing to the whole package, then the ready event.
  const auto log = events.events();
  ASSERT_GE(log.size(), 3u);
  std::uint64_t last = 0;
  for (std::size_t i = 0; i + 1 < log.size(); ++i) {
    ASSERT_EQ(log[i].first, kProgressEvent);
    const auto& p = log[i].second.as_object();
    EXPECT_EQ(p.at("versi"), "0.2.5");
    EXPECT_EQ(p.at("total").to_number<std::uint64_t>(), package.size());
    const auto received = p.at("diunduh").to_number<std::uint64_t>();
    // last starts at 0, so the first event must already report bytes, and no amount may repeat.
    EXPECT_GT(received, last);
    last = received;
  }
  EXPECT_EQ(last, package.size());
  EXPECT_EQ(log.back().first, kReadyEvent);
  EXPECT_EQ(log.back().second, expected);

  EXPECT_EQ(s.install(), FakeInstaller::kAnswer);
  EXPECT_EQ(std::string(installer.installed.begin(), installer.installed.end()), package);
  EXPECT_EQ(installer.installedVersion, "0.2.5");
  EXPECT_FALSE(s.status());
  EXPECT_EQ(s.install(), kNothingReady);
}

TEST_F(UpdateServiceTest, ReadyUpdateAnswersWithoutRequests) {
  publish("0.2.5", package);
  auto s = service();
  ASSERT_TRUE(s.check().ok());
  const int feedRequests = server.requests("/desktop/latest.json");
  // A newer release appears, but 0.2.5 is still held ready: the second check answers with it and
  // does not ask the feed again.
  publish("0.2.6", package);
  const auto again = s.check();
  ASSERT_TRUE(again.ok() && again.value());
  EXPECT_EQ(again.value()->versi, "0.2.5");
  EXPECT_EQ(server.requests("/desktop/latest.json"), feedRequests);
}

TEST_F(UpdateServiceTest, ReleaseWithoutNotesAndPackageWithoutSize) {
  publish("0.2.5", package, {}, std::nullopt);
  // Sent chunked, so there is no size to report and total becomes null.
  server.serve("/paket", {.body = package, .announceLength = false});
  auto s = service();
  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(toJson(*r.value()).as_object().at("catatan").is_null());
  const auto log = events.events();
  ASSERT_GE(log.size(), 2u);
  EXPECT_TRUE(log.front().second.as_object().at("total").is_null());
}

TEST_F(UpdateServiceTest, NeverInstallsAReleaseThatIsNotNewer) {
  // In version order 0.2.4-rc.9 comes before 0.2.4, and +build.2 does not count at all. All four
  // give a success without a value, not an error.
  for (const char* version : {"0.2.4", "0.2.4-rc.9", "0.2.3", "0.2.4+build.2"}) {
    publish(version, package);
    auto s = service();
    const auto r = s.check();
    ASSERT_TRUE(r.ok()) << version << ": " << r.error();
    EXPECT_FALSE(r.value()) << version;
    EXPECT_FALSE(s.status());
  }
  EXPECT_TRUE(events.events().empty());
  EXPECT_EQ(server.requests("/paket"), 0);
}

TEST_F(UpdateServiceTest, RefusesPackagesThatFailTheSignatureCheck) {
  // A stranger has its own random key id and fails there; an impostor copies the id and fails only
  // at the signature.
  const TestSigner stranger;
  auto editedComment = signer.sign(bytesOf(package));
  // Changed after signing: the package signature still fits, and only the global signature, which
  // covers the comment, does not.
  editedComment.trustedComment = "timestamp:1\tfile:rimbawan-0.2.9";
  struct Case {
    const char* name;
    std::string servedPackage;
    std::string signature;
    const char* text;
  };
  const Case cases[] = {
      {"kunci lain", package, stranger.sign(bytesOf(package)).encode(), "id kunci tidak cocok"},
      {"tanda tangan palsu", package, signer.impostor().sign(bytesOf(package)).encode(),
       "tanda tangan tidak cocok"},
      {"paket diubah", package + "#", signer.sign(bytesOf(package)).encode(),
       "tanda tangan tidak cocok"},
      {"komentar tepercaya diubah", package, editedComment.encode(),
       "komentar tepercaya pada tanda tangan telah diubah"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    publish("0.2.5", c.servedPackage, c.signature);
    auto s = service();
    expectFailure(s, c.text);
    EXPECT_EQ(s.install(), kNothingReady);
  }
}

TEST_F(UpdateServiceTest, UnsignedReleaseIsRefusedBeforeDownload) {
  // Written by hand because feedJson() always puts in a signature.
  server.serve("/desktop/latest.json",
               {.body = R"({"version":"0.2.5","url":")" + server.url("/paket") + R"("})"});
  server.serve("/paket", {.body = package});
  auto s = service();
  expectFailure(s, "tidak bertanda tangan");
  EXPECT_EQ(server.requests("/paket"), 0);
}

TEST_F(UpdateServiceTest, BuildWithoutKeyAcceptsNothing) {
  publish("0.2.5", package);
  // Without a key no signature could be checked, so the refusal comes before the feed is even
  // requested.
  settings.publicKey.clear();
  auto s = service();
  expectFailure(s, "kunci publik pembaruan tidak valid: belum diatur saat build");
  EXPECT_EQ(server.requests("/desktop/latest.json"), 0);
}

TEST_F(UpdateServiceTest, DownloadRefusals) {
  struct Case {
    const char* name;
    FixtureResponse response;
    const char* text;
  };
  const auto http = "http://127.0.0.1:1/paket";
  // The macet case sends 4096 bytes and then nothing, so the rate stays under the limit for the 1
  // second set by settingsFor().
  const Case cases[] = {
      {"status", {.status = 404, .body = "hilang"}, "server menjawab HTTP 404"},
      {"pengalihan ke http",
       {.status = 302, .location = http},
       "hanya alamat HTTPS yang diizinkan, juga untuk pengalihan: http://127.0.0.1:1/paket"},
      {"terlalu besar", {.body = package}, "ukuran melebihi batas 1000 byte"},
      {"terlalu besar tanpa ukuran",
       {.body = package, .announceLength = false},
       "ukuran melebihi batas 1000 byte"},
      {"macet",
       {.body = package, .stallAfter = 4096},
       "unduhan macet: kurang dari 1024 byte/detik selama 1 detik"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    publish("0.2.5", package);
    server.serve("/paket", c.response);
    // The limit hangs on the case name: names starting with terlalu get 1000 bytes, the others 1
    // << 30, so renaming a case can change what it tests.
    settings.maxPackageBytes = std::string_view(c.name).starts_with("terlalu") ? 1000 : 1 << 30;
    auto s = service();
    expectFailure(s, std::string("gagal mengunduh paket: ") + c.text);
  }
}

TEST_F(UpdateServiceTest, PackageAddressMustBeHttps) {
  server.serve("/desktop/latest.json",
               {.body = feedJson("0.2.5", "http://127.0.0.1:1/paket",
                                 signer.sign(bytesOf(package)).encode())});
  auto s = service();
  expectFailure(s, "gagal mengunduh paket: hanya alamat HTTPS yang diizinkan");
}

TEST_F(UpdateServiceTest, FollowsHttpsRedirects) {
  publish("0.2.5", package);
  server.serve("/desktop/latest.json",
               {.status = 301, .location = server.url("/rilis/latest.json")});
  server.serve("/rilis/latest.json", {.body = feedJson("0.2.5", server.url("/unduh"),
                                                       signer.sign(bytesOf(package)).encode())});
  server.serve("/unduh", {.status = 302, .location = server.url("/paket")});
  auto s = service();
  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(r.value());
}

TEST_F(UpdateServiceTest, FeedRefusals) {
  publish("0.2.5", package);
  struct Case {
    const char* name;
    std::optional<std::string> override;
    const char* text;
  };
  // Only the last case reaches the server, which answers 404 for a path it does not know. The
  // others fail earlier: at parsing, at the scheme and at connecting.
  const Case cases[] = {
      {"bukan alamat", "bukan alamat", "RIMBAWAN_UPDATE_URL tidak valid: "},
      {"bukan https", "http://127.0.0.1:1/desktop/latest.json",
       "alamat info rilis harus HTTPS: http://127.0.0.1:1/desktop/latest.json"},
      {"tidak terjangkau", "https://127.0.0.1:1/desktop/latest.json",
       "gagal mengambil info rilis: server tidak dapat dihubungi"},
      {"tidak ada", server.url("/tidak-ada.json"),
       "gagal mengambil info rilis: server menjawab HTTP 404"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto s = service(c.override);
    expectFailure(s, c.text);
  }
  EXPECT_EQ(server.requests("/paket"), 0);
}

TEST_F(UpdateServiceTest, OverrideReplacesTheFeedAddress) {
  publish("0.2.5", package);
  // The version differs from the published 0.2.5, so the result tells which feed was read.
  server.serve("/lain.json", {.body = feedJson("0.2.6", server.url("/paket"),
                                               signer.sign(bytesOf(package)).encode())});
  auto s = service(server.url("/lain.json"));
  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_EQ(r.value()->versi, "0.2.6");
  EXPECT_EQ(server.requests("/desktop/latest.json"), 0);
}

TEST_F(UpdateServiceTest, OverrideThatIsNotTextIsIgnored) {
  publish("0.2.5", package);
  // The bytes ff and fe never occur in UTF-8. The check still succeeds because it uses the feed
  // address in settings instead.
  auto s = service(std::string("https://\xff\xfe/latest.json"));
  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(r.value());
}

TEST_F(UpdateServiceTest, CertificateOfAnUnknownAuthorityIsRefused) {
  publish("0.2.5", package);
  // Without the test CA the handshake fails before an HTTP request is sent, hence the count of 0
  // below.
  settings.caFile.clear();
  auto s = service();
  expectFailure(s, "gagal mengambil info rilis: sertifikat server tidak tepercaya");
  EXPECT_EQ(server.requests("/desktop/latest.json"), 0);
}

TEST_F(UpdateServiceTest, FeedRequestHasAnOverallTimeLimit) {
  publish("0.2.5", package);
  server.serve("/desktop/latest.json", {.body = std::string(5000, ' '), .stallAfter = 4000});
  // The stall limit is 1 second as well, but the expected message is the one for the whole
  // request.
  settings.feedTimeout = std::chrono::seconds(1);
  auto s = service();
  expectFailure(s, "gagal mengambil info rilis: waktu permintaan habis");
  EXPECT_EQ(server.requests("/paket"), 0);
}

TEST_F(UpdateServiceTest, SecondCheckDuringADownloadGivesNothingAtOnce) {
  publish("0.2.5", package);
  server.serve("/paket", {.body = package, .stallAfter = 1000});
  auto s = service();
  // Waiting for the package request makes sure that the first check has reached its download. The
  // future is declared after s, so leaving the test early waits for the thread before s goes away.
  auto first = std::async(std::launch::async, [&] { return s.check(); });
  while (server.requests("/paket") == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const auto second = s.check();
  ASSERT_TRUE(second.ok());
  EXPECT_FALSE(second.value());
  const auto firstOutcome = first.get();
  ASSERT_FALSE(firstOutcome.ok());
  EXPECT_THAT(firstOutcome.error(), HasSubstr("macet"));

  // The flag is cleared after a failure: the next check runs again.
  server.serve("/paket", {.body = package});
  const auto third = s.check();
  ASSERT_TRUE(third.ok()) << third.error();
  EXPECT_TRUE(third.value());
}

// Closing the program stops the download it has in flight instead of waiting for it: until then
// the ended program would keep its single-instance name and a new start would open no window.
TEST_F(UpdateServiceTest, StopEndsTheDownloadInFlight) {
  publish("0.2.5", package);
  server.serve("/paket", {.body = package, .stallAfter = 1000});
  settings.stallTime = std::chrono::seconds(5);  // only a backstop: the stop must come first
  auto s = service();
  // The first event shows that package bytes have arrived, so stop() meets a download that is
  // under way.
  auto running = std::async(std::launch::async, [&] { return s.check(); });
  while (events.events().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  s.stop();
  const auto outcome = running.get();
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.error(), "gagal mengunduh paket: dihentikan karena program ditutup");
  EXPECT_FALSE(s.status());

  // A stopped service asks nothing more of the network.
  const int feedRequests = server.requests("/desktop/latest.json");
  EXPECT_FALSE(s.check().ok());
  EXPECT_EQ(server.requests("/desktop/latest.json"), feedRequests);
}

TEST_F(UpdateServiceTest, EventSinkFailuresAreIgnored) {
  publish("0.2.5", package);
  UpdateService s(
      settings, kRunningVersion, installer,
      [](std::string_view, const json::value&) { throw std::runtime_error("halaman tertutup"); },
      [] { return std::nullopt; });
  // The sink throws on each event it is given, and the update must still end up ready.
  const auto r = s.check();
  ASSERT_TRUE(r.ok()) << r.error();
  EXPECT_TRUE(s.status());
}

}  // namespace
}  // namespace rimbawan::host::update
