/*
 * Layers override sources over one required built-in source. Loading stops at the first source
 * that has the text, while listing merges them all. Every read checks its path before a source
 * sees it, so a refused path is logged here once.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/resources/FolderTextSource.h"
#include "engine/resources/PathCheck.h"

namespace engine {

Resources::Resources(std::shared_ptr<const ITextSource> builtIn) : m_BuiltIn(std::move(builtIn)) {
    if (!m_BuiltIn) {
        throw std::invalid_argument("Resources: the built-in text source is required");
    }
}

Resources::Resources(const std::filesystem::path& root)
    : Resources(std::make_shared<FolderTextSource>(root)) {}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        Log::Warning("[Resources] Refused unsafe resource path \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    for (auto it = m_Overrides.rbegin(); it != m_Overrides.rend(); ++it) {
        // Only nullopt moves the search on; an empty text counts as found and hides the sources
        // below.
        if (auto text = (*it)->LoadText(path)) {
            return text;
        }
    }
    return m_BuiltIn ? m_BuiltIn->LoadText(path) : std::nullopt;
}

std::optional<std::string> Resources::LoadBuiltInText(std::string_view path) const {
    if (!IsSafeRelativePath(path)) {
        Log::Warning("[Resources] Refused unsafe resource path \"" + Printable(path) + "\"");
        return std::nullopt;
    }
    return m_BuiltIn ? m_BuiltIn->LoadText(path) : std::nullopt;
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) const {
    // Unlike a text path, the folder may be empty, which stands for everything.
    if (!folder.empty() && !IsSafeRelativePath(folder)) {
        Log::Warning("[Resources] Refused unsafe resource folder \"" + Printable(folder) + "\"");
        return {};
    }
    std::vector<std::string> result = m_BuiltIn ? m_BuiltIn->List(folder) : std::vector<std::string>{};
    for (const auto& source : m_Overrides) {
        auto more = source->List(folder);
        result.insert(result.end(), std::make_move_iterator(more.begin()),
                      std::make_move_iterator(more.end()));
    }
    // A table held by both the built-in source and an override arrives twice and is listed once.
    SortUniqueNames(result);
    return result;
}

void Resources::AddOverride(std::shared_ptr<const ITextSource> source) {
    if (!source) {
        Log::Assert("[Resources] Null override source");
        return;
    }
    m_Overrides.push_back(std::move(source));
}

void Resources::RemoveOverride(const ITextSource* source) {
    // Matches by address, so a source added twice goes entirely, and an unknown pointer changes
    // nothing.
    std::erase_if(m_Overrides, [source](const auto& s) { return s.get() == source; });
}

}  // namespace engine
