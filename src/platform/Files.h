#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Replaces the file's content as one step: the bytes go to a temporary file in the same
// folder, which is flushed to disk and renamed over the target, then the folder is flushed.
// On failure the old content stays, no temporary file is left, a line is logged and false is
// returned.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a regular file, or none when it is missing or unreadable.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

}  // namespace platform
