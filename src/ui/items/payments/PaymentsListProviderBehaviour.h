#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/items/payments/lines/IPayment.h"
#include "ui/items/payments/lines/PaymentsListBehaviour.h"

namespace PaymentsView {

// Fills its list with the month's incomes or expenses each time it is enabled.
class PaymentsListProviderBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<PaymentsListProviderBehaviour> {
public:
    class IPaymentsList {
    public:
        virtual ~IPaymentsList() = default;
        virtual std::vector<PaymentPtr> GetIncome() const = 0;
        virtual std::vector<PaymentPtr> GetExpenses() const = 0;
    };

    enum class Mode : std::int32_t { Income = 0, Expenses = 1 };

    using Inject = di::Deps<di::Optional<IPaymentsList>>;
    void Init(di::Optional<IPaymentsList> list) { m_List = std::move(list); }

    Mode m_Mode = Mode::Income;
    PaymentsListBehaviour* m_Target = nullptr;

    // The lines of the mode now; none without a list.
    std::vector<PaymentPtr> GetLines() const;

protected:
    void OnEnable() override;

private:
    std::shared_ptr<const IPaymentsList> m_List;
};

}  // namespace PaymentsView
