#pragma once

#include <cstdint>
#include <optional>

#include "util/time/IServerTime.h"

namespace SlotsIntegration {

// The guaranteed-win offer's charges and when the last one was used (none when the clock was not
// known then).
class GuaranteeWinningCharges {
public:
    explicit GuaranteeWinningCharges(std::uint32_t maxCount);

    std::uint32_t MaxCount() const { return m_MaxCount; }
    std::uint32_t Count() const { return m_Count; }
    const std::optional<ProjectUtils::ServerDateTime>& LastActivationTime() const {
        return m_LastActivationTime;
    }
    bool HasCharges() const { return m_Count != 0; }

    void SetCharges(std::uint32_t count, std::optional<ProjectUtils::ServerDateTime> lastAttemptTime) {
        m_Count = count;
        m_LastActivationTime = lastAttemptTime;
    }
    void SetLastActivationTime(std::optional<ProjectUtils::ServerDateTime> time) {
        m_LastActivationTime = time;
    }
    // One fewer, when one is left.
    void UseCharge(std::optional<ProjectUtils::ServerDateTime> now);
    void Restore() { m_Count = m_MaxCount; }
    void AddCharges(std::uint32_t count) { m_Count += count; }

private:
    std::uint32_t m_MaxCount;
    std::uint32_t m_Count = 0;
    std::optional<ProjectUtils::ServerDateTime> m_LastActivationTime;
};

}  // namespace SlotsIntegration
