#pragma once

#include <cstddef>
#include <memory>

#include "economy/bank/Bank.h"
#include "values/Assert.h"

namespace BankSystem {

// Whether a currency may go into one more deposit: while fewer than the maximum deposits are
// open, or fewer than the maximum hold it.
class CurrencyController {
public:
    CurrencyController(std::shared_ptr<const Bank> bank, int maxOpenedDepositsCount)
        : m_Bank(std::move(bank)), m_MaxOpenedDepositsCount(maxOpenedDepositsCount) {
        DebugUtils::Assert::IsTrue(maxOpenedDepositsCount > 0);
    }

    bool IsCurrencyAvailable(CurrencyType type) const {
        const auto max = static_cast<std::size_t>(m_MaxOpenedDepositsCount);
        if (m_Bank->OpenedDepositsCount() < max) {
            return true;
        }
        std::size_t holding = 0;
        for (const auto& deposit : m_Bank->GetAllOpenedDeposits()) {
            holding += deposit->Has(type) ? 1 : 0;
        }
        return holding < max;
    }

private:
    std::shared_ptr<const Bank> m_Bank;
    int m_MaxOpenedDepositsCount;
};

}  // namespace BankSystem
