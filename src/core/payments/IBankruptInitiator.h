#pragma once

namespace GameCore {

// Starts a bankruptcy when the month's payments cannot be met; the bankruptcy feature binds it.
class IBankruptInitiator {
public:
    virtual ~IBankruptInitiator() = default;
    virtual void InitiateBankrupt() = 0;
};

}  // namespace GameCore
