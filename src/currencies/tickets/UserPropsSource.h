#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "currencies/tickets/TicketsBalance.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/session/IUserPropsSource.h"

namespace Tickets {

// The user property "tickets", pushed only after the count has changed since it was last
// reported (the loaded count counts as reported).
class UserPropsSource final : public Statistics::IUserPropsSource {
public:
    static constexpr std::string_view TicketsProperty = "tickets";

    using Inject = di::Deps<TicketsBalance>;

    explicit UserPropsSource(di::Required<const TicketsBalance> balance) : m_Balance(std::move(balance)) {}

    void Reset() override { m_ReportedValue = m_Balance->Value(); }
    bool WasChanged() override { return m_ReportedValue != m_Balance->Value(); }
    void MarkAsReported() override { m_ReportedValue = m_Balance->Value(); }
    void GetUserProps(Statistics::UserProps& props) override;

private:
    std::shared_ptr<const TicketsBalance> m_Balance;
    std::optional<std::uint32_t> m_ReportedValue;
};

}  // namespace Tickets
