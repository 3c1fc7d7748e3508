#pragma once

#include <memory>

#include "collections/cars/model/ICollectionHandler.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "minigames/slots/jackpot/BigWin.h"

namespace GameCollection {

// The slots' big-win pot takes its share of the coins paid for a car or an upgrade; cars got
// for tickets, as rewards or from the development tools, and sales, add nothing.
class BigWinCollectionHandler final : public ICollectionHandler {
public:
    using Inject = di::Deps<di::Optional<SlotsIntegration::BigWin>>;
    explicit BigWinCollectionHandler(di::Optional<SlotsIntegration::BigWin> pot) : m_Pot(std::move(pot)) {}

    void OnCollected(const ItemPtr& item, Source source) override {
        if (m_Pot && item != nullptr && source == Source::Coins) {
            m_Pot->Increase(item->GetBuyCost());
        }
    }
    void OnSold(const ItemPtr&) override {}

private:
    di::Optional<SlotsIntegration::BigWin> m_Pot;
};

}  // namespace GameCollection
