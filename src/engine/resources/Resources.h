#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/ITextSource.h"

namespace engine {

// The game's text resources: override sources (downloaded bundles) are searched first, the
// most recently added first, then the built-in source. Paths are checked; an unsafe one is
// refused with a log line and gives nothing. Used on the main thread.
class Resources {
public:
    explicit Resources(std::shared_ptr<const ITextSource> builtIn);
    // The built-in data folder.
    explicit Resources(const std::filesystem::path& root);

    std::optional<std::string> LoadText(std::string_view path) const;
    // The built-in copy alone, whatever the overrides hold.
    std::optional<std::string> LoadBuiltInText(std::string_view path) const;
    // The union of every source's resources under the folder, sorted, without duplicates.
    std::vector<std::string> ListTexts(std::string_view folder) const;

    void AddOverride(std::shared_ptr<const ITextSource> source);
    void RemoveOverride(const ITextSource* source);

private:
    std::shared_ptr<const ITextSource> m_BuiltIn;
    std::vector<std::shared_ptr<const ITextSource>> m_Overrides;  // searched from the back
};

}  // namespace engine
