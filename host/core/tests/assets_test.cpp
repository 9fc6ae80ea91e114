/*
 * Checks how request paths map to asset keys, how Brotli-packed content is unpacked, and how
 * folder files and MIME types are treated. Packed compresses a map of files into one blob plus a
 * table of offsets, and most embedded-asset tests resolve and load from that. The folder test
 * works on real files in a temporary folder instead.
 */
#include "host/core/assets.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "host/core/tests/temp_folder.h"

namespace rimbawan::host {
namespace {

// An embedded table built the way the build tool builds it.
class Packed {
 public:
  explicit Packed(const std::map<std::string, std::string>& files) {
    for (const auto& [path, content] : files) paths_.push_back(path);
    for (const auto& [path, content] : files) {
      std::vector<uint8_t> out(BrotliEncoderMaxCompressedSize(content.size()) + 16);
      // size goes in as the capacity of out and comes back as the compressed length, which the
      // entry and the insert below depend on.
      size_t size = out.size();
      BrotliEncoderCompress(5, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, content.size(),
                            reinterpret_cast<const uint8_t*>(content.data()), &size, out.data());
      entries_.push_back({"", blob_.size(), size});
      blob_.insert(blob_.end(), out.begin(), out.begin() + size);
    }
    // Both loops above walk the same sorted map, so entry i belongs to path i.
    for (std::size_t i = 0; i < paths_.size(); ++i) entries_[i].path = paths_[i];
  }
  EmbeddedAssets table() const { return EmbeddedAssets(entries_, blob_); }
  std::vector<unsigned char>& blob() { return blob_; }

 private:
  std::vector<std::string> paths_;
  std::vector<EmbeddedAsset> entries_;
  std::vector<unsigned char> blob_;
};

TEST(Assets, RequestPathsResolveInOrderWithTheStartPageLast) {
  Packed packed({{"/index.html", "<!doctype html>"},
                 {"/supplier/index.html", "portal"},
                 {"/unduh.html", "unduh"},
                 {"/assets/app-1a2b.js", "export{}"}});
  auto table = packed.table();
  // An exact file, a folder's index.html and a name with .html added are all found. Anything else
  // gets the start page: /kas/2024 matches no file, and neither does the missing script
  // /assets/hilang.js.
  const std::pair<const char*, const char*> cases[] = {
      {"", "/index.html"},
      {"/", "/index.html"},
      {"/supplier", "/supplier/index.html"},
      {"/supplier/", "/supplier/index.html"},
      {"/unduh", "/unduh.html"},
      {"/assets/app-1a2b.js", "/assets/app-1a2b.js"},
      {"/assets/hilang.js", "/index.html"},
      {"/kas/2024", "/index.html"},
  };
  for (const auto& [request, key] : cases) {
    EXPECT_EQ(resolveAsset(request, table), std::string(key)) << request;
  }
  EXPECT_EQ(table.load("/supplier/index.html").value(), "portal");
  EXPECT_FALSE(table.load("/tidak-ada").ok());
  // With no /index.html in the table there is nothing to fall back to, so the result is empty.
  Packed withoutStartPage(std::map<std::string, std::string>{{"/a.js", ""}});
  EXPECT_EQ(resolveAsset("/x", withoutStartPage.table()), std::nullopt);
}

TEST(Assets, DamagedStreamIsAnError) {
  const unsigned char garbage[] = {0xff, 0x13, 0x00, 0x7a, 0x01, 0xee, 0x42, 0x99};
  // The second entry is a stream of zero bytes. Even empty content takes at least one byte in
  // Brotli, so this is an error and not an empty file.
  const EmbeddedAsset entries[] = {{"/index.html", 0, sizeof garbage}, {"/kosong", 0, 0}};
  EmbeddedAssets table(entries, garbage);
  EXPECT_FALSE(table.load("/index.html").ok());
  EXPECT_FALSE(table.load("/kosong").ok());
}

TEST(Assets, LargeFileDecompressesWhole) {
  std::string big;
  // 7919 % 26 is 15, so the letters run a, p, e and repeat after 26. The text packs very small and
  // must grow back to 300,000 bytes. The last product is about 2.4 billion, beyond a 32-bit int,
  // hence the long operand.
  for (int i = 0; i < 300'000; ++i) big += static_cast<char>('a' + (i * 7919L) % 26);
  Packed packed({{"/wilayah/desa.json", big}});
  EXPECT_EQ(packed.table().load("/wilayah/desa.json").value(), big);
}

TEST(Assets, FolderAssetsStayInsideTheFolder) {
  testing::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "web");
  std::ofstream(folder.path() / "web" / "index.html") << "start";
  // This file really exists beside web, so the refusals below cannot come from a missing file.
  std::ofstream(folder.path() / "rahasia.txt") << "secret";
  FolderAssets assets(folder.path() / "web");
  EXPECT_EQ(assets.load("/index.html").value(), "start");
  EXPECT_FALSE(assets.contains("/../rahasia.txt"));
  EXPECT_FALSE(assets.load("/../rahasia.txt").ok());
  EXPECT_EQ(resolveAsset("/../rahasia.txt", assets), "/index.html");
}

TEST(Assets, MimeTypes) {
  // Extensions match in any letter case (.MJS), and a dot in a folder name is not an extension:
  // /v1.2/README gets the default type.
  const std::pair<const char*, const char*> cases[] = {
      {"/index.html", "text/html"},
      {"/assets/index-4f.js", "text/javascript"},
      {"/assets/worker.MJS", "text/javascript"},
      {"/assets/index.css", "text/css"},
      {"/wilayah/provinsi.json", "application/json"},
      {"/manifest.webmanifest", "application/manifest+json"},
      {"/ikon.svg", "image/svg+xml"},
      {"/assets/arimo-latin.woff2", "font/woff2"},
      {"/favicon.ico", "image/x-icon"},
      {"/LISENSI", "application/octet-stream"},
      {"/v1.2/README", "application/octet-stream"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(mimeType(path), type) << path;
}

}  // namespace
}  // namespace rimbawan::host
