#pragma once

#include <filesystem>
#include <string_view>

namespace rimbawan {

// Writes `bytes` as `file` so that, once this returns true, a power cut can lose neither the bytes nor
// the name: the bytes go to a temporary name beside it and are flushed, the temporary is renamed over
// `file`, and every folder whose entries changed (the file's own, and the parent of each folder
// created on the way) is flushed too. False when a step failed; no temporary is left behind.
bool writeDurably(const std::filesystem::path& file, std::string_view bytes);

}  // namespace rimbawan
