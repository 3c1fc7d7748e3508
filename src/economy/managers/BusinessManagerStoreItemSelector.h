#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "economy/model/BusinessManager.h"
#include "values/RangeDictionary.h"

namespace BusinessSystem {

// The store item of a business's mega manager, by its place in the chain.
class BusinessManagerStoreItemSelector {
public:
    BusinessManagerStoreItemSelector(ProjectUtils::RangeDictionary<std::uint32_t, std::string> items,
                                     std::shared_ptr<const BusinessManager> manager);

    // "MegaManager1" from the first business, "MegaManager2" from the sixth, and so on.
    static ProjectUtils::RangeDictionary<std::uint32_t, std::string> DefaultItems();

    // 0 for a key not in the chain.
    std::uint32_t GetBusinessIndex(std::string_view businessName) const;
    const std::string& GetStoreItemName(std::string_view businessName) const;

private:
    ProjectUtils::RangeDictionary<std::uint32_t, std::string> m_Items;
    std::shared_ptr<const BusinessManager> m_Manager;
};

}  // namespace BusinessSystem
