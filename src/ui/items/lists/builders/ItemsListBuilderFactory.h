/*
 * Holds the catalogues, libraries and item factories from which lists are composed, and offers one
 * public method that returns them all as an aggregate looked up by key. The private methods each
 * make one kind of list for it. Dependencies come in through the constructor, and the Inject alias
 * names their types in the order of its parameters.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/queries/IInvestmentsLibrary.h"
#include "core/welfare/services/IServiceLibrary.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/items/lists/builders/AggregateItemsListBuilder.h"
#include "ui/items/lists/builders/IItemsListBuilder.h"
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"
#include "ui/items/model/InventoryItemsFactory.h"
#include "ui/items/model/WelfareItemsFactory.h"
#include "util/localization/Localization.h"

namespace ItemsListView {

// Composes the lists of every screen from the catalogues as they are when first asked.
class ItemsListBuilderFactory {
public:
    using Inject =
        di::Deps<CoreItems::InventoryLibrary, CoreItems::EducationLibrary, CoreItems::JobLibrary,
                 LocalizationUtils::Localization, ItemsViewIntegration::InventoryItemsFactory,
                 di::Optional<WelfareSystem::IServiceLibrary>,
                 di::Optional<ItemsViewIntegration::WelfareItemsFactory>,
                 di::Optional<InvestmentsSystem::IInvestmentsLibrary>, di::Optional<GameView::DialogManager>>;
    // Without the welfare services a welfare list is its information cell; without the investments
    // no list leads with them; without dialogs a welfare list has no cell of its store.
    ItemsListBuilderFactory(
        std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
        std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
        std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
        std::shared_ptr<const LocalizationUtils::Localization> localization,
        std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory,
        std::shared_ptr<const WelfareSystem::IServiceLibrary> welfareLibrary = nullptr,
        std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> welfareFactory = nullptr,
        std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> investmentsLibrary = nullptr,
        std::shared_ptr<GameView::DialogManager> dialogs = nullptr);

    // Makes a new aggregate with new builders at every call and keeps no reference to it. A
    // category or job level that joins a catalogue later has no key in an aggregate made earlier.
    // The builders share ownership of what they read, so they may outlive the factory.
    std::shared_ptr<AggregateItemsListBuilder> CreateItemsListBuilder() const;

private:
    // The first category limits the inventory part and the second the investments; leaving either
    // unset makes that part follow the requested key.
    std::shared_ptr<IItemsListBuilder> CreateInventoryList(
        std::optional<std::string> category, std::optional<std::string> investmentsCategory) const;
    // Main jobs come first, then the additional ones under a title of their own.
    std::shared_ptr<IItemsListBuilder> CreateJobList() const;
    std::shared_ptr<IItemsListBuilder> CreateEducationList() const;
    // Never returns null: the information cell's builder is made before any optional part is
    // tested.
    std::shared_ptr<IItemsListBuilder> CreateWelfareList() const;
    // Premium investments of the category (the key when none), then the others.
    void AddInvestments(InventoryItemsListBuilder& builder, std::optional<std::string> category) const;

    std::shared_ptr<const CoreItems::InventoryLibrary> m_InventoryLibrary;
    std::shared_ptr<const CoreItems::EducationLibrary> m_EducationLibrary;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> m_InventoryItemsFactory;
    // When null, welfare keys come from the fixed categories alone and their lists stop after the
    // information cell.
    std::shared_ptr<const WelfareSystem::IServiceLibrary> m_WelfareLibrary;
    std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> m_WelfareItemsFactory;
    // When null, AddInvestments returns without adding a range, and the delimiter that follows
    // then leads the list.
    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> m_InvestmentsLibrary;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

}  // namespace ItemsListView
