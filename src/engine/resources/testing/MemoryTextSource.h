/*
 * Serves text resources from a map of path to text, so tests can set up tables without touching
 * the disk.
 */
#pragma once

#include <map>
#include <string>

#include "engine/resources/Resources.h"

namespace engine::testing {

// Text resources held in memory, for tests that need a table without a file.
class MemoryTextSource final : public ITextSource {
public:
    MemoryTextSource() = default;
    explicit MemoryTextSource(std::map<std::string, std::string, std::less<>> texts)
        : m_Texts(std::move(texts)) {}

    // Setting a path again replaces its text.
    void Set(std::string path, std::string text) { m_Texts[std::move(path)] = std::move(text); }

    // Returns a copy, so a later Set does not change text already handed out.
    std::optional<std::string> LoadText(std::string_view path) const override {
        auto it = m_Texts.find(path);
        if (it == m_Texts.end()) {
            return std::nullopt;
        }
        return it->second;
    }

    std::vector<std::string> List(std::string_view folder) const override {
        std::vector<std::string> result;
        for (const auto& [path, text] : m_Texts) {
            // The '/' check keeps whole folder names apart: "Art" lists "Art/Sprites" but not
            // "Artwork/Sprites". An empty folder lists everything.
            if (folder.empty() ||
                (path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/')) {
                result.push_back(path);
            }
        }
        return result;
    }

private:
    std::map<std::string, std::string, std::less<>> m_Texts;
};

}  // namespace engine::testing
