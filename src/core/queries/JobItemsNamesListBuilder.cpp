/*
 * Lists job names by running two name series, main and additional, through one names builder into
 * a shared list. The overload without a section repeats this level by level.
 */
#include "core/queries/JobItemsNamesListBuilder.h"

#include <memory>
#include <string>
#include <vector>

#include "core/items/ItemsNames.h"
#include "values/ILibrary.h"

namespace GameCore {

using ItemsDefinition::ItemsNames;

JobItemsNamesListBuilder::JobItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library)
    : m_Names(std::move(library)) {}

std::vector<std::string> JobItemsNamesListBuilder::Build(int section) const {
    std::vector<std::string> list;
    m_Names.Build([section](int index) { return ItemsNames::Job(section, index); }, list);
    m_Names.Build([section](int index) { return ItemsNames::AdditionalJob(section, index); }, list);
    return list;
}

std::vector<std::string> JobItemsNamesListBuilder::Build() const {
    std::vector<std::string> list;
    for (int section = 0;; ++section) {
        std::vector<std::string> names = Build(section);
        // A level with only one sort of job still counts; the walk ends when both series are
        // empty. If section 2 is empty, section 3 is not asked for.
        if (names.empty()) {
            return list;
        }
        list.insert(list.end(), names.begin(), names.end());
    }
}

}  // namespace GameCore
