/*
 * Records a grant by name in the shared set, calling itself for each member of a bundle.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "store/activation/ActivatedItemsSet.h"
#include "store/activation/IActivationHandler.h"
#include "store/catalogue/BundleItem.h"

namespace StoreItemsActivation {

// Marks the granted name, and every member of a bundle down to the last nested one.
class ItemsMarkerActivationHandler final : public IActivationHandler {
public:
    using Inject = di::Deps<StoreItems::ActivatedItemsSet>;

    explicit ItemsMarkerActivationHandler(std::shared_ptr<StoreItems::ActivatedItemsSet> activatedItems)
        : m_ActivatedItems(std::move(activatedItems)) {}

    // Granting a Pack of Small and Big marks all three names. A name met twice is still held once,
    // as the names form a set. The recursion ends at items that are not bundles, so a bundle must
    // not contain itself.
    void OnActivated(const StoreItems::Item& item) override {
        m_ActivatedItems->MarkAsActivated(item.Name());
        if (const StoreItems::BundleItem* bundle = item.AsBundle()) {
            for (const StoreItems::ItemPtr& member : bundle->Items()) {
                OnActivated(*member);
            }
        }
    }

private:
    std::shared_ptr<StoreItems::ActivatedItemsSet> m_ActivatedItems;
};

}  // namespace StoreItemsActivation
