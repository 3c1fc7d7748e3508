#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "engine/resources/Resources.h"
#include "flow/newgame/names/FullNameModel.h"

namespace NewGame {

// The name table: a localized CSV of (key, text) rows. "FullNameFormat" gives the format, any
// other key opens a component with its text as the first entry, an empty key adds to the open one.
class CsvNamesLoader {
public:
    static constexpr std::string_view FullNameFormatKey = "FullNameFormat";
    static constexpr std::string_view ResourcesPath = "Localization/CharacterNames";

    using Inject = di::Deps<engine::Resources, di::Arg<std::string>>;

    CsvNamesLoader(std::shared_ptr<const engine::Resources> resources, std::string resourcesPath);

    std::optional<FullNameModel> Load(const std::vector<std::string>& preferredLanguages) const;

    // The rows as read, for tests and other sources.
    static std::optional<FullNameModel> Read(const std::vector<std::pair<std::string, std::string>>& rows);

private:
    std::shared_ptr<const engine::Resources> m_Resources;
    std::string m_ResourcesPath;
};

}  // namespace NewGame
