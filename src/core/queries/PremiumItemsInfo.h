#pragma once

#include <string_view>

#include "core/queries/IActivatedItemsSet.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace GameCore {

// Whether the player owns a premium item through the store.
class PremiumItemsInfo {
public:
    using Inject = di::Deps<di::Optional<StoreItems::IActivatedItemsSet>>;

    explicit PremiumItemsInfo(di::Optional<StoreItems::IActivatedItemsSet> activatedItems);

    // False for every name while there is no store.
    bool IsBoughtOrUnlocked(std::string_view name) const;

private:
    di::Optional<StoreItems::IActivatedItemsSet> m_ActivatedItems;
};

}  // namespace GameCore
