/*
 * Turns the end of a life into one event: the caller supplies the cause, while the age and the
 * last job come from the shared LifeTime and Inventory. StatisticsGameOverHandler chooses the
 * cause when a game ends by itself.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/items/Inventory.h"
#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"

namespace Statistics {

// "character_game_over" with its reason, the age and the last job.
class GameOverReporter {
public:
    static constexpr std::string_view EventName = "character_game_over";
    // Sent as the job when the Inventory holds none, as the reason tests expect.
    static constexpr std::string_view NoJob = "None";

    struct Reasons {
        static constexpr std::string_view Age = "Age";
        static constexpr std::string_view Health = "Health";
        static constexpr std::string_view Happiness = "Happiness";
        // The fallback when life is not over and neither health nor happiness is empty.
        static constexpr std::string_view Non = "Non";
        // Not chosen by StatisticsGameOverHandler: the caller passes it to ReportGameOver
        // directly.
        static constexpr std::string_view Restart = "Restart";
    };

    using Inject = di::Deps<GameCore::Inventory, GameCore::LifeTime, di::Optional<IReporter>>;
    GameOverReporter(std::shared_ptr<GameCore::Inventory> inventory,
                     std::shared_ptr<GameCore::LifeTime> lifeTime, di::Optional<IReporter> reporter);

    void ReportGameOver(std::string_view reason);

private:
    std::shared_ptr<GameCore::Inventory> m_Inventory;
    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    di::Optional<IReporter> m_Reporter;
};

}  // namespace Statistics
