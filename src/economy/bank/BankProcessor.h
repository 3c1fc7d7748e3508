#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "economy/bank/Bank.h"
#include "economy/bank/BankDispatcher.h"
#include "frame/UpdateDispatcher.h"

namespace BankSystem {

// The one way the game opens and collects deposits: the bank, then its handlers, then an update.
class BankProcessor {
public:
    using Inject = di::Deps<Bank, BankDispatcher, ProjectUtils::UpdateDispatcher>;
    BankProcessor(std::shared_ptr<Bank> bank, std::shared_ptr<BankDispatcher> dispatcher,
                  std::shared_ptr<ProjectUtils::UpdateDispatcher> updates)
        : m_Bank(std::move(bank)), m_Dispatcher(std::move(dispatcher)), m_Updates(std::move(updates)) {}

    DepositPtr Open(std::string_view name, const CurrencySet& values);
    bool Close(std::string_view name);
    // The named row or the first free row after it in table order; nothing when all are taken.
    DepositPtr OpenThisOrBetter(std::string_view name, const CurrencySet& values);

private:
    std::shared_ptr<Bank> m_Bank;
    std::shared_ptr<BankDispatcher> m_Dispatcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_Updates;
};

}  // namespace BankSystem
