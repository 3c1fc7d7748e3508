#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/session/IReporter.h"
#include "minigames/guesscard/GameResult.h"

namespace GuessCardMiniGame {

// Reports every round with one bet as "x2_money", "x2_stars" or "x2_tickets" with its "Result".
class GameResultReporter final : public IGameHandler {
public:
    using Inject = di::Deps<di::Optional<Statistics::IReporter>>;
    explicit GameResultReporter(di::Optional<Statistics::IReporter> reporter)
        : m_Reporter(std::move(reporter)) {}

    void OnPlay(const GameResult& result) override;
    static std::optional<std::string_view> GetEventName(const GameResult& result);

private:
    di::Optional<Statistics::IReporter> m_Reporter;
};

}  // namespace GuessCardMiniGame
