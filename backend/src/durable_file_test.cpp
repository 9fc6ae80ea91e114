/*
 * Exercises writeDurably on a real temporary folder: creation, replacement and two refused paths.
 */
#include "durable_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace rimbawan {
namespace {

std::string read(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(DurableFile, WritesReplacesCreatesFoldersAndLeavesNoTemporary) {
  // The process id keeps parallel test runs out of each other's folder.
  fs::path root = fs::temp_directory_path() / ("rimbawan-durable-" + std::to_string(getpid()));
  fs::remove_all(root);
  fs::create_directories(root);
  const fs::path file = root / "a" / "b" / "isi";
  ASSERT_TRUE(writeDurably(file, "pertama"));
  // 3 << 20 is 3,145,728 bytes, replacing the 7 bytes written before.
  ASSERT_TRUE(writeDurably(file, std::string(3 << 20, 'x')));
  EXPECT_EQ(read(file), std::string(3 << 20, 'x'));
  // A single entry proves that neither write left its temporary beside the file.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);

  // A folder that cannot take the file: refused, and nothing left under another name.
  fs::create_directories(root / "tertutup");
  fs::permissions(root / "tertutup", fs::perms::owner_read | fs::perms::owner_exec);
  // Root bypasses permission bits, so the refusal can only be checked as another user.
  if (geteuid() != 0) {
    EXPECT_FALSE(writeDurably(root / "tertutup" / "isi", "x"));
    EXPECT_TRUE(fs::is_empty(root / "tertutup"));
  }
  // A path whose folder is a file.
  EXPECT_FALSE(writeDurably(file / "di-bawah-berkas", "x"));
  fs::permissions(root / "tertutup", fs::perms::owner_all);
  fs::remove_all(root);
}

}  // namespace
}  // namespace rimbawan
