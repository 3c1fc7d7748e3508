#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "util/localization/RichTextTagsProcessor.h"
#include "util/localization/TranslationTable.h"

namespace LocalizationUtils {

// Fills the translation table from every table under a resources folder, in the preferred
// languages. Resources whose text starts with "{" or "[" are not tables. A table is named by its
// resource's file name ("Localization/GUI" is "GUI"). After reading, "(key)" references and "\n"
// escapes are resolved in one pass against the texts as read, so a reference brings in its text
// with that text's own references unresolved.
class LocalizationLoader {
public:
    static constexpr std::string_view DefaultResourcesPath = "Localization";
    // Threads the tables are read on at most.
    static constexpr std::size_t MaxReadThreads = 4;

    LocalizationLoader(std::shared_ptr<const RichTextTagsProcessor> tags,
                       std::shared_ptr<TranslationTable> table,
                       std::shared_ptr<const engine::Resources> resources, std::string resourcesPath);

    void Load(const std::vector<std::string>& preferredLanguages);

    static std::string TableName(std::string_view resourcePath);

private:
    std::shared_ptr<const RichTextTagsProcessor> m_Tags;
    std::shared_ptr<TranslationTable> m_Table;
    std::shared_ptr<const engine::Resources> m_Resources;
    std::string m_ResourcesPath;
};

}  // namespace LocalizationUtils
