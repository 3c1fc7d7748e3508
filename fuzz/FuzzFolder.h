#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/Log.h"

// One fresh folder per fuzzing run, in memory where the system has it, for targets that read
// files; the log stays off the console.
inline const std::filesystem::path& FuzzFolder() {
    namespace fs = std::filesystem;
    static const fs::path folder = [] {
        engine::Log::SetConsoleEnabled(false);
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "lifesim-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            abort();
        }
        return fs::path(pattern);
    }();
    return folder;
}
