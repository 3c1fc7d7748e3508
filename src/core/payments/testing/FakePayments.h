/*
 * Gives tests payment sources with totals they can change at will, wired into a real payments
 * list. Each fixed source turns its public number into a total on request, so a write shows up in
 * the next read of that source. The ready-made net income fixture shares one income source and one
 * expense source with its list, and the setter writes to those two. No booster is supplied, and
 * the item factory behind the previous-payment calculator creates nothing.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/items/IItem.h"
#include "core/items/IItemsFactory.h"
#include "core/items/ItemsCategory.h"
#include "core/items/activation/PrevPaymentCalculator.h"
#include "core/items/activation/PrevPaymentInfo.h"
#include "core/items/testing/FakeCoreParts.h"
#include "core/payments/IPayment.h"
#include "core/payments/IPaymentsBooster.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/PaymentType.h"
#include "core/payments/PaymentsList.h"

namespace PaymentsSystem::Testing {

// A source whose monthly total is set by the test; it lists no payments.
class FixedPaymentsList final : public IPaymentsList {
public:
    FixedPaymentsList(PaymentType type, std::string category, double value)
        : m_Type(type), m_Category(std::move(category)), Value(value) {}
    PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    // Built from the number on each call, so the total follows later writes to it.
    ProjectUtils::BigNumber GetTotalValue() const override { return ProjectUtils::BigNumber(Value); }
    std::vector<PaymentPtr> GetPayments() const override { return {}; }

private:
    PaymentType m_Type;
    std::string m_Category;

public:
    double Value;
};

// Answers null for every name, enough to construct the calculator below without an item catalogue.
class NoItemsFactory final : public GameCore::IItemsFactory {
public:
    GameCore::ItemPtr Create(std::string_view) const override { return nullptr; }
};

// A payments list whose net monthly income the test sets: one job income and one food cost.
struct NetIncomePayments {
    // Must stay declared before the list, as must the expenses: members are initialized in
    // declaration order and the list copies both pointers.
    std::shared_ptr<FixedPaymentsList> Income = std::make_shared<FixedPaymentsList>(
        PaymentType::MonthlyIncome, std::string(ItemsDefinition::ItemsCategory::Job), 0.0);
    std::shared_ptr<FixedPaymentsList> Expenses = std::make_shared<FixedPaymentsList>(
        PaymentType::Expenses, std::string(ItemsDefinition::ItemsCategory::Food), 0.0);
    std::shared_ptr<PaymentsList> List = std::make_shared<PaymentsList>(
        std::vector<std::shared_ptr<IPaymentsList>>{Income, Expenses},
        std::make_shared<IncomeBooster>(std::vector<std::shared_ptr<IPaymentsBooster>>{}),
        std::make_shared<GameCore::PrevPaymentCalculator>(
            std::make_shared<GameCore::PrevPaymentInfo>(std::make_shared<GameCore::Testing::FakeDate>()),
            std::make_shared<NoItemsFactory>()));

    // Splits a signed net into two amounts that are never negative: 50 gives income 50 and
    // expenses 0, -50 gives income 0 and expenses 50. Both are written on each call, so nothing is
    // left from the previous one.
    void SetNet(double net) {
        Income->Value = net > 0 ? net : 0.0;
        Expenses->Value = net < 0 ? -net : 0.0;
    }
};

}  // namespace PaymentsSystem::Testing
