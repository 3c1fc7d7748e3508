#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "frame/save/ISaveHandler.h"
#include "ui/alertlevels/AlertType.h"
#include "ui/alerts/AlertRepeat.h"
#include "ui/alerts/MonthlyAlert.h"
#include "ui/alerts/items/ItemsAlert.h"

namespace GameView {

// At every month start with something to warn about, queues "ItemsAlert"; it remembers nothing.
class ItemsAlertPerformerInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view AlertDialogName = "ItemsAlert";

    class AlertComponent final
        : public MonthlyAlert<const ItemsAlert, AlertType::Items, AlertRepeat::EveryMonth> {
    public:
        using MonthlyAlert::MonthlyAlert;

    private:
        std::uint32_t ReadLevel() override { return m_Alert->GetLevel(); }
        std::string_view DialogFor(std::uint32_t) const override { return AlertDialogName; }
    };

    // A new life does not hear of the last life's dismissal; a bankruptcy carries on the same
    // story and keeps it.
    class LostItemsReset final : public SaveSystem::ISaveHandler {
    public:
        using Inject = di::Deps<ItemsAlert>;
        explicit LostItemsReset(std::shared_ptr<ItemsAlert> alert) : m_Alert(std::move(alert)) {}

        void Save(SaveSystem::IWriteValueContainer&) override {}
        void Load(const SaveSystem::IReadValueContainer&) override {}
        void Restart(const SaveSystem::RestartSettings& settings) override {
            if (!settings.Bankrupt) {
                m_Alert->ResetLostItems();
            }
        }

    private:
        std::shared_ptr<ItemsAlert> m_Alert;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
