#include "platform/payments/StandInStore.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/routine/Routine.h"

namespace StoreItemsIntegration {

StandInStore::StandInStore(engine::Engine* engine,
                           std::vector<std::shared_ptr<const StandInProduct>> products, Settings settings,
                           Asker asker)
    : m_Engine(engine), m_Products(std::move(products)), m_Settings(settings), m_Asker(std::move(asker)) {}

std::shared_ptr<const IProduct> StandInStore::GetProduct(std::string_view name) const {
    if (!m_Loaded) {
        return nullptr;
    }
    for (const auto& product : m_Products) {
        if (product->Name() == name) {
            return product;
        }
    }
    return nullptr;
}

void StandInStore::Load(std::function<void()> completionHandler) {
    if (completionHandler) {
        m_LoadCompletions.push_back(std::move(completionHandler));
    }
    if (m_Loaded) {
        Finish();
        return;
    }
    if (m_Loading || !m_Settings.LoadDelay || !m_Engine) {
        // Never loading: the attempt ends at once, empty-handed.
        if (!m_Loading) {
            Finish();
        }
        return;
    }
    m_Loading = true;
    const float delay = *m_Settings.LoadDelay;
    m_Engine->StartRoutine(
        [](StandInStore* self, std::shared_ptr<bool> alive, float seconds) -> engine::Routine {
            co_yield engine::WaitForSecondsRealtime{seconds};
            if (!*alive) {
                co_return;
            }
            self->m_Loading = false;
            self->m_Loaded = true;
            for (const auto& product : self->m_Products) {
                engine::Log::Info("Stand-in payments: " + product->Name() + " at " +
                                  product->Price().Value.ToString() + " " + product->Price().Currency);
            }
            self->Finish();
        }(this, m_Alive, delay));
}

void StandInStore::Finish() {
    std::vector<std::function<void()>> completions = std::move(m_LoadCompletions);
    m_LoadCompletions.clear();
    for (auto& completion : completions) {
        completion();
    }
}

void StandInStore::Purchase(std::string_view name, std::function<void()> completionHandler) {
    const std::shared_ptr<const IProduct> product = GetProduct(name);
    if (!product || !m_Asker) {
        if (completionHandler) {
            completionHandler();
        }
        return;
    }
    m_Asker(*product,
            [this, alive = m_Alive, product, completion = std::move(completionHandler)](Outcome outcome) {
                if (!*alive) {
                    return;
                }
                if (outcome == Outcome::Bought) {
                    engine::Log::Info("Stand-in payments: " + product->Name() + " bought, nothing charged");
                    if (m_Settings.CompleteBeforeListener && completion) {
                        completion();
                    }
                    if (m_Listener) {
                        m_Listener->OnPurchased(*product);
                    }
                    if (!m_Settings.CompleteBeforeListener && completion) {
                        completion();
                    }
                    return;
                }
                if (completion) {
                    completion();
                }
            });
}

}  // namespace StoreItemsIntegration
