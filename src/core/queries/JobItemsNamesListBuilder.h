#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/queries/ItemsNamesListBuilder.h"
#include "values/ILibrary.h"

namespace GameCore {

// The jobs of a level: its main jobs, then its additional jobs.
class JobItemsNamesListBuilder {
public:
    explicit JobItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library);

    // section: the 0-based level.
    std::vector<std::string> Build(int section) const;
    // Every level in order, up to the first that has no job.
    std::vector<std::string> Build() const;

private:
    ItemsNamesListBuilder m_Names;
};

}  // namespace GameCore
