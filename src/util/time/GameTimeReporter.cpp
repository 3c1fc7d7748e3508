/*
 * Computes the whole minutes in game afresh on each call and compares them with the last figure
 * marked, so passing seconds alone are no change.
 */
#include "util/time/GameTimeReporter.h"

#include <cstdint>
#include <memory>
#include <string>

#include "frame/session/IUserPropsSource.h"
#include "util/time/GameTimeInfo.h"

namespace ProjectUtils {

GameTimeReporter::GameTimeReporter(std::shared_ptr<GameTimeInfo> info) : m_Info(std::move(info)) {}

std::uint64_t GameTimeReporter::CurrentMinutes() const {
    // The total is never negative, so the unsigned cast keeps its value; 3599 s gives 59.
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
