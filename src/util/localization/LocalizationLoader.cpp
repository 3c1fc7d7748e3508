/*
 * Refills the shared translation table in stages: it is cleared, the files are parsed on worker
 * threads, the rows are added in path order, and references inside the texts are resolved last.
 * That pass has to wait for all rows, since a text may refer to a key of a later table. The
 * workers do not touch the table.
 */
#include "util/localization/LocalizationLoader.h"

#include <algorithm>
#include <exception>
#include <thread>

#include "engine/Workers.h"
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

// "Localization/GUI" gives "GUI"; a path without a slash is returned whole.
std::string LocalizationLoader::TableName(std::string_view resourcePath) {
    std::size_t slash = resourcePath.find_last_of('/');
    return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
}

void LocalizationLoader::Load(const std::vector<std::string>& preferredLanguages) {
    m_Table->Clear();
    const CSVReader reader(preferredLanguages, m_Tags);
    // The tables are read and parsed on several threads at once, then added in their order, so
    // that the table comes out as one read after another makes it.
    const std::vector<std::string> paths = m_Resources->ListTexts(m_ResourcesPath);
    std::vector<std::vector<CSVReader::Pair>> read(paths.size());
    std::vector<std::exception_ptr> failed(paths.size());
    // hardware_concurrency may return 0, hence the lower bound of one; with no paths the count is
    // 0.
    const std::size_t workers =
        std::min<std::size_t>({std::max(std::thread::hardware_concurrency(), 1U), MaxReadThreads, paths.size()});
    engine::RunOnWorkers(workers, [&](std::size_t worker, std::size_t count) {
        // Workers take turns: of three, worker 1 takes 1, 4, 7. No index is shared, so the result
        // slots need no lock.
        for (std::size_t i = worker; i < paths.size(); i += count) {
            try {
                std::optional<std::string> text = m_Resources->LoadText(paths[i]);
                if (text && !text->starts_with('{') && !text->starts_with('[')) {
                    read[i] = reader.Read(*text);
                }
            } catch (...) {
                failed[i] = std::current_exception();  // thrown where a plain read would throw it
            }
        }
    });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The first failure in path order is thrown; tables before it have already been added.
        if (failed[i]) {
            std::rethrow_exception(failed[i]);
        }
        const std::string tableName = TableName(paths[i]);
        for (auto& [key, value] : read[i]) {
            m_Table->Add(tableName, key, std::move(value));
        }
    }

    LocalizationPatternBuilder builder(m_Table);
    // Results are collected first, so the table does not change while it is being iterated.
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
