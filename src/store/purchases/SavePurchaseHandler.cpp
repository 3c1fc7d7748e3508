#include "store/purchases/SavePurchaseHandler.h"

#include <utility>

#include "engine/Log.h"
#include "engine/routine/Routine.h"

namespace StoreItemsIntegration {

namespace {

using SaveSystem::SaveProcessor;

// Only the write of a save after a failed one can clear the failure, and every such save holds
// the grant.
bool LastWriteSucceeded(const SaveProcessor& processor) {
    return !processor.GetWriteFailure().has_value();
}

}  // namespace

void SavePurchaseHandler::State::FinishIfSaved() {
    if (Unsaved.empty() || !LastWriteSucceeded(*SaveProcessor)) {
        return;
    }
    std::vector<std::function<void()>> finishes = std::move(Unsaved);
    Unsaved.clear();
    engine::Log::Info("[Store] A later save holds the grants of " + std::to_string(finishes.size()) +
                      " payment(s); they are finished");
    for (auto& finish : finishes) {
        finish();
    }
}

SavePurchaseHandler::SavePurchaseHandler(std::shared_ptr<SaveProcessor> saveProcessor,
                                         std::shared_ptr<engine::Engine> engine)
    : m_State(std::make_shared<State>(State{std::move(saveProcessor), {}})), m_Engine(std::move(engine)) {}

SavePurchaseHandler::~SavePurchaseHandler() {
    if (!m_State->Unsaved.empty()) {
        m_State->SaveProcessor->WaitForWrites();
        m_State->FinishIfSaved();
    }
}

void SavePurchaseHandler::Keep(const IProduct& product, std::function<void()> finish) {
    SaveProcessor& processor = *m_State->SaveProcessor;
    if (!processor.IsLoaded()) {
        // The load to come replaces what was granted: the payment comes again at the next start.
        engine::Log::Warning("[Store] " + product.Name() +
                             " was granted before the game loaded; it stays pending");
        return;
    }
    processor.Save();
    // A payment is finished on a written save alone: this rare moment waits for the disk.
    processor.WaitForWrites();
    if (LastWriteSucceeded(processor)) {
        if (finish) {
            finish();
        }
        return;
    }
    engine::Log::Error("[Store] The save of the grant of " + product.Name() +
                       " failed; the payment stays pending until a save is written");
    if (finish) {
        m_State->Unsaved.push_back(std::move(finish));
    }
    if (m_State->Unsaved.size() == 1 && m_Engine) {
        m_Engine->StartRoutine([](std::weak_ptr<State> weak) -> engine::Routine {
            // Plain captures only: the compiler mishandles temporaries that own memory in a co_yield.
            co_yield engine::WaitUntil{[&weak] {
                const auto state = weak.lock();
                return !state || state->Unsaved.empty() || LastWriteSucceeded(*state->SaveProcessor);
            }};
            if (const auto state = weak.lock()) {
                state->FinishIfSaved();
            }
        }(m_State));
    }
}

}  // namespace StoreItemsIntegration
