/*
 * Turns a request path into the key of an existing asset, loads the bytes behind that key and
 * names their content type. Lookup and loading go through the AssetSource interface, so path
 * resolution works the same for the embedded table and for a folder. The embedded source finds an
 * entry by binary search and decompresses it on each load, while the folder source maps the key to
 * a path below its root and reads the file as it is.
 */
#include "host/core/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

namespace rimbawan::host {

std::optional<std::string> resolveAsset(std::string_view requestPath, const AssetSource& assets) {
  std::string path(requestPath);
  if (path.empty() || path == "/") path = "/index.html";
  if (path.front() != '/') path.insert(0, "/");
  std::vector<std::string> candidates;
  // "/docs" tries "/docs", "/docs.html" and "/docs/index.html" in that order; "/docs/" can only
  // mean the index page inside it.
  if (path.back() == '/') {
    candidates = {path + "index.html"};
  } else {
    candidates = {path, path + ".html", path + "/index.html"};
  }
  for (const std::string& candidate : candidates) {
    if (assets.contains(candidate)) return candidate;
  }
  if (assets.contains("/index.html")) return std::string("/index.html");
  return std::nullopt;
}

const EmbeddedAsset* EmbeddedAssets::find(std::string_view path) const {
  // Binary search, so an entry out of path order may not be found. lower_bound gives the first
  // path not less than the key, hence the equality check afterwards.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), path,
                             [](const EmbeddedAsset& e, std::string_view p) { return e.path < p; });
  return it != entries_.end() && it->path == path ? &*it : nullptr;
}

Result<std::string> EmbeddedAssets::load(std::string_view path) const {
  const EmbeddedAsset* entry = find(path);
  if (!entry) return Result<std::string>::failure("tidak ada: " + std::string(path));
  return brotliDecompress(blob_.subspan(entry->offset, entry->size));
}

// Maps a key to a path under root_, or to nothing when the key is refused. contains() and load()
// both come through here, so they refuse the same keys.
std::optional<std::filesystem::path> FolderAssets::locate(std::string_view path) const {
  // The leading slash has to be removed: joining root_ with an absolute path would discard root_
  // and yield the absolute path alone.
  std::filesystem::path relative = std::filesystem::path(path).relative_path();
  for (const auto& part : relative) {
    if (part == "..") return std::nullopt;
  }
  // The system's file calls stop at a zero byte, so they would open a different name from the one
  // checked here.
  if (path.find('\0') != std::string_view::npos) return std::nullopt;
  return root_ / relative;
}

bool FolderAssets::contains(std::string_view path) const {
  auto file = locate(path);
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  return file && std::filesystem::is_regular_file(*file, ec);
}

Result<std::string> FolderAssets::load(std::string_view path) const {
  auto file = locate(path);
  if (!file) return Result<std::string>::failure("tidak ada: " + std::string(path));
  std::ifstream in(*file, std::ios::binary);
  if (!in) return Result<std::string>::failure("tidak ada: " + std::string(path));
  std::ostringstream bytes;
  // An empty file sets the failbit on the output stream, but str() still returns an empty string,
  // so the load succeeds.
  bytes << in.rdbuf();
  return Result<std::string>::success(std::move(bytes).str());
}

// Decodes one complete Brotli stream through a 64 KiB buffer. The decoder advances next_in and
// available_in itself, so each round continues where the last stopped and only the output buffer
// is reset. An output of 150000 bytes arrives as 65536, 65536 and 18928.
Result<std::string> brotliDecompress(std::span<const unsigned char> compressed) {
  struct Free {
    void operator()(BrotliDecoderState* s) const { BrotliDecoderDestroyInstance(s); }
  };
  std::unique_ptr<BrotliDecoderState, Free> state(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  std::string out;
  const uint8_t* next_in = compressed.data();
  size_t available_in = compressed.size();
  std::array<uint8_t, 64 * 1024> chunk;
  for (;;) {
    uint8_t* next_out = chunk.data();
    size_t available_out = chunk.size();
    auto rc = BrotliDecoderDecompressStream(state.get(), &available_in, &next_in, &available_out,
                                            &next_out, nullptr);
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
    if (rc == BROTLI_DECODER_RESULT_SUCCESS) return Result<std::string>::success(std::move(out));
    // All the input was handed over at the start, so a request for more means the stream is cut
    // short. The one remaining result, a full output buffer, goes round the loop again.
    if (rc == BROTLI_DECODER_RESULT_ERROR || rc == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) {
      return Result<std::string>::failure("aset rusak");
    }
  }
}

std::string_view mimeType(std::string_view path) {
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html"},
      {".js", "text/javascript"},
      {".mjs", "text/javascript"},
      {".css", "text/css"},
      {".json", "application/json"},
      {".map", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".gif", "image/gif"},
      {".ico", "image/x-icon"},
      {".woff2", "font/woff2"},
      {".woff", "font/woff"},
      {".ttf", "font/ttf"},
      {".otf", "font/otf"},
      {".wasm", "application/wasm"},
      {".txt", "text/plain"},
      {".csv", "text/csv"},
      {".xml", "application/xml"},
      {".pdf", "application/pdf"},
  };
  auto slash = path.rfind('/');
  auto dot = path.rfind('.');
  // The dot must come after the last slash, so "/v1.2/readme" has no extension. Only the last
  // extension counts: "app.js.map" is looked up as ".map".
  if (dot != std::string_view::npos && (slash == std::string_view::npos || dot > slash)) {
    std::string ext(path.substr(dot));
    // tolower is undefined for negative values other than EOF, so each byte is passed as unsigned
    // char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [suffix, type] : kTypes) {
      if (ext == suffix) return type;
    }
  }
  return "application/octet-stream";
}

}  // namespace rimbawan::host
