/*
 * Creates a uniquely named folder on construction and deletes it on destruction; copying is off,
 * since two owners would delete the same folder.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace platform::testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lifesim-test-XXXXXX").string();
        // mkdtemp replaces the six X characters in this very buffer, so afterwards pattern holds
        // the real path.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        m_Path = pattern;
    }
    ~TempFolder() {
        std::error_code error;
        // Restores access a test may have taken away, without which the removal could fail; errors
        // are swallowed, as a destructor must not throw.
        std::filesystem::permissions(m_Path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(m_Path, error);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

}  // namespace platform::testing
