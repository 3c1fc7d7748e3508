#pragma once

#include <memory>

#include "di/Deps.h"
#include "minigames/slots/jackpot/BigWin.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/Item.h"

namespace ProjectUtils {

// A store item bought for coins feeds the slots' big-win pot with its share of the price; items
// paid with real money, bundles among them, add nothing.
class BigWinActivationHandler final : public StoreItemsActivation::IActivationHandler {
public:
    using Inject = di::Deps<SlotsIntegration::BigWin>;
    explicit BigWinActivationHandler(std::shared_ptr<SlotsIntegration::BigWin> bigWin)
        : m_BigWin(std::move(bigWin)) {}

    void OnActivated(const StoreItems::Item& item) override {
        if (item.IsSoftCurrency()) {
            m_BigWin->Increase(item.SoftCurrencyPrice());
        }
    }

private:
    std::shared_ptr<SlotsIntegration::BigWin> m_BigWin;
};

}  // namespace ProjectUtils
