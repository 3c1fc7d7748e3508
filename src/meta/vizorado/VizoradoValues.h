/*
 * Derives the worth of an upgrade from what the player earns at that moment. Components turn one
 * income source each into a growth figure, the counter sums them and applies a floor, and
 * VizoradoValues adds the result to the coins per tap. Nothing is cached, so the growth follows
 * the income from call to call. Upgrader counts the level separately: neither class calls the
 * other, so level and values stay in step only if the caller upgrades and resets both.
 */
#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "core/payments/IBusinessManager.h"
#include "core/payments/PaymentsList.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "di/Required.h"
#include "frame/UpdateDispatcher.h"
#include "platform/culture/Culture.h"
#include "values/BigNumber.h"

namespace Vizorado {

// One source of upgrade growth. The counter adds the result as it is, so a negative one would pull
// the sum down towards the minimum.
class IUpgradeValuesCounterComponent {
public:
    virtual ~IUpgradeValuesCounterComponent() = default;
    virtual ProjectUtils::BigNumber GetNextIncomeGrowth() const = 0;
};

// A share of the character's monthly job income, boosters left out.
class JobIncomeUpgradeValuesCounterComponent final : public IUpgradeValuesCounterComponent {
public:
    JobIncomeUpgradeValuesCounterComponent(std::shared_ptr<const PaymentsSystem::PaymentsList> payments,
                                           double multiplier)
        : m_Payments(std::move(payments)), m_Multiplier(multiplier) {}

    ProjectUtils::BigNumber GetNextIncomeGrowth() const override {
        // A monthly job income of 1000 with a multiplier of 0.05 gives 50. The payments are used
        // unchecked and must not be null, unlike the businesses below.
        return m_Payments->GetMonthlyIncome("Job", false) * m_Multiplier;
    }

private:
    std::shared_ptr<const PaymentsSystem::PaymentsList> m_Payments;
    double m_Multiplier;
};

// A share of the daily income of the last business of the chain that is bought; none before the
// first one, or while the businesses are not installed.
class LastBusinessIncomeUpgradeValuesCounterComponent final : public IUpgradeValuesCounterComponent {
public:
    LastBusinessIncomeUpgradeValuesCounterComponent(
        std::shared_ptr<const PaymentsSystem::IBusinessManager> businesses, double multiplier)
        : m_Businesses(std::move(businesses)), m_Multiplier(multiplier) {}

    ProjectUtils::BigNumber GetNextIncomeGrowth() const override {
        if (!m_Businesses) {
            return {};
        }
        // Runs from size down to 1 and looks at index - 1, because an unsigned index can't drop
        // below zero to end the loop. With four businesses of which 0 and 2 are completed, it
        // skips 3 and returns the share for 2.
        for (std::size_t index = m_Businesses->GetBusinessesCount(); index > 0; --index) {
            if (m_Businesses->IsCompleted(index - 1)) {
                return m_Businesses->GetIncomePerGameDay(index - 1) * m_Multiplier;
            }
        }
        return {};
    }

private:
    std::shared_ptr<const PaymentsSystem::IBusinessManager> m_Businesses;
    double m_Multiplier;
};

// What an upgrade adds to the coins per tap: the components' sum, never below the minimum.
class UpgradeValuesCounter {
public:
    UpgradeValuesCounter(std::vector<std::shared_ptr<const IUpgradeValuesCounterComponent>> components,
                         ProjectUtils::BigNumber startValue, ProjectUtils::BigNumber minIncomeGrowth);

    ProjectUtils::BigNumber GetStartIncome() const { return m_StartValue; }
    ProjectUtils::BigNumber GetNextIncomeGrowth() const;

private:
    // Entries are called unchecked, so none may be null; an empty list is fine and yields the
    // minimum.
    std::vector<std::shared_ptr<const IUpgradeValuesCounterComponent>> m_Components;
    ProjectUtils::BigNumber m_StartValue;
    ProjectUtils::BigNumber m_MinIncomeGrowth;
};

// The coins per tap and the refill's length.
class VizoradoValues {
public:
    VizoradoValues(platform::TimeSpan startCooldown, platform::TimeSpan cooldownIncreaseValue,
                   int autoClicksCountPerSecond, std::shared_ptr<const UpgradeValuesCounter> counter,
                   std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher);

    ProjectUtils::BigNumber GetIncomePerClick() const { return m_IncomePerClick; }
    platform::TimeSpan GetCooldownTime() const { return m_Cooldown; }
    int GetAutoClicksCountPerSecond() const { return m_AutoClicksCountPerSecond; }
    int GetMultiplier() const { return 2; }
    platform::TimeSpan GetMultiplierTimer() const { return std::chrono::seconds(30); }
    // The same calculation that Upgrade uses, without changing anything. The two agree only as
    // long as the income behind the components stays the same in between.
    ProjectUtils::BigNumber GetUpgradeAmount() const { return m_Counter->GetNextIncomeGrowth(); }

    void Upgrade();
    // A value of zero or less takes the start value.
    void Reset(ProjectUtils::BigNumber incomePerClick, platform::TimeSpan cooldown);

private:
    ProjectUtils::BigNumber m_IncomePerClick;
    // Zero until Reset puts in the saved or start cooldown; Upgrade only adds to it.
    platform::TimeSpan m_Cooldown{};
    platform::TimeSpan m_StartCooldown;
    platform::TimeSpan m_CooldownIncreaseValue;
    int m_AutoClicksCountPerSecond;
    std::shared_ptr<const UpgradeValuesCounter> m_Counter;
    // May be null, and then Upgrade changes the values without posting. Reset does not post in
    // either case.
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
};

// The machine's level, 0 for level 1.
class Upgrader {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::UpdateDispatcher>>;
    explicit Upgrader(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher)
        : m_Dispatcher(std::move(dispatcher)) {}

    int GetLvl() const { return m_CurrentLevel; }
    void Upgrade() {
        ++m_CurrentLevel;
        if (m_Dispatcher) {
            m_Dispatcher->Post();
        }
    }
    // Takes the level as given, with no range check, and unlike Upgrade posts nothing.
    void Reset(int level) { m_CurrentLevel = level; }

private:
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Dispatcher;
    int m_CurrentLevel = 0;
};

}  // namespace Vizorado
