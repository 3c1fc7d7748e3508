#include "util/time/GameTimeSaveHandler.h"

#include <cstdint>
#include <memory>
#include <optional>

#include "util/time/GameTimeInfo.h"
#include "util/time/GameTimeState.h"
#include "values/Duration.h"

namespace ProjectUtils {

GameTimeSaveHandler::GameTimeSaveHandler(std::shared_ptr<GameTimeInfo> info) : m_Info(std::move(info)) {}

GameTimeState GameTimeSaveHandler::GetState() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(m_Info->GetTotalTimeInGame());
    return GameTimeState{static_cast<std::uint64_t>(seconds.count())};
}

void GameTimeSaveHandler::SetState(const std::optional<GameTimeState>& stored) {
    // A damaged count is capped well inside the span's range, so that the running session can
    // still be added to it.
    constexpr std::uint64_t MaxSeconds = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::seconds>(TimeSpan::max()).count() / 2);
    const GameTimeState state = stored.value_or(GameTimeState{});
    const std::uint64_t seconds =
        state.TotalTimeInSeconds < MaxSeconds ? state.TotalTimeInSeconds : MaxSeconds;
    m_Info->Reset(std::chrono::seconds(static_cast<std::int64_t>(seconds)));
}

}  // namespace ProjectUtils
