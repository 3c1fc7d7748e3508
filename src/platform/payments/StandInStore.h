#pragma once

#include <cstdint>
#include <filesystem>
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
// delay (or never), and each purchase ends as the asker decides. A bought product stays pending
// until the listener finishes it: one file each in the pending folder, handed to the listener
// again when the products of a later run arrive.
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
        // Where the purchases not yet finished are kept; none: in memory, lost with the run.
        std::filesystem::path PendingFolder;
    };
    // In the stand-ins' folder of the data folder.
    static constexpr std::string_view PendingFolderName = "Payments";
    static constexpr std::string_view PendingExtension = ".pending";
    // No one leaves more unfinished; a pending file names one product.
    static constexpr int MaxPending = 1000;
    static constexpr std::uint64_t MaxPendingBytes = 4096;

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
    struct Pending {
        std::shared_ptr<const IProduct> Product;
        std::filesystem::path File;
    };

    void Finish();
    // The file that keeps a purchase until it is finished; false, logged, when it cannot be written.
    bool Record(const IProduct& product, Pending& pending);
    // Purchases an earlier run left unfinished, each to the listener.
    void HandOverPending();
    void HandOver(Pending pending);

    engine::Engine* m_Engine;
    std::vector<std::shared_ptr<const StandInProduct>> m_Products;
    Settings m_Settings;
    Asker m_Asker;
    IPurchaseListener* m_Listener = nullptr;
    bool m_Loaded = false;
    bool m_Loading = false;
    bool m_HandedOver = false;
    std::vector<std::function<void()>> m_LoadCompletions;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

}  // namespace StoreItemsIntegration
