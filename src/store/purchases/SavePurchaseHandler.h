#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "frame/save/SaveProcessor.h"
#include "store/purchases/IPurchaseKeeper.h"

namespace StoreItemsIntegration {

// The game is saved at once after a completed payment, so that the grant is not lost, and the
// payment is finished only once a save holding the grant is written. A failed write (a full disk)
// leaves it pending: the next save of the run that is written finishes it (every save after the
// grant holds it), else the payment layer hands it over again at the next start, to be granted
// then, once.
class SavePurchaseHandler final : public IPurchaseKeeper {
public:
    using Inject = di::Deps<SaveSystem::SaveProcessor, di::Optional<engine::Engine>>;

    // Without an engine a payment whose save failed waits for the end of the run.
    explicit SavePurchaseHandler(std::shared_ptr<SaveSystem::SaveProcessor> saveProcessor,
                                 std::shared_ptr<engine::Engine> engine = nullptr);
    // The run's last save (on quitting) may still finish what waits.
    ~SavePurchaseHandler() override;
    SavePurchaseHandler(const SavePurchaseHandler&) = delete;
    SavePurchaseHandler& operator=(const SavePurchaseHandler&) = delete;

    void Keep(const IProduct& product, std::function<void()> finish) override;

    // Payments granted whose save has not been written yet.
    std::size_t Unsaved() const { return m_State->Unsaved.size(); }

private:
    struct State {
        std::shared_ptr<SaveSystem::SaveProcessor> SaveProcessor;
        std::vector<std::function<void()>> Unsaved;
        // Finishes what waits once the last finished write has succeeded.
        void FinishIfSaved();
    };

    std::shared_ptr<State> m_State;
    std::shared_ptr<engine::Engine> m_Engine;
};

}  // namespace StoreItemsIntegration
