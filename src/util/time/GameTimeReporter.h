/*
 * Offers the time in game as a user property and remembers the last reported figure, so that a
 * caller can ask whether there is a new one.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"
#include "util/time/GameTimeInfo.h"

namespace ProjectUtils {

// The user property "total_time_spend": whole minutes in game.
class GameTimeReporter final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view TotalTimeSpendProperty = "total_time_spend";

    using Inject = di::Deps<GameTimeInfo>;

    explicit GameTimeReporter(std::shared_ptr<GameTimeInfo> info);

    void Reset() override;
    bool WasChanged() override;
    void MarkAsReported() override;
    void GetUserProps(Statistics::UserProps& props) override;

private:
    std::uint64_t CurrentMinutes() const;

    std::shared_ptr<GameTimeInfo> m_Info;
    // Starts at zero, so a total under one minute is no change.
    std::uint64_t m_ReportedValue = 0;
};

}  // namespace ProjectUtils
