#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/JobLibrary.h"
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"

namespace ItemsListView {

// The jobs of the key's level in one section, in career order. The cars a job needs join once
// the cars collection exists.
class JobItemsRange final : public InventoryItemsListBuilder::IRange {
public:
    JobItemsRange(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                  std::string section);
    std::vector<InventoryItemsListBuilder::Item> GetItems(std::string_view key) const override;

private:
    std::shared_ptr<const CoreItems::JobLibrary> m_Library;
    std::string m_Category;
    std::string m_Section;
};

}  // namespace ItemsListView
