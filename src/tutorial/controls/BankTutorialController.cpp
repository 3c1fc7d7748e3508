/*
 * Keeps the amount and shortest duration of the current bank lesson and turns them into balance
 * changes and deposits. Either Start sets both values, and the queries and actions below read
 * them, so a lesson is started before it asks for a row, a profit or a deposit. GetProfitValue and
 * OpenDeposit choose their row through the same search, so they agree while the bank's deposits
 * stay unchanged. Both ways of opening end in Record, which writes to the shared state.
 */
#include "tutorial/controls/BankTutorialController.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

using BankSystem::Currency;
using BankSystem::CurrencyType;

BankTutorialController::BankTutorialController(std::shared_ptr<ProjectUtils::UpdateDispatcher> updates,
                                               std::shared_ptr<BankTutorialState> state,
                                               std::shared_ptr<BankSystem::CurrencyController> currencies,
                                               std::shared_ptr<BankSystem::BankProcessor> processor,
                                               std::shared_ptr<BankSystem::Balance> balance,
                                               std::shared_ptr<BankSystem::Bank> bank)
    : m_Updates(std::move(updates)),
      m_State(std::move(state)),
      m_Currencies(std::move(currencies)),
      m_Processor(std::move(processor)),
      m_Balance(std::move(balance)),
      m_Bank(std::move(bank)) {
    DebugUtils::Assert::IsNotNull(m_Updates);
    DebugUtils::Assert::IsNotNull(m_State);
    DebugUtils::Assert::IsNotNull(m_Currencies);
    DebugUtils::Assert::IsNotNull(m_Processor);
    DebugUtils::Assert::IsNotNull(m_Balance);
    DebugUtils::Assert::IsNotNull(m_Bank);
}

void BankTutorialController::Start(const BankTutorialSettings& settings) {
    m_MinDuration = settings.MinDuration;
    m_DepositValue = settings.DepositValue;
    m_IsActive = true;
}

void BankTutorialController::Start(const BankSystem::Deposit& deposit) {
    m_MinDuration = deposit.Duration();
    // Stays the amount when the deposit holds no currency at all.
    m_DepositValue = Currency::Zero(CurrencyType::Coins);
    // The order of AllCurrencies decides, and the other amounts are left out: a deposit of 300
    // stars and 2 tickets gives a lesson of 300 stars.
    for (CurrencyType type : BankSystem::AllCurrencies) {
        if (deposit.Has(type)) {
            m_DepositValue = deposit.GetValues().Get(type);
            break;
        }
    }
    m_IsActive = true;
}

bool BankTutorialController::IsCurrencyAvailable(CurrencyType type) const {
    return m_Currencies->IsCurrencyAvailable(type);
}

// The first match wins, even if a later row is closer to the duration. With a minimum of one day
// and rows of one hour, one day and three days, the one-day row is chosen, or the three-day row
// while the one-day row has a deposit. Null means that no row fits, so callers check for it.
BankSystem::ConditionsPtr BankTutorialController::GetTargetDeposit(platform::TimeSpan minDuration) const {
    for (const BankSystem::ConditionsPtr& conditions : m_Bank->GetAllConditions()) {
        if (conditions->Duration() >= minDuration && HasNotOpenedDeposit(*conditions)) {
            return conditions;
        }
    }
    return nullptr;
}

bool BankTutorialController::HasNotOpenedDeposit(const BankSystem::Conditions& conditions) const {
    return m_Bank->GetOpenedDeposit(conditions.Name()) == nullptr;
}

bool BankTutorialController::HoldsDepositValue() const {
    return m_Balance->Holds(BankSystem::CurrencySet{m_DepositValue});
}

Currency BankTutorialController::GetProfitValue() const {
    const BankSystem::ConditionsPtr target = GetTargetDeposit();
    if (!target) {
        // Zero in the lesson's own currency, so the result has the same type as DepositValue with
        // or without a row.
        return Currency::Zero(m_DepositValue.Type());
    }
    return target->EvaluateProfit(BankSystem::CurrencySet{m_DepositValue}).Get(m_DepositValue.Type());
}

// Adds the full amount whatever the balance already has; a caller that wants to give only what is
// needed asks HoldsDepositValue first.
void BankTutorialController::TopUpBalance() {
    m_Balance->Add(m_DepositValue);
    m_Updates->Post();
}

void BankTutorialController::OpenDeposit() {
    const BankSystem::ConditionsPtr target = GetTargetDeposit();
    if (!target) {
        return;
    }
    Record(m_Processor->Open(target->Name(), BankSystem::CurrencySet{m_DepositValue}));
}

// Uses the given deposit's row and all its amounts; the lesson's own amount and duration play no
// part.
void BankTutorialController::OpenDeposit(const BankSystem::DepositPtr& deposit) {
    if (!deposit) {
        return;
    }
    Record(m_Processor->Open(deposit->Conditions(), deposit->GetValues()));
}

void BankTutorialController::GiveBack(const BankSystem::Deposit& deposit) {
    m_Balance->Add(deposit.GetValues());
    m_Updates->Post();
}

// After a refusal the name recorded earlier stays in the state.
void BankTutorialController::Record(const BankSystem::DepositPtr& opened) {
    // A refused deposit (no server time, amounts not held) is none of the lesson's.
    if (opened) {
        m_State->OpenedDeposit = opened->Conditions();
    }
}

}  // namespace Tutorial
