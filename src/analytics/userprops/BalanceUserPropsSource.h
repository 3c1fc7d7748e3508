/*
 * Compares the live balance with the value last stored, and counts as changed while nothing is
 * stored or the two differ. A balance reported at 100 that goes to 250 and back to 100 between two
 * checks is unchanged.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "core/money/Balance.h"
#include "di/Deps.h"
#include "frame/session/IUserPropsSource.h"

namespace GameCore {

// The coins balance as the "money" user property.
class BalanceUserPropsSource final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view MoneyProperty = "money";

    using Inject = di::Deps<Balance>;
    explicit BalanceUserPropsSource(std::shared_ptr<Balance> balance);

    void Reset() override { m_ReportedValue = m_Balance->Value(); }
    bool WasChanged() override { return !m_ReportedValue || *m_ReportedValue != m_Balance->Value(); }
    void MarkAsReported() override { m_ReportedValue = m_Balance->Value(); }
    void GetUserProps(Statistics::UserProps& props) override;

private:
    // Not null after construction, so the methods use it unchecked.
    std::shared_ptr<Balance> m_Balance;
    std::optional<ProjectUtils::BigNumber> m_ReportedValue;
};

}  // namespace GameCore
