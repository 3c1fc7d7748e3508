#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/items/lists/builders/IItemsListBuilder.h"

namespace ItemsListView {

// One builder per list key; an unknown key gives an empty list.
class AggregateItemsListBuilder final : public IItemsListBuilder {
public:
    // A null builder removes the key.
    void SetBuilder(const std::string& key, std::shared_ptr<IItemsListBuilder> builder);
    std::vector<std::string> GetKeys() const;
    Items GetItems(std::string_view category) override;

private:
    std::map<std::string, std::shared_ptr<IItemsListBuilder>, std::less<>> m_BuilderPerCategory;
};

}  // namespace ItemsListView
