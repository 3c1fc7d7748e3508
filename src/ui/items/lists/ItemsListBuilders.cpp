/*
 * Turns the item catalogues into the ordered cells of list screens. ItemsListBuilderFactory
 * composes one AggregateItemsListBuilder, which maps a list key, such as a category or a numbered
 * job level, to a builder. An InventoryItemsListBuilder queues actions and runs them on every
 * GetItems call: ranges filter the library records, and the items factory makes cells from them,
 * with delimiters between. Decorators wrap another builder and regroup its result. Builders that
 * gather cells in members use these as scratch space, so calls on one builder must not overlap.
 */
#include "ui/items/lists/ItemsListBuilders.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

#include "core/catalogue/EducationItem.h"
#include "core/catalogue/InventoryItem.h"
#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/items/ItemsSections.h"
#include "core/payments/Payment.h"
#include "core/payments/PaymentType.h"
#include "ui/items/welfare/WelfareInfo.h"

namespace ItemsListView {

using ItemsDefinition::ItemsCategory;
using ItemsDefinition::ItemsSections;
using ItemsView::MonthlyPayment;
using ItemsView::OneTimePayment;
using ItemsView::Payment;
using ItemsView::PaymentType;

namespace {

// Both bounds are inclusive and an absent one is open: with min 2 and no max, levels 2 and 5 pass
// and 1 does not. If min is above max, nothing passes.
bool WithinLevels(std::uint32_t level, const std::optional<std::uint32_t>& min,
                  const std::optional<std::uint32_t>& max) {
    return (!min || level >= *min) && (!max || level <= *max);
}

// An absent section lets every record through, while an empty string that is present matches only
// records with an empty section.
bool InSection(const std::string& section, const std::optional<std::string>& wanted) {
    return !wanted || section == *wanted;
}

}  // namespace

InventoryItemsListBuilder::InventoryItemsListBuilder(
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory)
    : m_Factory(std::move(factory)) {
    if (!m_Factory) {
        throw std::invalid_argument("InventoryItemsListBuilder: the items factory is required");
    }
}

// Only queues the work: the range is asked in GetItems, so each call sees what the range returns
// at that time. The assert is gone in builds with NDEBUG, so callers must pass a non-null range.
void InventoryItemsListBuilder::AddRange(std::shared_ptr<const IRange> range) {
    assert(range);
    m_Actions.push_back([range = std::move(range)](InventoryItemsListBuilder& self) {
        for (const Item& item : range->GetItems(self.m_Category)) {
            self.m_Result.push_back(self.m_Factory->Create(item.Name, item.Category, item.Payment));
        }
    });
}

void InventoryItemsListBuilder::AddDelimiter(std::optional<LocalizationUtils::LocalizedString> title,
                                             KeyPredicate predicate) {
    m_Actions.push_back(
        [title = std::move(title), predicate = std::move(predicate)](InventoryItemsListBuilder& self) {
            // Tested on every GetItems call with the current key, since the answer may differ from
            // key to key.
            if (!predicate || predicate(self.m_Category)) {
                self.m_Result.push_back(std::make_shared<DelimiterItem>(title));
            }
        });
}

// Runs the queued actions in order; they read the key from m_Category and append to m_Result,
// which both serve one call only. An action must therefore not call GetItems on the same builder.
Items InventoryItemsListBuilder::GetItems(std::string_view category) {
    m_Category = std::string(category);
    m_Result.clear();
    for (const auto& action : m_Actions) {
        action(*this);
    }
    Items result = std::move(m_Result);
    m_Result.clear();
    m_Category.clear();
    return result;
}

InventoryItemsRange::InventoryItemsRange(std::shared_ptr<const CoreItems::InventoryLibrary> library,
                                         std::optional<std::string> category,
                                         std::optional<std::string> section,
                                         std::optional<std::uint32_t> minLevel,
                                         std::optional<std::uint32_t> maxLevel)
    : m_Library(std::move(library)),
      m_Category(std::move(category)),
      m_Section(std::move(section)),
      m_MinLevel(minLevel),
      m_MaxLevel(maxLevel) {
    if (!m_Library) {
        throw std::invalid_argument("InventoryItemsRange: the library is required");
    }
}

// Filters first, then sorts the records and converts them last, because the sort needs
// PaymentPerMonth from the record. Payments of 30, 10 and 10 come out as 10, 10, 30, and the
// stable sort keeps the two equal ones in library order.
std::vector<InventoryItemsListBuilder::Item> InventoryItemsRange::GetItems(std::string_view key) const {
    std::vector<CoreItems::InventoryItemPtr> records;
    // A category given at construction wins over the key. Tab lists need this, as their key, like
    // "Marital2", names the tab and not the category of its items.
    for (const auto& record : m_Library->GetItems(m_Category ? std::string_view(*m_Category) : key)) {
        if (InSection(record->Section, m_Section) && WithinLevels(record->Level, m_MinLevel, m_MaxLevel)) {
            records.push_back(record);
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->PaymentPerMonth < b->PaymentPerMonth; });
    std::vector<InventoryItemsListBuilder::Item> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        result.push_back({record->Name, record->Category,
                          Payment(OneTimePayment{PaymentType::Expenses, record->OneTimePayment},
                                  MonthlyPayment{PaymentType::Expenses, record->PaymentPerMonth, 0})});
    }
    return result;
}

EducationItemsRange::EducationItemsRange(std::shared_ptr<const CoreItems::EducationLibrary> library,
                                         std::optional<std::string> section,
                                         std::optional<std::uint32_t> minLevel,
                                         std::optional<std::uint32_t> maxLevel)
    : m_Library(std::move(library)),
      m_Section(std::move(section)),
      m_MinLevel(minLevel),
      m_MaxLevel(maxLevel) {
    if (!m_Library) {
        throw std::invalid_argument("EducationItemsRange: the library is required");
    }
}

// The key does not select anything here: the whole library is scanned and filtered by section and
// level, and the key only becomes the category of the resulting items.
std::vector<InventoryItemsListBuilder::Item> EducationItemsRange::GetItems(std::string_view key) const {
    std::vector<CoreItems::EducationItemPtr> records;
    for (const auto& record : *m_Library) {
        if (InSection(record->Section, m_Section) && WithinLevels(record->Level, m_MinLevel, m_MaxLevel)) {
            records.push_back(record);
        }
    }
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->Level < b->Level; });
    std::vector<InventoryItemsListBuilder::Item> result;
    result.reserve(records.size());
    for (const auto& record : records) {
        result.push_back(
            {record->Name, std::string(key),
             Payment(OneTimePayment::Free,
                     MonthlyPayment{PaymentType::Expenses, record->PaymentPerMonth, record->Duration})});
    }
    return result;
}

JobItemsRange::JobItemsRange(std::shared_ptr<const CoreItems::JobLibrary> library, std::string category,
                             std::string section)
    : m_Library(std::move(library)), m_Category(std::move(category)), m_Section(std::move(section)) {
    if (!m_Library || m_Category.empty() || m_Section.empty()) {
        throw std::invalid_argument("JobItemsRange: the library, category and section are required");
    }
}

// Here the key selects the records, for example the jobs of "Job3", while the cells get the fixed
// m_Category, because the key names one level's list and not a category. The library's order is
// kept as it comes, and the monthly payment counts as income.
std::vector<InventoryItemsListBuilder::Item> JobItemsRange::GetItems(std::string_view key) const {
    std::vector<InventoryItemsListBuilder::Item> result;
    for (const auto& job : m_Library->GetItems(key, m_Section)) {
        result.push_back(
            {job->Name, m_Category,
             Payment(OneTimePayment::Free, MonthlyPayment{PaymentType::Income, job->IncomePerMonth, 0})});
    }
    return result;
}

// Setting a key again replaces its builder; removing a key that is not there does nothing.
void AggregateItemsListBuilder::SetBuilder(const std::string& key,
                                           std::shared_ptr<IItemsListBuilder> builder) {
    if (builder) {
        m_BuilderPerCategory[key] = std::move(builder);
    } else {
        m_BuilderPerCategory.erase(key);
    }
}

// The map gives the keys in ascending string order, not in the order they were set: "Job10" comes
// before "Job2".
std::vector<std::string> AggregateItemsListBuilder::GetKeys() const {
    std::vector<std::string> keys;
    for (const auto& [key, builder] : m_BuilderPerCategory) {
        keys.push_back(key);
    }
    return keys;
}

Items AggregateItemsListBuilder::GetItems(std::string_view category) {
    auto it = m_BuilderPerCategory.find(category);
    return it == m_BuilderPerCategory.end() ? Items{} : it->second->GetItems(category);
}

ConcatItemsListBuilder::ConcatItemsListBuilder(std::shared_ptr<IItemsListBuilder> first,
                                               std::shared_ptr<IItemsListBuilder> second)
    : m_FirstBuilder(std::move(first)), m_SecondBuilder(std::move(second)) {
    if (!m_FirstBuilder || !m_SecondBuilder) {
        throw std::invalid_argument("ConcatItemsListBuilder: both builders are required");
    }
}

// Both builders get the same key, and the second one's cells follow the first one's with nothing
// put between.
Items ConcatItemsListBuilder::GetItems(std::string_view category) {
    Items result = m_FirstBuilder->GetItems(category);
    Items second = m_SecondBuilder->GetItems(category);
    result.insert(result.end(), second.begin(), second.end());
    return result;
}

ItemsListBuilderRowComposerDecorator::ItemsListBuilderRowComposerDecorator(
    std::shared_ptr<IItemsListBuilder> builder, unsigned rowLength, ItemPredicate singleItem)
    : m_Builder(std::move(builder)), m_RowLength(rowLength), m_SingleItemPred(std::move(singleItem)) {
    if (!m_Builder) {
        throw std::invalid_argument("ItemsListBuilderRowComposerDecorator: the builder is required");
    }
    if (!(m_RowLength > 0)) {
        throw std::invalid_argument("ItemsListBuilderRowComposerDecorator: the row length must be above 0");
    }
}

// Does nothing for an empty row, so callers may close at any point without making an empty group.
// The clear leaves m_Row ready for the next row however GroupItem takes its argument.
void ItemsListBuilderRowComposerDecorator::CloseRow() {
    if (!m_Row.empty()) {
        m_Result.push_back(std::make_shared<GroupItem>(std::move(m_Row)));
        m_Row.clear();
    }
}

// Collects items in m_Row and turns them into a GroupItem when the row is full, when a single item
// interrupts it, or at the end. With a row length of 2, the items A, B, C, S, D with S picked by
// the predicate give [A B], [C], S, [D].
Items ItemsListBuilderRowComposerDecorator::GetItems(std::string_view category) {
    m_Result.clear();
    m_Row.clear();
    for (auto& item : m_Builder->GetItems(category)) {
        if (m_SingleItemPred && item && m_SingleItemPred(*item)) {
            // The pending row has to close first, or the single item would overtake items that
            // came before it.
            CloseRow();
            m_Result.push_back(std::move(item));
            continue;
        }
        m_Row.push_back(std::move(item));
        if (m_Row.size() >= m_RowLength) {
            CloseRow();
        }
    }
    // The last row may be shorter than m_RowLength; without this call its items would be lost.
    CloseRow();
    Items result = std::move(m_Result);
    m_Result.clear();
    return result;
}

ItemsListBuilderDelimiterDecorator::ItemsListBuilderDelimiterDecorator(
    std::shared_ptr<IItemsListBuilder> builder)
    : m_Builder(std::move(builder)) {
    if (!m_Builder) {
        throw std::invalid_argument("ItemsListBuilderDelimiterDecorator: the builder is required");
    }
}

// Neighbours are compared in the inner list, so inserted delimiters do not take part. Categories
// X, X, Y, X give X, X, delimiter, Y, delimiter, X; the first item never gets one before it. The
// inner builder must not return null items.
Items ItemsListBuilderDelimiterDecorator::GetItems(std::string_view category) {
    Items inner = m_Builder->GetItems(category);
    Items result;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (i > 0 && inner[i - 1]->Category() != inner[i]->Category()) {
            result.push_back(std::make_shared<DelimiterItem>());
        }
        result.push_back(inner[i]);
    }
    return result;
}

ItemsListSectionsResolver::ItemsListSectionsResolver(
    std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary)
    : m_JobLibrary(std::move(jobLibrary)), m_InventoryLibrary(std::move(inventoryLibrary)) {}

// Gives a zero-based index, which is one less than the number in the list key: a job of level 3
// gives 2, and its list is "Job3". An item that is not known, or a missing library, gives
// NotFound.
int ItemsListSectionsResolver::GetSectionIndex(std::string_view category, std::string_view itemName) const {
    if (category == ItemsCategory::Job) {
        auto job = m_JobLibrary ? m_JobLibrary->GetItem(itemName) : nullptr;
        return job ? static_cast<int>(job->Level) - 1 : NotFound;
    }
    // On a layer of a tab per category, the tab of the item's category.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(category);
    if (info && info->Layer == ItemsDefinition::CategoryLayer::Tabs) {
        auto item = m_InventoryLibrary ? m_InventoryLibrary->GetItem(itemName) : nullptr;
        if (!item) {
            return NotFound;
        }
        // The index is the position in the group, the same order CreateItemsListBuilder uses for
        // the tab keys, so both must keep reading GetGroup.
        const std::vector<std::string> tabs = ItemsCategory::GetGroup(category);
        const auto tab = std::find(tabs.begin(), tabs.end(), item->Category);
        return tab != tabs.end() ? static_cast<int>(tab - tabs.begin()) : NotFound;
    }
    return NotFound;
}

ItemsListBuilderFactory::ItemsListBuilderFactory(
    std::shared_ptr<const CoreItems::InventoryLibrary> inventoryLibrary,
    std::shared_ptr<const CoreItems::EducationLibrary> educationLibrary,
    std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const ItemsViewIntegration::InventoryItemsFactory> factory)
    : m_InventoryLibrary(std::move(inventoryLibrary)),
      m_EducationLibrary(std::move(educationLibrary)),
      m_JobLibrary(std::move(jobLibrary)),
      m_Localization(std::move(localization)),
      m_InventoryItemsFactory(std::move(factory)) {}

// Investments would come first, premium ones leading; the delimiter stays even without them.
std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateInventoryList(
    std::optional<std::string> category) const {
    auto builder = std::make_shared<InventoryItemsListBuilder>(m_InventoryItemsFactory);
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(std::make_shared<InventoryItemsRange>(m_InventoryLibrary, std::move(category),
                                                            std::string(ItemsSections::Main)));
    return builder;
}

std::shared_ptr<IItemsListBuilder> ItemsListBuilderFactory::CreateJobList() const {
    auto builder = std::make_shared<InventoryItemsListBuilder>(m_InventoryItemsFactory);
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(std::make_shared<JobItemsRange>(m_JobLibrary, std::string(ItemsCategory::Job),
                                                      std::string(ItemsSections::Main)));
    // The title is tied to a predicate because the range after it can be empty for a level, and a
    // heading with nothing under it would remain. The captured shared_ptr keeps the library alive
    // as long as the builder.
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
    builder->AddDelimiter(std::nullopt);
    builder->AddRange(
        std::make_shared<EducationItemsRange>(m_EducationLibrary, std::string(ItemsSections::Main)));
    return builder;
}

Items WelfareInfoItemsListBuilder::GetItems(std::string_view category) {
    GameCore::WelfareType type = GameCore::WelfareType::LifeTime;
    for (GameCore::WelfareType welfare : {GameCore::WelfareType::Health, GameCore::WelfareType::Happiness}) {
        if (ItemsView::WelfareTypeName(welfare) == category) {
            type = welfare;
        }
    }
    return {std::make_shared<ItemsView::WelfareInfoItem>(type)};
}

// All steps write to one key map, so a list set later replaces an earlier one under the same key.
std::shared_ptr<AggregateItemsListBuilder> ItemsListBuilderFactory::CreateItemsListBuilder() const {
    auto aggregate = std::make_shared<AggregateItemsListBuilder>();
    for (const std::string& category : m_InventoryLibrary->GetCategories()) {
        aggregate->SetBuilder(category, CreateInventoryList(std::nullopt));
    }
    // A layer of a tab per category: "Marital1" lists partners, "Marital2" lovers.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (info.Layer == ItemsDefinition::CategoryLayer::Tabs) {
            const std::vector<std::string> tabs = ItemsCategory::GetGroup(info.Name);
            for (std::size_t i = 0; i < tabs.size(); ++i) {
                // The index starts at 0 while the key number starts at 1: tab 0 is filed under
                // "Marital1".
                aggregate->SetBuilder(ItemsDefinition::ItemsNames::GetName(info.Name, static_cast<int>(i)),
                                      CreateInventoryList(tabs[i]));
            }
        }
    }
    // Levels start at 1, and a catalogue with a maximum of 0 gets no job list.
    for (std::uint32_t level = 1; level <= m_JobLibrary->GetMaxLevel(); ++level) {
        aggregate->SetBuilder(ItemsSections::Job(level), CreateJobList());
    }
    aggregate->SetBuilder(std::string(ItemsCategory::Education), CreateEducationList());
    // The welfare lists are their information cell: the welfare services and the store they lead
    // to are not in the game yet.
    for (const std::string& welfare : ItemsCategory::GetWelfareCategories()) {
        aggregate->SetBuilder(welfare, std::make_shared<WelfareInfoItemsListBuilder>());
    }
    return aggregate;
}

// AsSingle shares one aggregate among all that ask for the list builder. FromMethod is needed
// because the aggregate comes from a factory call, and that call resolves ItemsListBuilderFactory,
// so its binding belongs here too.
void ItemsListBuilderInstaller::InstallBindings(di::Container& container) {
    container.Bind<ItemsViewIntegration::InventoryItemsFactory>().AsSingle();
    container.Bind<ItemsListBuilderFactory>().AsSingle();
    container.Bind<IItemsListBuilder>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<IItemsListBuilder> {
            return context.Resolve<ItemsListBuilderFactory>()->CreateItemsListBuilder();
        })
        .AsSingle();
    container.Bind<IItemsListSectionsResolver>().To<ItemsListSectionsResolver>().AsSingle();
}

}  // namespace ItemsListView
