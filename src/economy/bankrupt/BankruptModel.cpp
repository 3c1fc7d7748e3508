/*
 * Moves a bankruptcy from start to its end by changing the shared State and then telling every
 * handler through the dispatcher.
 */
#include "economy/bankrupt/BankruptModel.h"

#include "values/BigNumber.h"

namespace BankruptSystem {

void BankruptDispatcher::OnBankruptInitiated() {
    for (const auto& handler : m_Handlers) {
        handler->OnBankruptInitiated();
    }
}

void BankruptDispatcher::OnBankruptResolved(BankruptResolveWay way) {
    for (const auto& handler : m_Handlers) {
        handler->OnBankruptResolved(way);
    }
}

void BankruptDispatcher::OnBankruptConfirmed() {
    for (const auto& handler : m_Handlers) {
        handler->OnBankruptConfirmed();
    }
}

void Initiator::InitiateBankrupt() {
    m_State->Initiate();
    m_Balance->Set(ProjectUtils::BigNumber());
    m_Dispatcher->OnBankruptInitiated();
}

void Resolver::Resolve(BankruptResolveWay way) {
    if (!m_State->IsInitiated()) {
        return;
    }
    // Cleared before the handlers run, so a handler that calls Resolve again returns at the check
    // above and one bankruptcy is reported once.
    m_State->Reset(false);
    m_Dispatcher->OnBankruptResolved(way);
}

void Confirmer::Confirm() {
    if (!m_State->IsInitiated()) {
        return;
    }
    m_State->Reset(false);
    m_Dispatcher->OnBankruptConfirmed();
    // Handlers have already been told here, before the new life begins and the scene is rebuilt.
    if (m_Restart) {
        m_Restart->GoBankrupt();
        m_Restart->ReopenCurrentScene();
    }
}

}  // namespace BankruptSystem
