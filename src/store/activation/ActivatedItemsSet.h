#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/queries/IActivatedItemsSet.h"

namespace StoreItems {

// Every name ever granted by the store, consumable or not, with each member of a granted bundle.
class ActivatedItemsSet final : public IActivatedItemsSet {
public:
    bool IsActivated(std::string_view name) const override { return m_Names.find(name) != m_Names.end(); }
    void MarkAsActivated(std::string_view name) { m_Names.emplace(name); }
    std::vector<std::string> GetActivatedItems() const { return {m_Names.begin(), m_Names.end()}; }
    void Clear() { m_Names.clear(); }

private:
    std::set<std::string, std::less<>> m_Names;
};

}  // namespace StoreItems
