/*
 * Supplies one monthly amount to a value view. Injection fills the payments list and the
 * dispatcher, the base class gets the dispatcher through Dispatcher(), and GetValue() reads the
 * amount picked by m_Mode.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// The month's incomes, expenses or result, re-read on every update post.
class PaymentsProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<ProjectUtils::BigNumber>,
                                        public ProjectUtils::Injectable<PaymentsProviderBehaviour> {
public:
    enum class Mode : std::int32_t { Income = 0, Expenses = 1, Total = 2 };

    using Inject = di::Deps<di::Optional<PaymentsSystem::PaymentsList>, ProjectUtils::IUpdateDispatcher>;
    // Unsubscribes here because m_Dispatcher is still alive and Dispatcher() still resolves to
    // this class; in a base destructor neither would hold.
    ~PaymentsProviderBehaviour() override { Unsubscribe(); }
    void Init(di::Optional<PaymentsSystem::PaymentsList> payments,
              std::shared_ptr<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_Payments = std::move(payments);
        m_Dispatcher = std::move(dispatcher);
    }

    Mode m_Mode = Mode::Total;

    ProjectUtils::BigNumber GetValue() override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    // May be null, since the dependency is optional; GetValue() then gives zero.
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace PaymentsView
