/*
 * Remembers the last reported pair of ages so that a caller can ask whether a new report is due.
 * Filling the map doesn't move that mark; MarkAsReported does.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/welfare/LifeTime.h"
#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"

namespace Statistics {

// The character's age and the age it would reach with the years left.
class AgeUserPropsSource final : public IUserPropsSource {
public:
    static constexpr std::string_view AgeProperty = "age";
    static constexpr std::string_view MaxAgeProperty = "currentMaxAge";

    using Inject = di::Deps<GameCore::LifeTime>;
    explicit AgeUserPropsSource(std::shared_ptr<GameCore::LifeTime> lifeTime);

    void Reset() override { m_ReportedValue = Current(); }
    // Compares both numbers: going from 20 with 50 left to 21 with 49 keeps the sum of 70 but
    // still counts.
    bool WasChanged() override { return m_ReportedValue != Current(); }
    void MarkAsReported() override { m_ReportedValue = Current(); }
    void GetUserProps(UserProps& props) override;

private:
    std::pair<std::uint32_t, std::uint32_t> Current() const;

    std::shared_ptr<GameCore::LifeTime> m_LifeTime;
    std::pair<std::uint32_t, std::uint32_t> m_ReportedValue{0, 0};
};

}  // namespace Statistics
