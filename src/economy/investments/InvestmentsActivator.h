/*
 * Raises an investment's level and then passes the result on to a list of handlers, all within one
 * call. The activator changes the item held by the collection first and notifies second, so a
 * handler that reads the collection already finds the new level there.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "economy/investments/InvestmentsCollection.h"

namespace InvestmentsSystem {

// Told after every level gained, with the new level.
class IInvestmentsHandler {
public:
    virtual ~IInvestmentsHandler() = default;
    virtual void OnActivate(const std::string& name, std::uint32_t lvl) = 0;
};

// Calls every bound handler in binding order.
class InvestmentsDispatcher {
public:
    using Inject = di::Deps<std::vector<std::shared_ptr<IInvestmentsHandler>>>;
    explicit InvestmentsDispatcher(std::vector<std::shared_ptr<IInvestmentsHandler>> handlers)
        : m_Handlers(std::move(handlers)) {}

    void OnActivate(const std::string& name, std::uint32_t lvl) {
        for (const auto& handler : m_Handlers) {
            handler->OnActivate(name, lvl);
        }
    }

private:
    std::vector<std::shared_ptr<IInvestmentsHandler>> m_Handlers;
};

// Raises the level of a name, whether or not the catalogue holds it.
class InvestmentsActivator {
public:
    using Inject = di::Deps<InvestmentsCollection, InvestmentsDispatcher>;
    InvestmentsActivator(std::shared_ptr<InvestmentsCollection> collection,
                         std::shared_ptr<InvestmentsDispatcher> dispatcher)
        : m_Collection(std::move(collection)), m_Dispatcher(std::move(dispatcher)) {}

    void Activate(std::string_view name, bool isNonConsumable) {
        // A reference to the stored item, not a copy: Upgrade has to change the level that the
        // collection reports and saves.
        InvestmentItem& item = m_Collection->GetInvestment(name);
        // A refused upgrade reaches no handler. A consumable grant at level 2 tells them 3.
        if (item.Upgrade(isNonConsumable)) {
            m_Dispatcher->OnActivate(item.Name(), item.Level());
        }
    }

private:
    std::shared_ptr<InvestmentsCollection> m_Collection;
    std::shared_ptr<InvestmentsDispatcher> m_Dispatcher;
};

}  // namespace InvestmentsSystem
