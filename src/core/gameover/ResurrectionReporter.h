#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/gameover/ILastChanceHandler.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/save/RecordHandler.h"
#include "frame/services/IServiceHandler.h"
#include "frame/session/IReporter.h"

namespace GameCore {

// Reports how each last chance ended ("last_chance": "help" or "pass"). A countdown cut short
// by leaving the app is kept in the save and reported lost once, on the next start, as soon as
// the analytics services are up.
class ResurrectionReporter final : public ILastChanceHandler,
                                   public SaveSystem::RecordHandler<ResurrectionReporter, bool>,
                                   public ProjectUtils::IServiceHandler {
public:
    static constexpr std::string_view SaveKey = "LastChanceActivated";
    static constexpr std::string_view EventName = "last_chance";

    using Interfaces = di::Types<ILastChanceHandler, SaveSystem::ISaveHandler, ProjectUtils::IServiceHandler>;
    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;

    explicit ResurrectionReporter(di::Optional<Statistics::IReporter> reporter);

    void OnStartTimer() override;
    void OnResurrection() override;
    void OnGameOver() override;

    // Nothing is written otherwise: a missing key reads as false.
    std::optional<bool> GetState() const;
    void SetState(std::optional<bool> activated);
    void Restart(const SaveSystem::RestartSettings&) override {}

    void OnServicesInitialized() override;

private:
    void Report(std::string_view status);
    void ReportPending();

    std::shared_ptr<Statistics::IReporter> m_Reporter;
    bool m_LastChanceActivated = false;
    bool m_ServicesInitialized = false;
    bool m_ShouldReportLastChance = false;
};

}  // namespace GameCore
