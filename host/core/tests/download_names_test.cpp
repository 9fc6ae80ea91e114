/*
 * Checks how a proposed file name becomes a destination that is free: cleaned by downloadName,
 * numbered by numberedName, and held by DownloadNames from reserve until release. Most reservation
 * tests replace the disk with a lambda, so their paths need not exist.
 */
#include "host/core/download_names.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

namespace fs = std::filesystem;

TEST(DownloadNames, NameFromTheProposal) {
  // Just the last path part is kept, and a name that is empty, a dot name, invalid UTF-8 or holds
  // a NUL becomes unduhan. The bytes c0 af are an overlong form of a slash. The explicit length 5
  // keeps the bytes from the NUL on, which a plain literal would lose.
  const std::pair<std::string, std::string> cases[] = {
      {"rekap.xlsx", "rekap.xlsx"},
      {"/tmp/unduh/laporan kas.pdf", "laporan kas.pdf"},
      {"folder/", "folder"},
      {"", "unduhan"},
      {"/", "unduhan"},
      {".", "unduhan"},
      {"a/..", "unduhan"},
      {"bad\xff\xfe.csv", "unduhan"},
      {"nota\xc3\xa9.pdf", "nota\xc3\xa9.pdf"},
      {"overlong\xc0\xaf.txt", "unduhan"},
      {std::string("nul\0x", 5), "unduhan"},
  };
  for (const auto& [proposed, name] : cases) EXPECT_EQ(downloadName(proposed), name) << proposed;
}

TEST(DownloadNames, NumberedNames) {
  // The number goes before the last extension, and a leading dot, as in .env, does not start one.
  EXPECT_EQ(numberedName("laporan.xlsx", 1), "laporan (1).xlsx");
  EXPECT_EQ(numberedName("a.tar.gz", 1), "a.tar (1).gz");
  EXPECT_EQ(numberedName("unduhan", 2), "unduhan (2)");
  EXPECT_EQ(numberedName(".env", 1), ".env (1)");
}

TEST(DownloadNames, TwoQuickDownloadsOfOneNameNeverShareADestination) {
  std::set<fs::path> onDisk = {"/u/rekap.xlsx"};
  DownloadNames names([&](const fs::path& p) { return onDisk.count(p) > 0; });

  // rekap.xlsx is on disk, so the first call gets (1). That name is not on disk yet, and the
  // reservation alone pushes the second call to (2).
  auto first = names.reserve("rekap.xlsx", "/u").value();
  auto second = names.reserve("rekap.xlsx", "/u").value();
  EXPECT_EQ(first, "/u/rekap (1).xlsx");
  EXPECT_EQ(second, "/u/rekap (2).xlsx");

  EXPECT_EQ(names.reserve("", "/u").value(), "/u/unduhan");
  EXPECT_EQ(names.reserve("", "/u").value(), "/u/unduhan (1)");

  // A finished download is a file on disk; a failed one frees its name.
  onDisk.insert(first);
  names.release(first);
  names.release(second);
  // (1) is now taken by the file on disk, while (2) was released without a file and is free again.
  EXPECT_EQ(names.reserve("rekap.xlsx", "/u").value(), "/u/rekap (2).xlsx");
}

TEST(DownloadNames, SearchIsBounded) {
  // Each candidate name is reported as taken, so the search has to give up by itself.
  DownloadNames names([](const fs::path&) { return true; });
  auto result = names.reserve("x.pdf", "/u");
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "tidak ada nama bebas untuk x.pdf");
}

TEST(DownloadNames, DanglingSymlinkCountsAsTaken) {
  testing::TempFolder folder;
  // The link's target does not exist. A check that follows links would call nota.pdf free, though
  // the name is in use.
  fs::create_symlink(folder.path() / "hilang", folder.path() / "nota.pdf");
  std::ofstream(folder.path() / "nota (1).pdf") << "x";
  DownloadNames names;
  EXPECT_EQ(names.reserve("nota.pdf", folder.path()).value(), folder.path() / "nota (2).pdf");
}

}  // namespace
}  // namespace rimbawan::host
