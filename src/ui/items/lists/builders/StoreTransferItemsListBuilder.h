#pragma once

#include <memory>
#include <string_view>

#include "shell/dialogs/DialogManager.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "util/localization/Localization.h"

namespace ItemsListView {

// The cell that ends a welfare list: the store dialog of its endless kind.
class StoreTransferItemsListBuilder final : public IItemsListBuilder {
public:
    StoreTransferItemsListBuilder(std::shared_ptr<const LocalizationUtils::Localization> localization,
                                  std::shared_ptr<GameView::DialogManager> dialogManager)
        : m_Localization(std::move(localization)), m_DialogManager(std::move(dialogManager)) {}

    // "EndlessHealth" for "Health", "EndlessHappiness" for "Happiness", "Unknown" for another.
    Items GetItems(std::string_view category) override;

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace ItemsListView
