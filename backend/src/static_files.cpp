/*
 * Maps a request path to a regular file under a root folder and answers GET and HEAD with its
 * bytes. The handler passes the path to resolveStatic, which first checks it as plain text, then
 * tries candidate files in order and compares canonical paths, so a symlink is judged by its
 * target. An empty result stands for both a refused path and no match, and becomes a 404.
 */
#include "static_files.h"

#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace rimbawan {

namespace {

std::string contentType(const fs::path& p) {
  static const std::map<std::string, std::string> types = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".json", "application/json"},
      {".webmanifest", "application/manifest+json"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
      {".ttf", "font/ttf"},
      {".txt", "text/plain; charset=utf-8"},
      {".csv", "text/csv; charset=utf-8"},
      {".wasm", "application/wasm"},
      {".map", "application/json"}};
  auto it = types.find(p.extension().string());
  // extension() is the last suffix with its dot, so "app.js.map" is looked up as ".map".
  return it == types.end() ? "application/octet-stream" : it->second;
}

bool safeRelative(const std::string& path) {
  // Reject any ".." segment and NUL before touching the file system.
  if (path.find('\0') != std::string::npos) return false;
  size_t start = 0;
  // A trailing slash leaves start equal to size, which yields one last empty segment; the break
  // below ends the loop.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string seg =
        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (seg == ".." || seg.find('\\') != std::string::npos) return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

}  // namespace

fs::path resolveStatic(const fs::path& root, const std::string& path) {
  if (!safeRelative(path)) return {};
  // Leading slashes must go because root / "/app.js" would discard root and give "/app.js".
  // Trailing ones would turn "docs/" into "docs/.html".
  std::string rel = path;
  while (!rel.empty() && rel.front() == '/') rel.erase(rel.begin());
  while (!rel.empty() && rel.back() == '/') rel.pop_back();
  std::vector<fs::path> candidates;
  if (!rel.empty()) {
    candidates.push_back(root / rel);
    candidates.push_back(root / (rel + ".html"));
    candidates.push_back(root / rel / "index.html");
  }
  // For "/" this is the only candidate; for an unknown path such as "/tidak/ada" it is the last.
  candidates.push_back(root / "index.html");
  std::error_code ec;
  fs::path canonicalRoot = fs::canonical(root, ec);
  if (ec) return {};
  for (const auto& c : candidates) {
    // A directory fails this test, so "/docs" moves on from the folder to docs.html and then
    // docs/index.html.
    if (!fs::is_regular_file(c, ec)) continue;
    fs::path real = fs::canonical(c, ec);
    if (ec) continue;
    // Symlinks pointing outside the folder are not served.
    auto [r, _] =
        std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), real.begin(), real.end());
    // Reaching the root's end means real begins with every component of it. Comparing components,
    // not characters, keeps /srv/web-old from counting as inside /srv/web.
    if (r == canonicalRoot.end()) return real;
  }
  return {};
}

Handler staticFiles(fs::path root) {
  return [root = std::move(root)](const Request& req) {
    if (req.method() != http::verb::get && req.method() != http::verb::head) {
      return textResponse(http::status::method_not_allowed, "Method not allowed\n",
                          "text/plain; charset=utf-8");
    }
    fs::path file = resolveStatic(root, req.path);
    if (file.empty()) {
      return textResponse(http::status::not_found, "Not found\n", "text/plain; charset=utf-8");
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The type comes from the resolved file, not the request path, so "/docs" is sent as HTML.
    Response r = textResponse(http::status::ok, ss.str(), contentType(file));
    // Vite puts content hashes in asset names; everything else must be revalidated.
    bool hashed = req.path.rfind("/assets/", 0) == 0;
    r.set(http::field::cache_control, hashed ? "public, max-age=31536000, immutable" : "no-cache");
    return r;
  };
}

}  // namespace rimbawan
