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
#include "ui/alerts/lifetime/LifeTimeAlert.h"

namespace GameView {

// At a month start queues "LifeTimeAlert" when the level has risen above the highest queued since
// the last reset (load, new life, new session). Nothing is saved.
class LifeTimeAlertPerformerInstaller final : public di::IInstaller {
public:
    class LifeTimeAlertComponent final
        : public MonthlyAlert<LifeTimeAlert, AlertType::LifeTime, AlertRepeat::WhenRising>,
          public SaveSystem::ISaveHandler,
          public ProjectUtils::ISessionHandler {
    public:
        static constexpr std::string_view DialogName = "LifeTimeAlert";

        using MonthlyAlert::MonthlyAlert;

        void Save(SaveSystem::IWriteValueContainer&) override {}
        void Load(const SaveSystem::IReadValueContainer&) override;
        void Restart(const SaveSystem::RestartSettings&) override;

        void OnResumeSession(ProjectUtils::SessionStatus status) override;
        void OnPauseSession() override {}

    private:
        std::uint32_t ReadLevel() override;
        std::string_view DialogFor(std::uint32_t) const override { return DialogName; }
    };

    void InstallBindings(di::Container& container) override;
};

using LifeTimeAlertComponent = LifeTimeAlertPerformerInstaller::LifeTimeAlertComponent;

}  // namespace GameView
