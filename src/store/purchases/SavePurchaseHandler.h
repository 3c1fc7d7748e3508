#pragma once

#include <memory>

#include "di/Deps.h"
#include "frame/save/SaveProcessor.h"
#include "store/purchases/IPurchaseHandler.h"

namespace StoreItemsIntegration {

// The game is saved at once after a completed payment, so that the grant is not lost.
class SavePurchaseHandler final : public IPurchaseHandler {
public:
    using Inject = di::Deps<SaveSystem::SaveProcessor>;

    explicit SavePurchaseHandler(std::shared_ptr<SaveSystem::SaveProcessor> saveProcessor)
        : m_SaveProcessor(std::move(saveProcessor)) {}

    void OnPurchased(const IProduct&) override { m_SaveProcessor->Save(); }

private:
    std::shared_ptr<SaveSystem::SaveProcessor> m_SaveProcessor;
};

}  // namespace StoreItemsIntegration
