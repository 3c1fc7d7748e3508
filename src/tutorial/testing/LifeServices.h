/*
 * Provides a calm life that a test then disturbs. The constructor sets the starting welfare and
 * lifetime, and Bind shares the objects with the container, so later changes through the members
 * are seen by the lessons. Money is steered through the Total of Income and Expenses, which
 * Payments holds as its two sources.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/wishes/model/Wishes.h"
#include "core/catalogue/InventoryItem.h"
#include "core/items/Inventory.h"
#include "core/items/InventoryItem.h"
#include "core/payments/IPaymentsList.h"
#include "core/payments/IncomeBooster.h"
#include "core/payments/PaymentsList.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/WelfareDynamic.h"
#include "core/welfare/WelfareGroup.h"
#include "di/Container.h"

namespace Tutorial::Testing {

// A month's sum of one kind, set by the test.
class FixedPayments final : public PaymentsSystem::IPaymentsList {
public:
    FixedPayments(PaymentsSystem::PaymentType type, std::string category)
        : m_Type(type), m_Category(std::move(category)) {}

    PaymentsSystem::PaymentType Type() const override { return m_Type; }
    const std::string& Category() const override { return m_Category; }
    // Reads Total at each call, so a test can change the sum after everything is wired: with
    // Income->Total = 500.0 the next call gives 500.
    ProjectUtils::BigNumber GetTotalValue() const override { return ProjectUtils::BigNumber(Total); }
    // Empty whatever Total says, so code that adds up single payments finds none here; only the
    // total carries the sum.
    std::vector<PaymentsSystem::PaymentPtr> GetPayments() const override { return {}; }

    // Zero in both Income and Expenses at first, which is how the month breaks even.
    double Total = 0.0;

private:
    PaymentsSystem::PaymentType m_Type;
    std::string m_Category;
};

// What the lessons of a life's later situations read, in a calm life: full health and
// happiness, a young character, no wish, nothing held and a month that breaks even.
struct LifeServices {
    LifeServices() {
        Welfare->Health()->Set(100.0);
        Welfare->Happiness()->Set(100.0);
        LifeTime->Set(17, 996.0);
    }

    // Income and Expenses are not bound themselves; lessons reach them through Payments.
    void Bind(di::Container& container) const {
        container.Bind<WishesSystem::Wishes>().FromInstance(Wishes);
        container.Bind<GameCore::Inventory>().FromInstance(Inventory);
        container.Bind<GameCore::WelfareGroup>().FromInstance(Welfare);
        container.Bind<GameCore::WelfareDynamic>().FromInstance(Dynamic);
        container.Bind<GameCore::LifeTime>().FromInstance(LifeTime);
        container.Bind<PaymentsSystem::PaymentsList>().FromInstance(Payments);
    }

    // A transport of the list, held.
    void HoldTransport(const std::string& name) const {
        // The catalogue item is made on the spot and not looked up in a library, so a name needs
        // no catalogue entry. Each call makes a new item, also for a name already held. The method
        // can be const because only the object behind the pointer changes.
        Inventory->AddItem(std::make_shared<GameCore::InventoryItem>(
            std::make_shared<CoreItems::InventoryItem>(CoreItems::InventoryItem{name, "Transport", "Main"}),
            0.0));
    }

    std::shared_ptr<WishesSystem::Wishes> Wishes = std::make_shared<WishesSystem::Wishes>();
    // Separate from the Held group of ScriptServices: HoldTransport fills this inventory, while
    // Hold fills Held->Main. A test has to choose the one its lesson reads.
    std::shared_ptr<GameCore::Inventory> Inventory = std::make_shared<GameCore::Inventory>();
    std::shared_ptr<GameCore::WelfareGroup> Welfare = std::make_shared<GameCore::WelfareGroup>();
    // No decay; the critical value of the game.
    std::shared_ptr<GameCore::WelfareDynamic> Dynamic = std::make_shared<GameCore::WelfareDynamic>(
        std::vector<std::shared_ptr<GameCore::IWelfareDynamic>>{},
        std::vector<std::shared_ptr<GameCore::IWelfareBooster>>{}, 0.8);
    std::shared_ptr<GameCore::LifeTime> LifeTime = std::make_shared<GameCore::LifeTime>();
    std::shared_ptr<FixedPayments> Income =
        std::make_shared<FixedPayments>(PaymentsSystem::PaymentType::MonthlyIncome, "Job");
    std::shared_ptr<FixedPayments> Expenses =
        std::make_shared<FixedPayments>(PaymentsSystem::PaymentType::Expenses, "Food");
    // Has to be declared after Income and Expenses. Its initialiser copies their pointers, and
    // members are initialised in declaration order, so placed above them it would read pointers
    // not yet constructed.
    std::shared_ptr<PaymentsSystem::PaymentsList> Payments = std::make_shared<PaymentsSystem::PaymentsList>(
        std::vector<std::shared_ptr<PaymentsSystem::IPaymentsList>>{Income, Expenses},
        std::make_shared<PaymentsSystem::IncomeBooster>(
            std::vector<std::shared_ptr<PaymentsSystem::IPaymentsBooster>>{}),
        nullptr);
};

}  // namespace Tutorial::Testing
