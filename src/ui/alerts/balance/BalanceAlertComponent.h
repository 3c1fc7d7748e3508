#pragma once

#include <cstdint>
#include <string_view>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionHandler.h"
#include "ui/alertlevels/AlertType.h"
#include "ui/alerts/AlertRepeat.h"
#include "ui/alerts/MonthlyAlert.h"
#include "ui/alerts/balance/BalanceAlert.h"

namespace GameView {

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

}  // namespace GameView
