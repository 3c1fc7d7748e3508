#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/Files.h"

namespace platform::testing {

// What may stand where the game keeps a data file, none of which the game wrote.
struct ForeignFile {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Make;
    // Why a read refuses it.
    const char* Why;
    FileReadOutcome Outcome;
    // What it is, once set aside.
    std::filesystem::file_type Type;
};

inline const std::vector<ForeignFile>& ForeignFiles() {
    namespace fs = std::filesystem;
    static const std::vector<ForeignFile> files{
        {"folder", [](const fs::path& path) { fs::create_directories(path / "inside"); }, "a folder",
         FileReadOutcome::NotRegular, fs::file_type::directory},
        {"pipe",
         [](const fs::path& path) {
             if (::mkfifo(path.c_str(), 0600) != 0) {
                 throw std::runtime_error("cannot make a pipe");
             }
         },
         "a pipe", FileReadOutcome::NotRegular, fs::file_type::fifo},
        {"endless device", [](const fs::path& path) { fs::create_symlink("/dev/zero", path); }, "a device",
         FileReadOutcome::NotRegular, fs::file_type::symlink},
        {"loop of links", [](const fs::path& path) { fs::create_symlink(path.filename(), path); },
         "a loop of links", FileReadOutcome::NotRegular, fs::file_type::symlink},
        // Sparse: it takes no room on the disk.
        {"huge file",
         [](const fs::path& path) {
             std::ofstream(path) << R"({"Revision": 5})";
             fs::resize_file(path, MaxDataFileBytes + 1);
         },
         "larger than 67108864 bytes", FileReadOutcome::TooLarge, fs::file_type::regular},
    };
    return files;
}

}  // namespace platform::testing
