/*
 * Holds the state changes of the wishes and the gate in front of them. Item, business and car
 * listeners call WishesActivator, which asks the resolvers before an activation, changes the wish
 * through Wishes and tells the dispatcher only when something really changed. Wishes itself asks
 * no availability and tells nobody, so code that calls it directly, as a load does, has to refresh
 * whatever depends on the wishes.
 */
#include "collections/wishes/model/Wishes.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace WishesSystem {

Wishes::Wishes() {
    // This order is the order of every list the class returns.
    for (std::string_view name : {WishNames::DogWish, WishNames::DatingWish, WishNames::ManagerWish,
                                  WishNames::AccommodationWish, WishNames::CarWish}) {
        m_Wishes.push_back(std::make_shared<Wish>(std::string(name)));
    }
}

WishPtr Wishes::Find(std::string_view name) const {
    const auto found = std::find_if(m_Wishes.begin(), m_Wishes.end(),
                                    [&](const WishPtr& wish) { return wish->GetName() == name; });
    return found == m_Wishes.end() ? nullptr : *found;
}

bool Wishes::Activate(std::string_view name) {
    const WishPtr wish = Find(name);
    // Refusing a wish that is already active keeps a repeated trigger from reaching the handlers
    // twice.
    if (!wish || wish->IsActive()) {
        return false;
    }
    wish->Activate();
    return true;
}

bool Wishes::Complete(std::string_view name, bool isNewGameToo) {
    const WishPtr wish = Find(name);
    if (!wish || !wish->IsActive()) {
        return false;
    }
    wish->Complete(isNewGameToo);
    return true;
}

std::size_t Wishes::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(m_Wishes.begin(), m_Wishes.end(),
                                                  [](const WishPtr& wish) { return wish->IsActive(); }));
}

std::vector<WishPtr> Wishes::GetActiveWishes() const {
    std::vector<WishPtr> wishes;
    std::copy_if(m_Wishes.begin(), m_Wishes.end(), std::back_inserter(wishes),
                 [](const WishPtr& wish) { return wish->IsActive(); });
    return wishes;
}

// Activating a fulfilled wish leaves its completed flag set, so a wish can be in this list and
// among the active ones at once.
std::vector<WishPtr> Wishes::GetCompletedWishes() const {
    std::vector<WishPtr> wishes;
    std::copy_if(m_Wishes.begin(), m_Wishes.end(), std::back_inserter(wishes),
                 [](const WishPtr& wish) { return wish->IsCompleted(); });
    return wishes;
}

bool WishesAvailabilityResolver::Available(const std::string& wishName) const {
    // Stops at the first resolver that agrees. With none bound the answer is false, and no wish
    // could be activated through WishesActivator.
    return std::any_of(m_Resolvers.begin(), m_Resolvers.end(),
                       [&](const auto& resolver) { return resolver->Available(wishName); });
}

WishesActivator::WishesActivator(std::shared_ptr<Wishes> wishes,
                                 std::shared_ptr<const WishesAvailabilityResolver> resolver,
                                 std::shared_ptr<WishDispatcher> dispatcher)
    : m_Wishes(std::move(wishes)), m_Resolver(std::move(resolver)), m_Dispatcher(std::move(dispatcher)) {
    DebugUtils::Assert::IsNotNull(m_Wishes);
    DebugUtils::Assert::IsNotNull(m_Resolver);
    DebugUtils::Assert::IsNotNull(m_Dispatcher);
}

void WishesActivator::TryToActivate(const std::string& wishName) {
    // Availability comes first, so a refused wish is left untouched; the handlers come last, so
    // they already see it active.
    if (m_Resolver->Available(wishName) && m_Wishes->Activate(wishName)) {
        m_Dispatcher->OnActivated(wishName);
    }
}

void WishesActivator::TryToComplete(const std::string& wishName, bool isNewGameToo) {
    // No availability is asked here: once the solution is taken, the resolver would say no.
    if (m_Wishes->Complete(wishName, isNewGameToo)) {
        m_Dispatcher->OnCompleted(wishName);
    }
}

}  // namespace WishesSystem
