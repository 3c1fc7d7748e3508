#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/payments/IPurchaseListener.h"
#include "platform/payments/IPurchaseProcessor.h"
#include "platform/payments/IStore.h"
#include "platform/payments/StandInProduct.h"

namespace engine {
class Engine;
}  // namespace engine

namespace StoreItemsIntegration {

// A payment layer that never charges and never talks to anyone: its products load after a set
// delay (or never), and each purchase ends as the asker decides.
class StandInStore final : public IStore, public IPurchaseProcessor {
public:
    enum class Outcome { Bought, Cancelled, Failed };
    // Asks how the purchase of a product ends; the answer may come later.
    using Asker = std::function<void(const IProduct& product, std::function<void(Outcome)> answer)>;

    struct Settings {
        // Seconds of real time before the products arrive; none: they never do.
        std::optional<float> LoadDelay = 2.0f;
        // The completion before the listener: the wrong order, for checking the callers.
        bool CompleteBeforeListener = false;
    };

    StandInStore(engine::Engine* engine, std::vector<std::shared_ptr<const StandInProduct>> products,
                 Settings settings, Asker asker);
    ~StandInStore() override { *m_Alive = false; }
    StandInStore(const StandInStore&) = delete;
    StandInStore& operator=(const StandInStore&) = delete;

    void SetListener(IPurchaseListener* listener) { m_Listener = listener; }
    // Tests script the outcome in place of the window's question.
    void SetAsker(Asker asker) { m_Asker = std::move(asker); }

    bool IsLoaded() const override { return m_Loaded; }
    std::shared_ptr<const IProduct> GetProduct(std::string_view name) const override;
    void Load(std::function<void()> completionHandler) override;
    void Purchase(std::string_view name, std::function<void()> completionHandler) override;

private:
    void Finish();

    engine::Engine* m_Engine;
    std::vector<std::shared_ptr<const StandInProduct>> m_Products;
    Settings m_Settings;
    Asker m_Asker;
    IPurchaseListener* m_Listener = nullptr;
    bool m_Loaded = false;
    bool m_Loading = false;
    std::vector<std::function<void()>> m_LoadCompletions;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace StoreItemsIntegration
