/*
 * Replaces a file in one step, with failed system calls reported as false. The order carries the
 * guarantee: bytes are flushed before the rename exposes them, and folders after it, because a new
 * name lasts only once its folder is flushed.
 */
#include "durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "keys.h"

namespace fs = std::filesystem;

namespace rimbawan {
namespace {

bool syncFolder(const fs::path& folder) {
  int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return false;
  bool ok = fsync(fd) == 0;
  close(fd);
  return ok;
}

// Loops because write may take only part of the bytes; an interrupted call is retried.
bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

bool writeDurably(const fs::path& file, std::string_view bytes) {
  // The folders still missing, outermost first: each new one is an entry in its parent.
  std::vector<fs::path> created;
  for (fs::path p = file.parent_path(); !p.empty() && !fs::exists(p); p = p.parent_path()) {
    created.insert(created.begin(), p);
  }
  std::error_code ec;
  for (const auto& folder : created) {
    // A false return without an error means the folder already exists, for instance made by a
    // concurrent writer.
    if (!fs::create_directory(folder, ec) && ec) return false;
  }
  fs::path tmp = file;
  tmp += ".tmp-" + randomHex(6);
  int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) return false;
  bool ok = writeAll(fd, bytes);
  // fsync and close stand left of && so that they run even after a failed write.
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  if (!ok || rename(tmp.c_str(), file.c_str()) != 0) {
    fs::remove(tmp, ec);
    return false;
  }
  // The new content is already in place here, so false no longer means the old file survived.
  if (!syncFolder(file.parent_path())) return false;
  for (const auto& folder : created) {
    if (!syncFolder(folder.parent_path())) return false;
  }
  return true;
}

}  // namespace rimbawan
