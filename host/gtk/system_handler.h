#pragma once

#include <filesystem>
#include <string_view>

#include "host/core/result.h"

namespace rimbawan::host::gtk {

// Opens an address with the user's default handler, as one argument and never through a shell.
// Fails with the system's message.
Result<Done> openWithDefaultHandler(std::string_view url);

// Shows a finished download selected in the file manager, or at least its folder. Failures are
// ignored: the file is already saved.
void showInFileManager(const std::filesystem::path& file);

}  // namespace rimbawan::host::gtk
