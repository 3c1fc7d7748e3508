#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/money/Balance.h"
#include "core/payments/IBankruptInitiator.h"
#include "di/Deps.h"
#include "di/Optional.h"

namespace BankruptSystem {

// A bankruptcy is pending from a month the coins could not pay until a way out or the confirmation.
class State {
public:
    void Initiate() { m_IsInitiated = true; }
    bool IsInitiated() const { return m_IsInitiated; }
    void Reset(bool isInitiated) { m_IsInitiated = isInitiated; }

private:
    bool m_IsInitiated = false;
};

enum class BankruptResolveWay : std::int32_t {
    InApp = 0,
    RewardedVideo = 1,
    SellCars = 2,
    SellCollectionCars = 3,
};

class IBankruptHandler {
public:
    virtual ~IBankruptHandler() = default;
    virtual void OnBankruptInitiated() = 0;
    virtual void OnBankruptResolved(BankruptResolveWay way) = 0;
    virtual void OnBankruptConfirmed() = 0;
};

class BankruptDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IBankruptHandler>>>;
    explicit BankruptDispatcher(std::vector<std::shared_ptr<IBankruptHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnBankruptInitiated();
    void OnBankruptResolved(BankruptResolveWay way);
    void OnBankruptConfirmed();

private:
    std::vector<std::shared_ptr<IBankruptHandler>> m_Handlers;
};

// The new life of a bankruptcy and the scene built again for it; the scene flow binds it.
class IBankruptRestart {
public:
    virtual ~IBankruptRestart() = default;
    virtual void GoBankrupt() = 0;
    virtual void ReopenCurrentScene() = 0;
};

// The month's settlement could not pay: the coins go to zero and the bankruptcy waits.
class Initiator final : public GameCore::IBankruptInitiator {
public:
    using Inject = di::Deps<State, GameCore::Balance, BankruptDispatcher>;
    Initiator(std::shared_ptr<State> state, std::shared_ptr<GameCore::Balance> balance,
              std::shared_ptr<BankruptDispatcher> dispatcher)
        : m_State(std::move(state)), m_Balance(std::move(balance)), m_Dispatcher(std::move(dispatcher)) {}

    void InitiateBankrupt() override;

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<GameCore::Balance> m_Balance;
    std::shared_ptr<BankruptDispatcher> m_Dispatcher;
};

// A way out: only a pending bankruptcy ends, and the game goes on with what the way brought.
class Resolver {
public:
    using Inject = di::Deps<State, BankruptDispatcher>;
    Resolver(std::shared_ptr<State> state, std::shared_ptr<BankruptDispatcher> dispatcher)
        : m_State(std::move(state)), m_Dispatcher(std::move(dispatcher)) {}

    void Resolve(BankruptResolveWay way);

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<BankruptDispatcher> m_Dispatcher;
};

// The player gives in: a new life as a bankruptcy, with the same character.
class Confirmer {
public:
    using Inject = di::Deps<BankruptDispatcher, di::Optional<IBankruptRestart>, State>;
    Confirmer(std::shared_ptr<BankruptDispatcher> dispatcher, di::Optional<IBankruptRestart> restart,
              std::shared_ptr<State> state)
        : m_Dispatcher(std::move(dispatcher)), m_Restart(std::move(restart)), m_State(std::move(state)) {}

    void Confirm();

private:
    std::shared_ptr<BankruptDispatcher> m_Dispatcher;
    di::Optional<IBankruptRestart> m_Restart;
    std::shared_ptr<State> m_State;
};

}  // namespace BankruptSystem
