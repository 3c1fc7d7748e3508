#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"
#include "util/time/RetentionInfo.h"

namespace ProjectUtils {

// The user property "total_days": the retention day, kept at its last value while the server
// clock is unavailable.
class RetentionReporter final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view TotalDaysProperty = "total_days";

    using Inject = di::Deps<RetentionInfo>;

    explicit RetentionReporter(std::shared_ptr<RetentionInfo> retentionInfo);

    void Reset() override {}
    bool WasChanged() override;
    void MarkAsReported() override;
    void GetUserProps(Statistics::UserProps& props) override;

private:
    void Refresh();

    std::shared_ptr<RetentionInfo> m_RetentionInfo;
    std::optional<std::uint32_t> m_ReportedRetentionDay;
    std::optional<std::uint32_t> m_CurrentRetentionDay;
};

}  // namespace ProjectUtils
