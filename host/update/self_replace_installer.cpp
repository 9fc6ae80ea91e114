/*
 * Replaces the running program's file with a downloaded package and restarts into it, or refuses
 * when a package manager owns the installation. The self-replacing path writes a temporary file
 * beside the executable, flushes it, renames it over the old one, then calls execv with the stored
 * arguments. Until the rename, a failure leaves the old program untouched and the temporary file
 * is removed on return. Errors come back as text, and a successful install does not return because
 * the process image is replaced.
 */
#include "host/update/self_replace_installer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace rimbawan::host::update {
namespace {

constexpr const char* kUnavailable = "pembaruan mandiri tidak tersedia: ";

std::string systemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Closes the descriptor and, unless kept, removes the temporary file it belongs to.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string pattern)
      : path_(std::move(pattern)), fd_(::mkstemp(path_.data())), created_(fd_ >= 0) {}
  ~TemporaryFile() {
    close();
    if (created_ && !kept_) ::unlink(path_.c_str());
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  bool opened() const { return created_; }
  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Forgets the descriptor even if closing fails, so the destructor cannot close the same number
  // twice.
  int close() {
    if (fd_ < 0) return 0;
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }
  void keep() { kept_ = true; }

 private:
  // Must stay declared before fd_: mkstemp fills in the pattern inside this string while fd_ is
  // being initialised.
  std::string path_;
  int fd_;
  // Kept apart from fd_, which returns to -1 after close(), so the destructor still knows there is
  // a file to unlink.
  const bool created_;
  bool kept_ = false;
};

bool looksLikeProgram(std::span<const std::uint8_t> package) {
  const auto starts = [&](std::string_view magic) {
    return package.size() >= magic.size() &&
           std::equal(magic.begin(), magic.end(), package.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
  };
  // The literal is split because "\x7fELF" would read the E as another hex digit.
  return starts(
             "\x7f"
             "ELF") ||
         starts("#!");
}

// write may accept only part of the data: if 4 of 10 bytes go out, the loop continues with the
// remaining 6. Empty data succeeds at once.
bool writeAll(int fd, std::span<const std::uint8_t> data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data = data.subspan(static_cast<std::size_t>(n));
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

SelfReplaceInstaller::SelfReplaceInstaller(std::filesystem::path executable,
                                           std::vector<std::string> arguments,
                                           std::function<void()> beforeRestart)
    : executable_(std::move(executable)),
      arguments_(std::move(arguments)),
      beforeRestart_(std::move(beforeRestart)) {}

std::optional<std::string> SelfReplaceInstaller::unavailableReason() const {
  if (executable_.empty()) return kUnavailable + std::string("letak program tidak diketahui");
  const auto folder = executable_.parent_path();
  // Creating and renaming files needs write access to the folder, not to the executable itself.
  if (::access(folder.c_str(), W_OK) != 0) {
    return kUnavailable + systemError("folder program " + folder.string() + " tidak dapat ditulis");
  }
  return std::nullopt;
}

std::string SelfReplaceInstaller::install(std::span<const std::uint8_t> package,
                                          const Release& release) {
  if (!looksLikeProgram(package)) {
    return "paket " + release.version + " bukan program untuk sistem ini";
  }
  struct stat old {};
  // Keeps the old permission bits and adds owner execute, so 0644 becomes 0744; without a readable
  // old file it uses 0755.
  const mode_t mode =
      ::stat(executable_.c_str(), &old) == 0 ? (old.st_mode & 0777) | S_IXUSR : mode_t{0755};

  // Sharing the executable's folder keeps the rename within one filesystem, where it swaps the
  // file atomically.
  TemporaryFile next(
      (executable_.parent_path() / ("." + executable_.filename().string() + ".baru-XXXXXX"))
          .string());
  if (!next.opened()) return systemError("gagal membuat berkas sementara");
  if (!writeAll(next.fd(), package)) return systemError("gagal menulis versi baru");
  if (::fchmod(next.fd(), mode) != 0) return systemError("gagal mengatur izin versi baru");
  // Flushed before the rename, so the final name does not point at data that has not reached the
  // disk.
  if (::fsync(next.fd()) != 0) return systemError("gagal menyimpan versi baru ke disk");
  // Linux refuses to execute a file still open for writing, so this must precede execv.
  if (next.close() != 0) return systemError("gagal menutup versi baru");
  if (::rename(next.path().c_str(), executable_.c_str()) != 0) {
    return systemError("gagal mengganti " + executable_.string());
  }
  // The temporary name no longer exists after the rename, so the destructor has nothing to remove.
  next.keep();
  syncFolder(executable_.parent_path());

  if (beforeRestart_) beforeRestart_();
  // These pointers borrow from arguments_, and execv requires the closing null.
  std::vector<char*> argv;
  for (auto& a : arguments_) argv.push_back(a.data());
  argv.push_back(nullptr);
  ::execv(executable_.c_str(), argv.data());
  // Reached only when execv fails; the new version is already in place and beforeRestart_ has run.
  return systemError("gagal menjalankan versi baru");
}

std::optional<std::string> PackageManagerInstaller::unavailableReason() const {
  return std::string(kUnavailable) +
         "Rimbawan Desktop ini dipasang lewat pengelola paket sistem; perbarui lewat pengelola "
         "paket tersebut";
}

std::string PackageManagerInstaller::install(std::span<const std::uint8_t>, const Release&) {
  return *unavailableReason();
}

std::unique_ptr<Installer> makeLinuxInstaller(std::vector<std::string> arguments,
                                              std::function<void()> beforeRestart) {
#if RIMBAWAN_UPDATE_PACKAGE_MANAGED
  (void)arguments;
  (void)beforeRestart;
  return std::make_unique<PackageManagerInstaller>();
#else
  std::error_code ec;
  // On failure this yields an empty path, which unavailableReason() reports as an unknown program
  // location.
  auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  return std::make_unique<SelfReplaceInstaller>(std::move(executable), std::move(arguments),
                                                std::move(beforeRestart));
#endif
}

}  // namespace rimbawan::host::update
