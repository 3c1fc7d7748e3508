/*
 * Passes one opening or closing on to a list of handlers, each call returning before the next
 * begins.
 */
#pragma once

#include <memory>
#include <vector>

#include "di/Deps.h"
#include "economy/bank/IBankHandler.h"

namespace BankSystem {

// Calls every bound bank handler in binding order.
class BankDispatcher final : public IBankHandler {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IBankHandler>>>;
    explicit BankDispatcher(std::vector<std::shared_ptr<IBankHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnOpened(const Deposit& deposit) override {
        // The order carries meaning: the handler that raises the deposit count has to come before
        // the one that reads it for milestones.
        for (const auto& handler : m_Handlers) {
            handler->OnOpened(deposit);
        }
    }
    void OnClosed(const Deposit& deposit) override {
        for (const auto& handler : m_Handlers) {
            handler->OnClosed(deposit);
        }
    }

private:
    std::vector<std::shared_ptr<IBankHandler>> m_Handlers;
};

}  // namespace BankSystem
