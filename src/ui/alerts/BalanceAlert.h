#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/items/Inventory.h"
#include "core/payments/LowBalanceDetector.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "ui/alerts/MonthlyAlertComponent.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedText.h"
#include "values/RangeArray.h"

namespace GameView {

// How soon the coins run out: 0 while they last, higher the sooner they are gone.
class BalanceAlert {
public:
    BalanceAlert(std::shared_ptr<const PaymentsSystem::LowBalanceDetector> detector,
                 const std::vector<std::uint32_t>& levels);

    // With bounds, the number of bounds minus the range of the months left; without, 1 on a low
    // balance.
    std::uint32_t GetLevel() const;
    bool IsActive() const { return GetLevel() != 0; }

private:
    std::shared_ptr<const PaymentsSystem::LowBalanceDetector> m_LowBalanceDetector;
    // Empty: no bounds given.
    ProjectUtils::RangeArray<std::uint32_t> m_Levels;
};

// The levels of a months-left (or years-left) count against ascending bounds: the number of bounds
// minus the index of the range holding the count, a count equal to a bound belonging to that
// bound's range.
std::uint32_t LevelOf(const ProjectUtils::RangeArray<std::uint32_t>& levels, std::uint32_t count);

class BalanceAlertInstaller final : public di::IInstaller {
public:
    static inline const std::vector<std::uint32_t> Levels{1, 3};

    void InstallBindings(di::Container& container) override;
};

class BalanceAlertPerformerInstaller final : public di::IInstaller {
public:
    static constexpr std::string_view DialogName = "BalanceAlert";
    static constexpr std::string_view StrongDialogName = "BalanceAlert2";

    // At a month start queues the warning when the level has risen above the highest queued since
    // the last reset; the reset comes with a load, a new life and a new session. Nothing is saved.
    class BalanceAlertComponent final
        : public MonthlyAlert<const BalanceAlert, AlertType::Balance, AlertRepeat::WhenRising>,
          public SaveSystem::ISaveHandler,
          public ProjectUtils::ISessionHandler {
    public:
        using MonthlyAlert::MonthlyAlert;

        void Save(SaveSystem::IWriteValueContainer&) override {}
        void Load(const SaveSystem::IReadValueContainer&) override { ResetCurrentLevel(); }
        void Restart(const SaveSystem::RestartSettings&) override { ResetCurrentLevel(); }

        void OnResumeSession(ProjectUtils::SessionStatus status) override;
        void OnPauseSession() override {}

    private:
        std::uint32_t ReadLevel() override { return m_Alert->GetLevel(); }
        std::string_view DialogFor(std::uint32_t level) const override;
    };

    void InstallBindings(di::Container& container) override;
};

using BalanceAlertComponent = BalanceAlertPerformerInstaller::BalanceAlertComponent;

// A warning's message chosen by what the character holds: the message whose categories are all
// held, the most specific first; a message without categories always applies.
class AlertConditionalMessageBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<AlertConditionalMessageBehaviour> {
public:
    struct Message {
        std::vector<std::string> Categories;
        LocalizationUtils::LocalizedText Text;

        bool IsActive(const GameCore::Inventory& inventory) const;
        // By the number of categories.
        int CompareTo(const Message& other) const;
    };

    using Inject = di::Deps<di::Optional<GameCore::Inventory>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameCore::Inventory> inventory,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Inventory = std::move(inventory);
        m_Localization = std::move(localization);
    }

    std::vector<Message> m_Messages;
    engine::Event<std::string> m_OnTextChanged;

    std::string GetText() const;

protected:
    void Start() override;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace GameView
