#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Root.h"
#include "core/dismissal/FireState.h"
#include "core/items/Inventory.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "frame/save/ISaveHandler.h"
#include "ui/alerts/MonthlyAlertComponent.h"
#include "ui/items/factories/IItemsFactory.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace GameView {

// A held job whose dependencies are missing, counted towards the dismissal, and the items a
// dismissal has taken away, waiting to be shown.
class ItemsAlert {
public:
    ItemsAlert(std::shared_ptr<const GameCore::FireState> fireState,
               std::shared_ptr<const GameCore::Inventory> inventory,
               std::shared_ptr<GameCore::Inventory> lostItems);

    // The safe months + 1 while lost items wait; the months counted + 1 while something is missing.
    std::uint32_t GetLevel() const;
    // The months left before the dismissal; 0 when none is coming.
    std::uint32_t GetPeriods() const;
    bool IsActive() const;

    std::vector<ItemsView::ItemPtr> GetLostItems() const;
    // Each missing dependency by its level name ("Transport2").
    std::vector<ItemsView::ItemPtr> GetRequiredItems() const;
    // The held jobs while something they need is missing.
    std::vector<ItemsView::ItemPtr> GetInjuredItems() const;
    void ResetLostItems();

private:
    std::shared_ptr<const GameCore::FireState> m_FireState;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<GameCore::Inventory> m_LostItems;
};

class ItemsAlertInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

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

// The two texts of the dialog, chosen by what happened: a job lost, a job about to be lost, or
// only items lost.
class ItemsAlertFormatterBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<ItemsAlertFormatterBehaviour> {
public:
    enum class AlertType : std::int32_t {
        ItemsLost = 0,
        JobWillLost = 1,
        JobLost = 2,
    };
    static constexpr int NotFound = -1;

    struct Message {
        AlertType Type = AlertType::ItemsLost;
        // One argument: the months left.
        LocalizationUtils::LocalizedText FirstPart;
        LocalizationUtils::LocalizedText SecondPart;
    };

    using Inject = di::Deps<di::Optional<ItemsAlert>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<ItemsAlert> alert, di::Optional<LocalizationUtils::Localization> localization) {
        m_Alert = std::move(alert);
        m_Localization = std::move(localization);
    }

    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnFirstPartChanged;
    engine::Event<std::string> m_OnSecondPartChanged;

    AlertType GetAlertType() const;
    std::string GetFirstPart() const;
    std::string GetSecondPart() const;

protected:
    void Start() override;

private:
    // The index of the first lost job, or NotFound.
    int FindLostJob() const;
    const Message* FindMessage() const;

    std::shared_ptr<const ItemsAlert> m_Alert;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The cells of the dialog: the lost items, else the missing ones; the lost items are emptied once
// shown.
class ItemsAlertListBehaviour final : public engine::Behaviour,
                                      public ProjectUtils::Injectable<ItemsAlertListBehaviour> {
public:
    class IItemsFactory {
    public:
        virtual ~IItemsFactory() = default;
        // The new cell, null when none could be made.
        virtual engine::GameObject* Create(const ItemsView::ItemPtr& item) = 0;
    };

    using Inject = di::Deps<di::Optional<ItemsAlert>, di::Optional<IItemsFactory>>;
    void Init(di::Optional<ItemsAlert> alert, di::Optional<IItemsFactory> factory) {
        m_Alert = std::move(alert);
        m_Factory = std::move(factory);
    }

    engine::GameObject* m_Container = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<ItemsAlert> m_Alert;
    std::shared_ptr<IItemsFactory> m_Factory;
};

// The dialog's cells are the item cells of "Prefabs/LostItem".
class ItemsAlertFactoryInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view ResourcesPath = "Prefabs/LostItem";

    class ItemsFactory final : public ItemsAlertListBehaviour::IItemsFactory {
    public:
        using Inject = di::Deps<engine::Engine, ProjectUtils::IGameObjectFactory>;
        ItemsFactory(std::shared_ptr<engine::Engine> engine,
                     std::shared_ptr<ProjectUtils::IGameObjectFactory> factory);

        engine::GameObject* Create(const ItemsView::ItemPtr& item) override;

    private:
        std::shared_ptr<ItemsView::IItemsFactory> m_Factory;
    };

    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
