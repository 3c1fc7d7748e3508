#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/queries/ItemsNamesListBuilder.h"
#include "values/ILibrary.h"

namespace GameCore {

// A welfare category's rewarded-video item first, then its services.
class WelfareItemsNamesListBuilder {
public:
    explicit WelfareItemsNamesListBuilder(std::shared_ptr<const ProjectUtils::ILibrary<>> library);

    std::vector<std::string> Build(std::string_view category) const;

private:
    ItemsNamesListBuilder m_Names;
};

}  // namespace GameCore
