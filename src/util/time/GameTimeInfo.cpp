#include "util/time/GameTimeInfo.h"

#include <stdexcept>
#include <string>

namespace ProjectUtils {

GameTimeInfo::GameTimeInfo(std::shared_ptr<platform::ILocalClock> localClock)
    : m_LocalClock(std::move(localClock)) {
    if (!m_LocalClock) {
        throw std::invalid_argument("GameTimeInfo: the device clock is required");
    }
}

TimeSpan GameTimeInfo::GetTotalTimeInGame() const {
    TimeSpan total = m_TotalTime;
    if (m_SessionStartTime) {
        total += std::chrono::seconds(m_LocalClock->UnixSeconds() - *m_SessionStartTime);
    }
    return total < TimeSpan::zero() ? TimeSpan::zero() : total;
}

void GameTimeInfo::Reset(TimeSpan totalTime) {
    m_TotalTime = totalTime < TimeSpan::zero() ? TimeSpan::zero() : totalTime;
}

void GameTimeInfo::OnResumeSession(SessionStatus) {
    m_SessionStartTime = m_LocalClock->UnixSeconds();
}

void GameTimeInfo::OnPauseSession() {
    m_TotalTime = GetTotalTimeInGame();
    m_SessionStartTime.reset();
}

GameTimeSaveHandler::GameTimeSaveHandler(std::shared_ptr<GameTimeInfo> info) : m_Info(std::move(info)) {
    if (!m_Info) {
        throw std::invalid_argument("GameTimeSaveHandler: the time in game is required");
    }
}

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

GameTimeReporter::GameTimeReporter(std::shared_ptr<GameTimeInfo> info) : m_Info(std::move(info)) {
    if (!m_Info) {
        throw std::invalid_argument("GameTimeReporter: the time in game is required");
    }
}

std::uint64_t GameTimeReporter::CurrentMinutes() const {
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::minutes>(m_Info->GetTotalTimeInGame()).count());
}

void GameTimeReporter::Reset() {
    m_ReportedValue = CurrentMinutes();
}

bool GameTimeReporter::WasChanged() {
    return CurrentMinutes() != m_ReportedValue;
}

void GameTimeReporter::MarkAsReported() {
    m_ReportedValue = CurrentMinutes();
}

void GameTimeReporter::GetUserProps(Statistics::UserProps& props) {
    props[std::string(TotalTimeSpendProperty)] = CurrentMinutes();
}

}  // namespace ProjectUtils
