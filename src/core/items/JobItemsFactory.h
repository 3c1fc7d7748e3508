#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"

namespace GameCore {

// Reads the job library at every call, so a changed job variant is used at once.
class JobItemsFactory final : public IItemsFactory {
public:
    JobItemsFactory(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                    std::vector<std::string> dependencyCategories);
    ItemPtr Create(std::string_view name) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
    std::shared_ptr<const std::set<std::string>> m_DependencyCategories;
};

}  // namespace GameCore
