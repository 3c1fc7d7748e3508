/*
 * Declares a game loop component that watches the days and reports a new age when the calendar
 * begins a year.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/loop/GameLoop.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// "character_new_age" on the day a new year of age starts.
class StatisticsGameComponent final : public GameCore::GameLoop::IComponent {
public:
    static constexpr std::string_view EventName = "character_new_age";

    using Inject = di::Deps<di::Optional<IReporter>, GameCore::LifeTime>;
    StatisticsGameComponent(di::Optional<IReporter> reporter, std::shared_ptr<GameCore::LifeTime> lifeTime);

    // Reads the age at the moment of the call, so LifeTime has to be advanced before this runs on
    // the first day.
    void NextDay(GameCore::Calendar& calendar) override;

private:
    di::Optional<IReporter> m_Reporter;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
};

}  // namespace Statistics
