/*
 * Turns a localized table into a full name model: Load fetches the text and reads it for the
 * preferred languages, and Read folds the rows into components in one pass.
 */
#include "flow/newgame/names/CsvNamesLoader.h"

#include "util/localization/CSVReader.h"

namespace NewGame {

CsvNamesLoader::CsvNamesLoader(std::shared_ptr<const engine::Resources> resources, std::string resourcesPath)
    : m_Resources(std::move(resources)), m_ResourcesPath(std::move(resourcesPath)) {}

std::optional<FullNameModel> CsvNamesLoader::Load(const std::vector<std::string>& preferredLanguages) const {
    std::optional<std::string> text = m_Resources->LoadText(m_ResourcesPath);
    if (!text) {
        return std::nullopt;
    }
    LocalizationUtils::CSVReader reader(preferredLanguages, nullptr);
    return Read(reader.Read(*text));
}

std::optional<FullNameModel> CsvNamesLoader::Read(
    const std::vector<std::pair<std::string, std::string>>& rows) {
    FullNameModel model;
    std::optional<std::string> openName;
    std::vector<std::string> openList;
    // Called at each key and once after the loop, or the last component would be lost. A repeated
    // key replaces the earlier list.
    auto finish = [&] {
        if (openName) {
            model.Components[*openName] = std::move(openList);
        }
        openName.reset();
        // A moved-from vector is left in an unspecified state, so it is cleared before reuse.
        openList.clear();
    };
    for (const auto& [key, text] : rows) {
        if (key.empty() && text.empty()) {
            continue;
        }
        if (!key.empty()) {
            finish();
            if (key == FullNameFormatKey) {
                model.Format = text;
                continue;
            }
            openName = key;
        }
        // Entries before the first component, or between the format row and the next key, have no
        // open list and are dropped.
        if (!text.empty() && openName) {
            openList.push_back(text);
        }
    }
    finish();
    if (model.Format.empty() || model.Components.empty()) {
        return std::nullopt;
    }
    return model;
}

}  // namespace NewGame
