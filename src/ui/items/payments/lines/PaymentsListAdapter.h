#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/payments/Payment.h"
#include "core/payments/PaymentsCategory.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/payments/PaymentsListProviderBehaviour.h"
#include "ui/items/payments/lines/IPayment.h"
#include "values/BigNumber.h"

namespace PaymentsView {

// Turns the core's payments into list lines: merged by category where the info says so, largest
// first, titled by the item glossary.
class PaymentsListAdapter final : public PaymentsListProviderBehaviour::IPaymentsList {
public:
    class Item final : public IPayment {
    public:
        Item(std::string category, std::string description, ProjectUtils::BigNumber value, double multiplier)
            : m_Category(std::move(category)),
              m_Description(std::move(description)),
              m_Value(value),
              m_Multiplier(multiplier) {}
        const std::string& Category() const override { return m_Category; }
        const std::string& Description() const override { return m_Description; }
        ProjectUtils::BigNumber Value() const override { return m_Value; }
        double Multiplier() const override { return m_Multiplier; }

    private:
        std::string m_Category;
        std::string m_Description;
        ProjectUtils::BigNumber m_Value;
        double m_Multiplier;
    };

    // Which incomes become one line, the icon category of a line, and the order of the lines.
    class IPaymentsInfo {
    public:
        virtual ~IPaymentsInfo() = default;
        virtual std::vector<std::string> GetAccumulatingCategories() const = 0;
        virtual std::string GetCategory(const PaymentsSystem::Payment& payment) const = 0;
        // True when a goes before b: the larger value first.
        virtual bool Compare(const PaymentsSystem::Payment& a, const PaymentsSystem::Payment& b) const {
            return a.Value > b.Value;
        }
    };

    using Inject = di::Deps<PaymentsSystem::PaymentsList, IPaymentsInfo, ItemsTexts::Glossary>;
    PaymentsListAdapter(std::shared_ptr<const PaymentsSystem::PaymentsList> payments,
                        std::shared_ptr<const IPaymentsInfo> info,
                        std::shared_ptr<const ItemsTexts::Glossary> glossary);

    std::vector<PaymentPtr> GetIncome() const override;
    std::vector<PaymentPtr> GetExpenses() const override;

    // Every payment of the category folded into one income line after the others; nothing of
    // the category is left when its sum is not above 0.
    static std::vector<PaymentsSystem::Payment> Merge(std::vector<PaymentsSystem::Payment> payments,
                                                      const std::string& category, double booster);

private:
    std::vector<PaymentPtr> Convert(std::vector<PaymentsSystem::Payment> payments) const;

    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    std::shared_ptr<const IPaymentsInfo> m_Info;
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

}  // namespace PaymentsView
