#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/welfare/services/IServiceLibrary.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/model/WelfareItemsFactory.h"

namespace ItemsListView {

// The welfare services of a category, section by section: within a section only those that give
// something at the character's age, cheapest first.
class WelfareItemsListBuilder final : public IItemsListBuilder {
public:
    WelfareItemsListBuilder(std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> factory,
                            std::shared_ptr<const WelfareSystem::IServiceLibrary> library,
                            std::vector<std::string> sections);

    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> m_Factory;
    std::shared_ptr<const WelfareSystem::IServiceLibrary> m_Library;
    std::vector<std::string> m_Sections;
};

}  // namespace ItemsListView
