/*
 * Maps a resource path without extension to a file under the root, and lists files back as the
 * same kind of path. Both directions check the path before touching the disk. A missing file gives
 * nothing without a log line, while a file that exists but cannot be opened or read is logged.
 */
#include "engine/resources/FolderTextSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/resources/PathCheck.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    std::error_code error;
    // Folders stop here too, even one named like a table. The error code keeps a failed lookup
    // from throwing.
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Warning("[Resources] Cannot open " + file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // An empty file sets the fail bit on the text stream, not the bad bit here, so it loads as an
    // empty string.
    if (stream.bad()) {
        Log::Warning("[Resources] Cannot read " + file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

bool HasKnownExtension(const fs::path& file) {
    auto extension = file.extension().string();
    return std::ranges::find(FolderTextSource::Extensions, std::string_view(extension)) !=
           std::end(FolderTextSource::Extensions);
}

}  // namespace

FolderTextSource::FolderTextSource(std::filesystem::path root) : m_Root(std::move(root)) {}

std::optional<std::string> FolderTextSource::LoadText(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        return std::nullopt;
    }
    for (std::string_view extension : Extensions) {
        // Appending keeps dots in the name: "Job7.9" becomes Job7.9.csv, where replacing the
        // extension would give Job7.csv.
        std::string name(path);
        name += extension;
        if (auto text = ReadWholeFile(m_Root / name)) {
            return text;
        }
    }
    return std::nullopt;
}

std::vector<std::string> FolderTextSource::List(std::string_view folder) const {
    std::vector<std::string> result;
    if (!folder.empty() && !IsSafeRelativePath(folder)) {
        return result;
    }
    fs::path base = folder.empty() ? m_Root : m_Root / std::string(folder);
    std::error_code error;
    if (!fs::is_directory(base, error)) {
        return result;
    }
    fs::recursive_directory_iterator it(base, fs::directory_options::skip_permission_denied, error);
    if (error) {
        Log::Warning("[Resources] Cannot list " + base.string() + ": " + error.message());
        return result;
    }
    for (; it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (error) {
            Log::Warning("[Resources] Cannot list " + base.string() + ": " + error.message());
            break;
        }
        std::error_code typeError;
        if (!it->is_regular_file(typeError) || !HasKnownExtension(it->path())) {
            continue;
        }
        // Names are relative to the root, not to the listed folder, so each can be handed back to
        // LoadText.
        fs::path relative = it->path().lexically_relative(m_Root);
        relative.replace_extension();
        std::string name = relative.generic_string();
        if (IsSafeRelativePath(name)) {
            result.push_back(std::move(name));
        }
    }
    // Directory order is unspecified, and Job.csv beside Job.json yields the same name twice.
    SortUniqueNames(result);
    return result;
}

}  // namespace engine
