#include "util/localization/LocalizationLoader.h"

#include "util/localization/CSVReader.h"
#include "util/localization/LocalizationPatternBuilder.h"
#include "values/Assert.h"

namespace LocalizationUtils {

LocalizationLoader::LocalizationLoader(std::shared_ptr<const RichTextTagsProcessor> tags,
                                       std::shared_ptr<TranslationTable> table,
                                       std::shared_ptr<const engine::Resources> resources,
                                       std::string resourcesPath)
    : m_Tags(std::move(tags)),
      m_Table(std::move(table)),
      m_Resources(std::move(resources)),
      m_ResourcesPath(std::move(resourcesPath)) {
    DebugUtils::Assert::IsNotNull(m_Table);
    DebugUtils::Assert::IsNotNull(m_Resources);
}

std::string LocalizationLoader::TableName(std::string_view resourcePath) {
    std::size_t slash = resourcePath.find_last_of('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void LocalizationLoader::Load(const std::vector<std::string>& preferredLanguages) {
    m_Table->Clear();
    CSVReader reader(preferredLanguages, m_Tags);
    for (const std::string& path : m_Resources->ListTexts(m_ResourcesPath)) {
        std::optional<std::string> text = m_Resources->LoadText(path);
        if (!text || text->starts_with('{') || text->starts_with('[')) {
            continue;
        }
        std::string tableName = TableName(path);
        reader.Read(*text, [&](std::string key, std::string value) {
            m_Table->Add(tableName, key, std::move(value));
        });
    }

    LocalizationPatternBuilder builder(m_Table);
    std::vector<std::pair<std::string, std::string>> resolved;
    std::string result;
    for (const auto& [key, text] : *m_Table) {
        if (builder.TryBuild(text, result)) {
            resolved.emplace_back(key, result);
        }
    }
    for (auto& [key, text] : resolved) {
        m_Table->Set(std::move(key), std::move(text));
    }
}

}  // namespace LocalizationUtils
