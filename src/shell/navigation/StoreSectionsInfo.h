#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/navigation/IMetaGuard.h"

namespace GameView {

// Which of the store's coin sections the game offers: the stars section once stars can be bought,
// otherwise the main coins section.
class StoreSectionsInfo {
public:
    using Inject = di::Deps<di::Optional<IMetaGuard>>;
    explicit StoreSectionsInfo(di::Optional<IMetaGuard> metaGuard = {});

    bool IsStarsSectionAvailable() const;
    bool IsMainCoinsSectionAvailable() const { return !IsStarsSectionAvailable(); }

private:
    std::shared_ptr<IMetaGuard> m_MetaGuard;
};

}  // namespace GameView
