#pragma once

#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "economy/bank/Balance.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankProcessor.h"
#include "economy/bank/CurrencyController.h"
#include "economy/bank/view/BankScreens.h"
#include "frame/UpdateDispatcher.h"
#include "platform/culture/Culture.h"

namespace Tutorial {

// What a bank lesson deposits and for how long at least.
struct BankTutorialSettings {
    BankSystem::Currency DepositValue;
    platform::TimeSpan MinDuration{};
};

// The deposit the lessons opened last, and whether it was closed. Lasts until the application
// closes: the game keeps no record of it.
class BankTutorialState {
public:
    std::optional<std::string> OpenedDeposit;
    bool IsClosed = false;

    void Assign(const BankTutorialState& other) {
        OpenedDeposit = other.OpenedDeposit;
        IsClosed = other.IsClosed;
    }
    void Reset() {
        OpenedDeposit.reset();
        IsClosed = false;
    }
};

// What a bank lesson and the bank's screens share while the lesson runs: the amount taught, the
// shortest deposit it may go into, and the row it goes into.
class BankTutorialController final : public BankView::IBankTutorialController {
public:
    using Inject = di::Deps<ProjectUtils::UpdateDispatcher, BankTutorialState, BankSystem::CurrencyController,
                            BankSystem::BankProcessor, BankSystem::Balance, BankSystem::Bank>;
    BankTutorialController(std::shared_ptr<ProjectUtils::UpdateDispatcher> updates,
                           std::shared_ptr<BankTutorialState> state,
                           std::shared_ptr<BankSystem::CurrencyController> currencies,
                           std::shared_ptr<BankSystem::BankProcessor> processor,
                           std::shared_ptr<BankSystem::Balance> balance,
                           std::shared_ptr<BankSystem::Bank> bank);

    bool IsActive() const override { return m_IsActive; }
    void SetActive(bool active) { m_IsActive = active; }
    BankSystem::Currency DepositValue() const override { return m_DepositValue; }
    BankSystem::Currency GetProfitValue() const override;

    void Start(const BankTutorialSettings& settings);
    // Like the deposit: its duration, and its first present currency (coins, stars, tickets).
    void Start(const BankSystem::Deposit& deposit);
    void Finish() { m_IsActive = false; }

    bool IsCurrencyAvailable(BankSystem::CurrencyType type) const;
    // The first row, in the bank's order, of at least the lesson's duration with no deposit on it.
    BankSystem::ConditionsPtr GetTargetDeposit() const { return GetTargetDeposit(m_MinDuration); }
    BankSystem::ConditionsPtr GetTargetDeposit(platform::TimeSpan minDuration) const;
    bool HasNotOpenedDeposit(const BankSystem::Conditions& conditions) const;
    // The balance has the whole amount the lesson deposits.
    bool HoldsDepositValue() const;

    // A gift of the amount the lesson is about to deposit.
    void TopUpBalance();
    // The lesson's amount on the target row; nothing without one. The row is remembered only when
    // the bank opened the deposit.
    void OpenDeposit();
    // A deposit with the same row and amounts.
    void OpenDeposit(const BankSystem::DepositPtr& deposit);
    // Pays a deposit's amounts back to the balances, as a lesson does before it opens them again.
    void GiveBack(const BankSystem::Deposit& deposit);

private:
    void Record(const BankSystem::DepositPtr& opened);

    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
    std::shared_ptr<BankTutorialState> m_State;
    std::shared_ptr<BankSystem::CurrencyController> m_Currencies;
    std::shared_ptr<BankSystem::BankProcessor> m_Processor;
    std::shared_ptr<BankSystem::Balance> m_Balance;
    std::shared_ptr<BankSystem::Bank> m_Bank;
    bool m_IsActive = false;
    BankSystem::Currency m_DepositValue;
    platform::TimeSpan m_MinDuration{};
};

}  // namespace Tutorial
