#pragma once

#include "economy/bank/Deposit.h"

namespace BankSystem {

// Told of every deposit opened and every deposit paid out.
class IBankHandler {
public:
    virtual ~IBankHandler() = default;
    virtual void OnOpened(const Deposit& deposit) = 0;
    virtual void OnClosed(const Deposit& deposit) = 0;
};

}  // namespace BankSystem
