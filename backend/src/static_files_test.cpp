/*
 * Runs resolveStatic against a real temporary folder to check the candidate order, the fallback to
 * index.html and the refusal of paths that leave the folder.
 */
#include "static_files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace rimbawan {
namespace {

TEST(StaticFiles, LookupOrderAndConfinement) {
  fs::path root = fs::temp_directory_path() / ("rimbawan-static-" + std::to_string(getpid()));
  fs::create_directories(root / "docs");
  for (const char* f : {"index.html", "kebijakan-privasi.html", "docs/index.html", "app.js"}) {
    std::ofstream(root / f) << f;
  }
  fs::path outside = root.parent_path() / ("rimbawan-secret-" + std::to_string(getpid()));
  std::ofstream(outside) << "secret";
  // The target is an existing regular file, so only the comparison with the canonical root can
  // reject it.
  fs::create_symlink(outside, root / "link.txt");
  struct Case {
    const char* path;
    const char* file;
  };
  for (const Case& c : {Case{"/", "index.html"}, Case{"/app.js", "app.js"},
                        Case{"/kebijakan-privasi", "kebijakan-privasi.html"},
                        Case{"/docs", "docs/index.html"}, Case{"/docs/", "docs/index.html"},
                        Case{"/tidak/ada", "index.html"}, Case{"/link.txt", "index.html"}}) {
    // The result is canonical, and the temporary folder may itself lie behind a symlink, so the
    // expected path is made canonical too.
    EXPECT_EQ(resolveStatic(root, c.path), fs::canonical(root / c.file)) << c.path;
  }
  EXPECT_TRUE(resolveStatic(root, "/../etc/passwd").empty());
  EXPECT_TRUE(resolveStatic(root, "/docs/../../x").empty());
  fs::remove_all(root);
  fs::remove(outside);
}

}  // namespace
}  // namespace rimbawan
