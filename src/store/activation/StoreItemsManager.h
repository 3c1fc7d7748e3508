/*
 * Turns item names into catalogue items and forwards them, grants to the activator and ownership
 * questions to the state resolver. Both paths start with the same library lookup, and a null
 * result ends them there. No answer is cached, so IsBought() asks the resolver anew on each call.
 */
#pragma once

#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "store/activation/StoreItemsActivator.h"
#include "store/activation/StoreItemsStateResolver.h"
#include "store/catalogue/Library.h"

namespace StoreItemsActivation {

// Grants and answers for catalogue items by name; an unknown name does nothing and is not bought.
class StoreItemsManager {
public:
    using Inject = di::Deps<StoreItemsStateResolver, StoreItemsActivator, StoreItems::Library>;

    StoreItemsManager(std::shared_ptr<StoreItemsStateResolver> stateResolver,
                      std::shared_ptr<StoreItemsActivator> activator,
                      std::shared_ptr<StoreItems::Library> library)
        : m_StateResolver(std::move(stateResolver)),
          m_Activator(std::move(activator)),
          m_Library(std::move(library)) {}

    void Activate(std::string_view itemName) {
        // The local shared pointer keeps the item alive for the whole grant.
        if (const StoreItems::ItemPtr item = m_Library->GetItem(itemName)) {
            m_Activator->Activate(*item);
        }
    }
    bool IsBought(std::string_view itemName) const {
        const StoreItems::ItemPtr item = m_Library->GetItem(itemName);
        // The null test must come first, since the resolver takes a reference.
        return item && m_StateResolver->IsBought(*item);
    }

private:
    std::shared_ptr<StoreItemsStateResolver> m_StateResolver;
    std::shared_ptr<StoreItemsActivator> m_Activator;
    std::shared_ptr<StoreItems::Library> m_Library;
};

}  // namespace StoreItemsActivation
