#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "host/core/result.h"

namespace rimbawan::host {

// "/konfigurasi.json" of the asset origin: the backend address and public key the web client
// starts with. The environment wins when both values are set; otherwise the file of that name in
// the data folder, when it holds both as text.
Result<std::string> clientConfig(const std::optional<std::string>& supabaseUrl,
                                 const std::optional<std::string>& supabaseAnonKey,
                                 const std::filesystem::path& dataFolder);

}  // namespace rimbawan::host
