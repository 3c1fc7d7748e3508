/*
 * Composes the builders behind the list screens and registers them by key in one
 * AggregateItemsListBuilder. CreateItemsListBuilder walks the inventory categories, tabs, job
 * levels, education and welfare, and calls the matching Create method for each key. Those methods
 * stack ranges and delimiters in an InventoryItemsListBuilder or, for welfare, chain smaller
 * builders. Inventory, education and investment ranges query their library at each request,
 * whereas the set of keys is settled when the aggregate is made.
 */
#include "ui/items/lists/builders/ItemsListBuilderFactory.h"

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "ui/items/lists/builders/ConcatItemsListBuilder.h"
#include "ui/items/lists/builders/EducationItemsRange.h"
#include "ui/items/lists/builders/InventoryItemsListBuilder.h"
#include "ui/items/lists/builders/InventoryItemsRange.h"
#include "ui/items/lists/builders/InvestmentItemsRange.h"
#include "ui/items/lists/builders/ItemsListBuilderRowComposerDecorator.h"
#include "ui/items/lists/builders/JobItemsRange.h"
#include "ui/items/lists/builders/StoreTransferItemsListBuilder.h"
#include "ui/items/lists/builders/WelfareInfoItemsListBuilder.h"
#include "ui/items/lists/builders/WelfareItemsListBuilder.h"
#include "ui/items/model/WelfareItem.h"
#include "util/localization/LocalizedString.h"

namespace ItemsListView {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsSections;

// The last four arguments may be null and are tested where they are used. The inventory and job
// libraries must be present, since CreateItemsListBuilder calls them without a check.
ItemsListBuilderFactory::ItemsListBuilderFactory(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory,
    std::shared_ptr<const WelfareSystem::IServiceLibrary> welfareLibrary,
    std::shared_ptr<const ItemsViewIntegration::WelfareItemsFactory> welfareFactory,
    std::shared_ptr<const InvestmentsSystem::IInvestmentsLibrary> investmentsLibrary,
    std::shared_ptr<GameView::DialogManager> dialogs)
    : m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_JobLibrary(std::move(jobLibrary)),
      m_Localization(std::move(localization)),
      m_InventoryItemsFactory(std::move(factory)),
      m_WelfareLibrary(std::move(welfareLibrary)),
      m_WelfareItemsFactory(std::move(welfareFactory)),
      m_InvestmentsLibrary(std::move(investmentsLibrary)),
      m_Dialogs(std::move(dialogs)) {}

void ItemsListBuilderFactory::AddInvestments(InventoryItemsListBuilder& builder,
                                             std::optional<std::string> category) const {
    if (!m_InvestmentsLibrary) {
        return;
    }
    // Two ranges rather than one, because each sorts by effect within itself. Premium effects 5
    // and 9 with others 3 and 7 therefore read 5, 9, 3, 7. The category is copied, not moved, as
    // both passes need it.
    for (const bool premium : {true, false}) {
        builder.AddRange(std::make_shared<InvestmentItemsRange>(
            m_InvestmentsLibrary, std::string(ItemsCategory::Investment), category, premium));
    }
}

// The investments come first, premium ones leading; the delimiter stays even without them.
std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateInventoryList(
    std::optional<std::string> category, std::optional<std::string> investmentsCategory) const {
    auto builder = std::make_shared<InventoryItemsListBuilder>(m_InventoryItemsFactory);
    // The investments have a category of their own, because a tab reads its inventory by the tab's
    // category but its investments by the parent's.
    AddInvestments(*builder, std::move(investmentsCategory));
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(std::make_shared<InventoryItemsRange>(m_InventoryLibrary, std::move(category),
                                                            std::string(ItemsSections::Main)));
    return builder;
}

// Takes no level: one such list is registered per job level, and the key given at request time is
// all that tells them apart.
std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateJobList() const {
    auto builder = std::make_shared<InventoryItemsListBuilder>(m_InventoryItemsFactory);
    AddInvestments(*builder, std::string(ItemsCategory::Job));
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(std::make_shared<JobItemsRange>(m_JobLibrary, std::string(ItemsCategory::Job),
                                                      std::string(ItemsSections::Main)));
    // The title depends on the key, so it is decided at each request: a level without additional
    // jobs shows no heading. The lambda holds its own pointer to the library and so does not
    // depend on the factory's lifetime.
    builder->AddDelimiter(LocalizationUtils::LocalizedString(m_Localization, "GUI/AdditionalJob"),
                          [library = m_JobLibrary](std::string_view key) {
                              return library->HasItems(key, ItemsSections::Additional);
                          });
    builder->AddRange(std::make_shared<JobItemsRange>(m_JobLibrary, std::string(ItemsCategory::Job),
                                                      std::string(ItemsSections::Additional)));
    return builder;
}

std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateEducationList() const {
    auto builder = std::make_shared<InventoryItemsListBuilder>(m_InventoryItemsFactory);
    // Without a fixed category the investments are looked up under the requested key, which is the
    // education category registered in CreateItemsListBuilder.
    AddInvestments(*builder, std::nullopt);
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(
        std::make_shared<EducationItemsRange>(m_EducationLibrary, std::string(ItemsSections::Main)));
    return builder;
}

// The information cell, then each video service alone and the other services two to a row. The
// store cell that would close the list waits for the store's health and happiness pages.
std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateWelfareList() const {
    auto info = std::make_shared<WelfareInfoItemsListBuilder>();
    // Either one missing ends the list here, so the store cell is left out too, even when dialogs
    // are present.
    if (!m_WelfareLibrary || !m_WelfareItemsFactory) {
        return info;
    }
    auto services = std::make_shared<WelfareItemsListBuilder>(
        m_WelfareItemsFactory, m_WelfareLibrary,
        std::vector<std::string>{std::string(ItemsSections::Video), std::string(ItemsSections::Main)});
    auto rows = std::make_shared<ItemsListBuilderRowComposerDecorator>(
        std::move(services), 2, [](const ItemsView::Item& item) {
            // The pointer form of dynamic_cast gives null for a cell of another type, which then
            // counts as not being a video service instead of throwing.
            const auto* welfare = dynamic_cast<const ItemsViewIntegration::WelfareItem*>(&item);
            return welfare != nullptr && welfare->Section() == ItemsSections::Video;
        });
    // Typed as the interface so that the same variable can take the longer list below.
    std::shared_ptr<IItemsListBuilder> list =
        std::make_shared<ConcatItemsListBuilder>(std::move(info), std::move(rows));
    // The endless kind of the welfare, in the store's dialog, ends the list.
    if (m_Dialogs) {
        // The list so far becomes the first half of a new pair, which keeps the order information,
        // services, store.
        list = std::make_shared<ConcatItemsListBuilder>(
            std::move(list), std::make_shared<StoreTransferItemsListBuilder>(m_Localization, m_Dialogs));
    }
    return list;
}

// The order of the steps matters where keys coincide: SetBuilder overwrites, so the last
// registration of a key wins.
std::shared_ptr<AggregateItemsListBuilder> ItemsListBuilderFactory::CreateItemsListBuilder() const {
    auto aggregate = std::make_shared<AggregateItemsListBuilder>();
    for (const std::string& category : m_InventoryLibrary->GetCategories()) {
        // With both categories unset, the inventory and the investments follow the requested key,
        // so the same call serves each of these categories.
        aggregate->SetBuilder(category, CreateInventoryList(std::nullopt, std::nullopt));
    }
    // A layer of a tab per category: "Marital1" lists partners, "Marital2" lovers.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Layer == ItemsDefinition::CategoryLayer::Tabs) {
            const std::vector<std::string> tabs = ItemsCategory::GetGroup(info.Name);
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                // The key is a generated tab name, so the inventory category has to be fixed to
                // the tab's own. The investments use the parent category, which makes all tabs of
                // one layer lead with the same ones.
                aggregate->SetBuilder(ItemsDefinition::ItemsNames::GetName(info.Name, static_cast<int>(i)),
                                      CreateInventoryList(tabs[i], std::string(info.Name)));
            }
        }
    }
    // Levels start at 1 and include the maximum: a maximum of 3 registers three lists, and 0
    // registers none.
    for (std::uint32_t level = 1; level <= m_JobLibrary->GetMaxLevel(); ++level) {
        aggregate->SetBuilder(ItemsSections::Job(level), CreateJobList());
    }
    aggregate->SetBuilder(std::string(ItemsCategory::Education), CreateEducationList());
    for (const std::string& welfare : ItemsCategory::GetWelfareCategories()) {
        aggregate->SetBuilder(welfare, CreateWelfareList());
    }
    if (m_WelfareLibrary) {
        // Adds the library's categories to the fixed ones above; a category in both just gets an
        // equivalent new builder.
        for (const std::string& welfare : m_WelfareLibrary->GetCategories()) {
            aggregate->SetBuilder(welfare, CreateWelfareList());
        }
    }
    return aggregate;
}

}  // namespace ItemsListView
