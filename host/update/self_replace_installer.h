#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/update/installer.h"

namespace rimbawan::host::update {

// Linux has no installer program to hand over to: a self-contained build replaces its own
// executable with the verified new one and starts it in place of the running process.
class SelfReplaceInstaller : public Installer {
 public:
  // `arguments` become the new process's argument list. `beforeRestart` gives up what the new
  // process must be able to take: it saves the window placement, closes the local store and
  // releases the single-instance lock (a new process would otherwise hand over to this one).
  SelfReplaceInstaller(std::filesystem::path executable, std::vector<std::string> arguments,
                       std::function<void()> beforeRestart);

  std::optional<std::string> unavailableReason() const override;

  // Writes the package beside the executable, flushes it to disk and renames it over the old
  // one, so a crash at any moment leaves either the old or the new program whole.
  std::string install(std::span<const std::uint8_t> package, const Release& release) override;

 private:
  std::filesystem::path executable_;
  std::vector<std::string> arguments_;
  std::function<void()> beforeRestart_;
};

// A build installed by the system's package manager: its files belong to the package manager,
// so it never downloads an update and says why.
class PackageManagerInstaller : public Installer {
 public:
  std::optional<std::string> unavailableReason() const override;
  std::string install(std::span<const std::uint8_t> package, const Release& release) override;
};

// The installer of this build: package-managed builds (the RIMBAWAN_UPDATE_PACKAGE_MANAGED
// build setting) get the refusal, self-contained ones replace the running executable.
std::unique_ptr<Installer> makeLinuxInstaller(std::vector<std::string> arguments,
                                              std::function<void()> beforeRestart);

}  // namespace rimbawan::host::update
