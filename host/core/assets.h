#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host {

// Where the web client's files come from: the table embedded in the executable, or a folder on
// disk in development builds.
class AssetSource {
 public:
  virtual ~AssetSource() = default;
  virtual bool contains(std::string_view path) const = 0;
  // The file's bytes, decompressed.
  virtual Result<std::string> load(std::string_view path) const = 0;
};

// The key a request path is served from: the path itself ("/" means "/index.html"), the path
// with ".html", the path with "/index.html", and finally "/index.html", where the client's own
// routing takes over. Nothing when not even the start page exists.
std::optional<std::string> resolveAsset(std::string_view requestPath, const AssetSource& assets);

// One file of the embedded table: its Brotli stream lies at [offset, offset + size) of the blob.
struct EmbeddedAsset {
  std::string_view path;
  std::size_t offset;
  std::size_t size;
};

// The read-only table compiled into the executable. `entries` are sorted by path.
class EmbeddedAssets final : public AssetSource {
 public:
  EmbeddedAssets(std::span<const EmbeddedAsset> entries, std::span<const unsigned char> blob)
      : entries_(entries), blob_(blob) {}
  bool contains(std::string_view path) const override { return find(path) != nullptr; }
  Result<std::string> load(std::string_view path) const override;

 private:
  const EmbeddedAsset* find(std::string_view path) const;

  std::span<const EmbeddedAsset> entries_;
  std::span<const unsigned char> blob_;
};

// A built client folder read from disk on every request; paths cannot leave the folder.
class FolderAssets final : public AssetSource {
 public:
  explicit FolderAssets(std::filesystem::path root) : root_(std::move(root)) {}
  bool contains(std::string_view path) const override;
  Result<std::string> load(std::string_view path) const override;

 private:
  std::optional<std::filesystem::path> locate(std::string_view path) const;

  std::filesystem::path root_;
};

Result<std::string> brotliDecompress(std::span<const unsigned char> compressed);

// The Content-Type of a served file, by its extension.
std::string_view mimeType(std::string_view path);

}  // namespace rimbawan::host
