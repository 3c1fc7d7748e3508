/*
 * Turns the requirement entries of a catalogue item into lines for a panel, where a line joins a
 * live condition with a formatted description. RequirementsLibrary walks the entries, leaves out
 * the education a job's predecessor already implies, and gives the rest to the aggregate builder,
 * which picks a builder by what the entry depends on. That builder fetches the condition and wraps
 * it in an adapter. Jobs with a one-time payment gain a balance line, and the comparer then sorts
 * the result. The factory supplies builders, formats and order, and the installers bind them for
 * injection.
 */
#include "ui/items/RequirementsView.h"

#include <algorithm>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsNames.h"
#include "core/queries/ItemsStateResolver.h"
#include "core/requirements/IRequirement.h"
#include "frame/objects/TemplateSource.h"
#include "ui/items/RequirementItemTemplate.h"
#include "util/text/NamedArg.h"
#include "values/Assert.h"

namespace RequirementsView {

namespace {

bool IsJobCategory(std::string_view category) {
    return GameCore::ItemsStateResolver::IsJob(category);
}

}  // namespace

DescriptionFormatter::DescriptionFormatter(LocalizationUtils::LocalizedFormat format,
                                           std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Format(std::move(format)), m_ItemsGlossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_ItemsGlossary);
}

// An absent item, an empty name and a name the glossary lacks all give an empty title. Both named
// arguments are passed in every case, so a format may use either one, or leave one out.
std::string DescriptionFormatter::GetDescription(const std::optional<std::string>& item,
                                                 const TextUtils::FormatArg& value) const {
    std::string title;
    if (item && !item->empty() && m_ItemsGlossary) {
        title = m_ItemsGlossary->GetTitle(*item).value_or(std::string());
    }
    const TextUtils::NamedArg args[] = {{std::string(ItemNamedArg), title},
                                        {std::string(ValueNamedArg), value}};
    return m_Format.ToString(std::span<const TextUtils::NamedArg>(args));
}

// Item and value are kept unformatted, and Description puts the text together again on each call.
RequirementAdapter::RequirementAdapter(ItemsRequirements::RequirementPtr requirement, std::string category,
                                       std::shared_ptr<const DescriptionFormatter> formatter,
                                       std::optional<std::string> item, TextUtils::FormatArg value)
    : m_Requirement(std::move(requirement)),
      m_Category(std::move(category)),
      m_Formatter(std::move(formatter)),
      m_Item(std::move(item)),
      m_Value(std::move(value)) {
    DebugUtils::Assert::IsNotNull(m_Requirement);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

std::string RequirementAdapter::Description() const {
    return m_Formatter->GetDescription(m_Item, m_Value);
}

ItemsInfo::ItemsInfo(std::shared_ptr<const GameItemsSettings::Library> library)
    : m_Library(std::move(library)) {
    DebugUtils::Assert::IsNotNull(m_Library);
}

// Levels count from 1 and names from 0, so level 3 asks for the name at index 2. Level 0 means no
// item; without the early return it would ask for index -1. The empty name then gives an empty
// title in DescriptionFormatter.
std::string ItemsInfo::GetBestItem(std::string_view category, std::uint32_t level) const {
    if (level == 0) {
        return {};
    }
    return ItemsDefinition::ItemsNames::GetName(category, static_cast<int>(level) - 1);
}

// An item the catalogue does not have gives an empty category, which the builders below pass on to
// their line.
std::string ItemsInfo::GetCategory(std::string_view itemName) const {
    auto item = m_Library->GetItem(itemName);
    return item ? item->Category : std::string();
}

bool ItemsInfo::IsItemExist(std::string_view itemName) const {
    return m_Library->HasItem(itemName);
}

RequirementBuilder::RequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                       std::shared_ptr<const DescriptionFormatter> formatter)
    : m_Library(std::move(library)), m_Formatter(std::move(formatter)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

// Shared sequence for the entry builders: fetch the condition, then collect category, item and
// value for the adapter. The specialised builders below replace just the parts where their entries
// read differently. Callers must expect null and drop the line.
RequirementAdapterPtr RequirementBuilder::Build(const GameItemsSettings::Requirement& entry) const {
    auto origin = CreateOriginRequirement(entry);
    // A line without a condition could never be checked; the catalogues give none such.
    if (origin == nullptr) {
        return nullptr;
    }
    return std::make_shared<RequirementAdapter>(std::move(origin), GetCategory(entry), m_Formatter,
                                                GetItem(entry), GetValue(entry));
}

ItemsRequirements::RequirementPtr RequirementBuilder::CreateOriginRequirement(
    const GameItemsSettings::Requirement& entry) const {
    return m_Library->GetRequirement(entry);
}

std::string RequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    return entry.Dependency;
}

// A plain line names no item, so the title argument of its format comes out empty.
std::optional<std::string> RequirementBuilder::GetItem(const GameItemsSettings::Requirement&) const {
    return std::nullopt;
}

TextUtils::FormatArg RequirementBuilder::GetValue(const GameItemsSettings::Requirement& entry) const {
    return TextUtils::FormatArg(entry.Value);
}

// The entry's number is a count of years: 18 becomes Duration::Years(18), so the format receives a
// duration and not a bare number.
TextUtils::FormatArg AgeRequirementBuilder::GetValue(const GameItemsSettings::Requirement& entry) const {
    return TextUtils::FormatArg(ProjectUtils::Duration::Years(entry.Value));
}

InventoryRequirementBuilder::InventoryRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter, std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

// Here Dependency is a category and Value a level within it. An entry with value 3 therefore shows
// the title of that category's item at index 2.
std::optional<std::string> InventoryRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    return m_ItemsInfo->GetBestItem(entry.Dependency, entry.Value);
}

ItemRequirementBuilder::ItemRequirementBuilder(std::shared_ptr<const ItemsRequirements::Library> library,
                                               std::shared_ptr<const DescriptionFormatter> formatter,
                                               std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

// Dependency is an item name in these entries, not a category, so the category has to come from
// the catalogue. It matters beyond the text: the comparer sorts by it and the sprite atlas picks
// the icon from it.
std::string ItemRequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    return m_ItemsInfo->GetCategory(entry.Dependency);
}

std::optional<std::string> ItemRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    return entry.Dependency;
}

ExperienceRequirementBuilder::ExperienceRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter, std::shared_ptr<const IItemsInfo> itemsInfo)
    : RequirementBuilder(std::move(library), std::move(formatter)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

std::string ExperienceRequirementBuilder::GetCategory(const GameItemsSettings::Requirement& entry) const {
    return m_ItemsInfo->GetCategory(entry.Dependency);
}

std::optional<std::string> ExperienceRequirementBuilder::GetItem(
    const GameItemsSettings::Requirement& entry) const {
    return entry.Dependency;
}

// Experience is counted in months, unlike age: 18 becomes Duration::Months(18).
TextUtils::FormatArg ExperienceRequirementBuilder::GetValue(
    const GameItemsSettings::Requirement& entry) const {
    return TextUtils::FormatArg(ProjectUtils::Duration::Months(entry.Value));
}

AggregateRequirementBuilder::AggregateRequirementBuilder(std::shared_ptr<const IItemsInfo> itemsInfo)
    : m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

// Setting a category a second time replaces its builder. A null builder is accepted here, and
// Build then returns null for that category.
void AggregateRequirementBuilder::SetBuilder(std::string category,
                                             std::shared_ptr<const IRequirementBuilder> builder) {
    m_Builders[std::move(category)] = std::move(builder);
}

// A registered category is tried first, so it wins over a catalogue item of the same name.
// Otherwise the dependency must be an item, and the value tells the two meanings apart: value 0
// asks for the item itself, value 6 asks for experience with it. A dependency that is neither
// gives null. The chosen builder receives the entry unchanged.
RequirementAdapterPtr AggregateRequirementBuilder::Build(const GameItemsSettings::Requirement& entry) const {
    std::string_view category;
    if (m_Builders.contains(entry.Dependency)) {
        category = entry.Dependency;
    } else if (m_ItemsInfo->IsItemExist(entry.Dependency)) {
        category = entry.Value != 0 ? RequirementsCategory::Experience : RequirementsCategory::Item;
    } else {
        return nullptr;
    }
    // This second lookup is needed because the Experience and Item keys are chosen without
    // checking that a builder was set for them.
    auto builder = m_Builders.find(category);
    if (builder == m_Builders.end() || builder->second == nullptr) {
        return nullptr;
    }
    return builder->second->Build(entry);
}

BalanceRequirementBuilder::BalanceRequirementBuilder(
    std::shared_ptr<const ItemsRequirements::Library> library,
    std::shared_ptr<const DescriptionFormatter> formatter)
    : m_Library(std::move(library)), m_Formatter(std::move(formatter)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Formatter);
}

// The condition comes from an amount and not from a catalogue entry, which is why this builder
// stands apart from the aggregate. The same amount is passed to the format as the value.
RequirementAdapterPtr BalanceRequirementBuilder::Build(ProjectUtils::BigNumber amount) const {
    auto origin = m_Library->GetRequirement(amount);
    if (origin == nullptr) {
        return nullptr;
    }
    return std::make_shared<RequirementAdapter>(std::move(origin), std::string(RequirementsCategory::Balance),
                                                m_Formatter, std::nullopt, TextUtils::FormatArg(amount));
}

void RequirementsComparer::SetOrder(std::string category, int priority) {
    m_CategoryToOrder[std::move(category)] = priority;
}

// A category without a set order counts as 0, so it sorts ahead of those with a positive priority
// and behind those with a negative one.
int RequirementsComparer::GetOrder(std::string_view category) const {
    auto found = m_CategoryToOrder.find(category);
    return found != m_CategoryToOrder.end() ? found->second : 0;
}

// Lower priorities come first: orders 2 and 5 give -1. On a tie the category names decide, so the
// order does not depend on how the entries were listed. Two lines of one category compare as 0.
int RequirementsComparer::Compare(const IRequirement& x, const IRequirement& y) const {
    std::string xCategory = x.Category();
    std::string yCategory = y.Category();
    int xOrder = GetOrder(xCategory);
    int yOrder = GetOrder(yCategory);
    if (xOrder != yOrder) {
        return xOrder < yOrder ? -1 : 1;
    }
    return xCategory.compare(yCategory);
}

// The comparer is the one argument not asserted, since GetRequirements accepts null for it and
// then keeps the entries in catalogue order with the balance line last.
RequirementsLibrary::RequirementsLibrary(
    std::shared_ptr<const GameItemsSettings::Library> itemsLibrary,
    std::shared_ptr<const IRequirementBuilder> requirementBuilder,
    std::shared_ptr<const BalanceRequirementBuilder> balanceRequirementBuilder,
    std::shared_ptr<const RequirementsComparer> comparer,
    std::shared_ptr<const GameCore::DependentItemResolver> dependentJobResolver)
    : m_ItemsLibrary(std::move(itemsLibrary)),
      m_RequirementBuilder(std::move(requirementBuilder)),
      m_BalanceRequirementBuilder(std::move(balanceRequirementBuilder)),
      m_Comparer(std::move(comparer)),
      m_DependentJobResolver(std::move(dependentJobResolver)) {
    DebugUtils::Assert::IsNotNull(m_ItemsLibrary);
    DebugUtils::Assert::IsNotNull(m_RequirementBuilder);
    DebugUtils::Assert::IsNotNull(m_BalanceRequirementBuilder);
    DebugUtils::Assert::IsNotNull(m_DependentJobResolver);
}

// An unknown name gives an empty list, the same answer as an item that has nothing to show.
std::vector<RequirementPtr> RequirementsLibrary::GetRequirements(std::string_view itemName) const {
    auto item = m_ItemsLibrary->GetItem(itemName);
    return item ? GetRequirements(*item) : std::vector<RequirementPtr>();
}

// Gives the education level demanded by the job this item depends on. Whoever holds that job has
// met the level already, so repeating it on the next job tells the player nothing new. The result
// is 0 when there is no dependency or when it is not a job.
std::uint32_t RequirementsLibrary::GetImpliedEducationLevel(const GameItemsSettings::Item& item) const {
    auto dependency = m_DependentJobResolver->GetRequirement(item);
    if (!dependency || !IsJobCategory(dependency->Item.Category)) {
        return 0;
    }
    return dependency->Item.GetRequirementValue(ItemsDefinition::ItemsCategory::Education);
}

// The match is by equality, not by "at most". If the earlier job asks for level 3, an entry for
// level 3 is left out while one for level 4 stays, because it is a new demand. An implied level of
// 0 hides just an entry whose value is 0. The level comes in as an argument so that it is resolved
// once per item and not once per entry.
bool RequirementsLibrary::IsHidden(const GameItemsSettings::Item& item,
                                   const GameItemsSettings::Requirement& entry,
                                   std::uint32_t impliedEducation) const {
    return IsJobCategory(item.Category) && entry.Dependency == ItemsDefinition::ItemsCategory::Education &&
           entry.Value == impliedEducation;
}

std::vector<RequirementPtr> RequirementsLibrary::GetRequirements(const GameItemsSettings::Item& item) const {
    const bool isJob = IsJobCategory(item.Category);
    // For other items the 0 has no effect, because IsHidden rejects their category before it
    // compares levels.
    const std::uint32_t impliedEducation = isJob ? GetImpliedEducationLevel(item) : 0;
    std::vector<RequirementPtr> lines;
    for (const GameItemsSettings::Requirement& entry : item.Requirements) {
        if (IsHidden(item, entry, impliedEducation)) {
            continue;
        }
        // An entry that no builder can handle produces no line and the rest of the list goes on.
        // Keeping nulls out here also matters for the sort, which dereferences its elements.
        if (auto line = m_RequirementBuilder->Build(entry)) {
            lines.push_back(std::move(line));
        }
    }
    // The one-time payment is a field of the item and not one of its requirement entries, so its
    // line is added separately. It must be added before the sort to get its place among the
    // others.
    if (isJob && item.OneTimePayment > 0) {
        if (auto line = m_BalanceRequirementBuilder->Build(item.OneTimePayment)) {
            lines.push_back(std::move(line));
        }
    }
    if (m_Comparer != nullptr) {
        // Testing for "< 0" makes equal lines compare false both ways, as std::sort requires. The
        // sort is not stable, so two lines of the same category may end up in either order.
        std::sort(lines.begin(), lines.end(), [this](const RequirementPtr& x, const RequirementPtr& y) {
            return m_Comparer->Compare(*x, *y) < 0;
        });
    }
    return lines;
}

RequirementsFactory::RequirementsFactory(
    std::shared_ptr<const LocalizationUtils::Localization> localization,
    std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
    std::shared_ptr<const IItemsInfo> itemsInfo, std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Localization(std::move(localization)),
      m_RequirementsLibrary(std::move(requirementsLibrary)),
      m_ItemsInfo(std::move(itemsInfo)),
      m_Glossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
    DebugUtils::Assert::IsNotNull(m_RequirementsLibrary);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

// Each call makes a new formatter for its key; the localization and glossary behind it are shared.
std::shared_ptr<const DescriptionFormatter> RequirementsFactory::Formatter(std::string_view key) const {
    return std::make_shared<DescriptionFormatter>(
        LocalizationUtils::LocalizedFormat(m_Localization, std::string(key)), m_Glossary);
}

// Experience and Item have to be registered, because the aggregate picks those keys for entries
// that name a catalogue item. Without them such entries would lose their lines.
std::shared_ptr<IRequirementBuilder> RequirementsFactory::CreateRequirementBuilder() const {
    auto aggregate = std::make_shared<AggregateRequirementBuilder>(m_ItemsInfo);
    aggregate->SetBuilder(
        "Age", std::make_shared<AgeRequirementBuilder>(m_RequirementsLibrary, Formatter(AgeFormatKey)));
    aggregate->SetBuilder(std::string(RequirementsCategory::Experience),
                          std::make_shared<ExperienceRequirementBuilder>(
                              m_RequirementsLibrary, Formatter(ExperienceFormatKey), m_ItemsInfo));
    aggregate->SetBuilder(
        std::string(RequirementsCategory::Item),
        std::make_shared<ItemRequirementBuilder>(m_RequirementsLibrary, Formatter(ItemFormat), m_ItemsInfo));
    aggregate->SetBuilder(
        std::string(RequirementsCategory::Collection),
        std::make_shared<RequirementBuilder>(m_RequirementsLibrary, Formatter(CollectionFormatKey)));
    // One instance can serve many categories, since these builders read the category from the
    // entry and hold no state of their own for it. A category needing different wording needs its
    // own builder.
    auto inventory = std::make_shared<InventoryRequirementBuilder>(m_RequirementsLibrary,
                                                                   Formatter(ItemFormat), m_ItemsInfo);
    auto welfare = std::make_shared<RequirementBuilder>(m_RequirementsLibrary, Formatter(WelfareFormatKey));
    // Table rows are registered after the fixed keys, so a row with the same name as one of them
    // would replace its builder. Rows of other kinds get no builder here; an entry for one yields
    // no line unless its name is also a fixed key or an item.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        using ItemsDefinition::CategoryKind;
        if (info.Kind == CategoryKind::Inventory || info.Kind == CategoryKind::Education) {
            aggregate->SetBuilder(std::string(info.Name), inventory);
        } else if (info.Kind == CategoryKind::Welfare) {
            aggregate->SetBuilder(std::string(info.Name), welfare);
        }
    }
    return aggregate;
}

std::shared_ptr<BalanceRequirementBuilder> RequirementsFactory::CreateBalanceRequirementBuilder() const {
    return std::make_shared<BalanceRequirementBuilder>(m_RequirementsLibrary, Formatter(BalanceFormatKey));
}

std::shared_ptr<RequirementsComparer> RequirementsFactory::CreateComparer() {
    auto comparer = std::make_shared<RequirementsComparer>();
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // Skipping 0 loses nothing, because GetOrder gives 0 for a category it does not know.
        if (info.RequirementOrder != 0) {
            comparer->SetOrder(std::string(info.Name), info.RequirementOrder);
        }
    }
    // Set after the table, so this priority holds even if a row carries the same name.
    comparer->SetOrder(std::string(RequirementsCategory::Balance), BalanceOrder);
    return comparer;
}

void RequirementsFactoryInstaller::InstallBindings(di::Container& container) {
    ProjectUtils::BindTemplates<RequirementItemTemplate>(container);
    container.Bind<IItemsInfo>().To<ItemsInfo>().AsSingle();
    container.Bind<RequirementsLibrary>().AsSingle();
    container.Bind<RequirementsFactory>().AsSingle();
    // The two builders and the comparer come through factory methods because they need format keys
    // or registrations that injecting a constructor would not supply. RequirementsLibrary takes
    // all three as constructor arguments, so these bindings belong together with its own.
    container.Bind<IRequirementBuilder>()
        .FromMethod([](di::Container& context) {
            return context.Resolve<RequirementsFactory>()->CreateRequirementBuilder();
        })
        .AsSingle();
    container.Bind<BalanceRequirementBuilder>()
        .FromMethod([](di::Container& context) {
            return context.Resolve<RequirementsFactory>()->CreateBalanceRequirementBuilder();
        })
        .AsSingle();
    container.Bind<RequirementsComparer>()
        .FromMethod([](di::Container&) { return RequirementsFactory::CreateComparer(); })
        .AsSingle();
}

// The icon is drawn at once, without waiting for a refresh. With a null line UpdateView returns
// early, and the icon keeps its last look.
void RequirementCheckIconBehaviour::SetItem(RequirementPtr line) {
    m_Requirement = std::move(line);
    UpdateView(false);
}

void RequirementCheckIconBehaviour::UpdateView(bool) {
    if (m_Icon == nullptr || m_Requirement == nullptr) {
        return;
    }
    const std::string& sprite = m_Requirement->IsFullFilled() ? m_CheckSprite : m_UncheckSprite;
    m_Icon->SetSprite(sprite);
    // An empty sprite name hides the image, so a view can show a mark for one state and nothing
    // for the other. Setting the flag on each refresh brings the image back when the state
    // changes.
    m_Icon->SetEnabled(!sprite.empty());
}

// The icon depends on the category alone, so lines of one category share it whatever item they
// name.
std::string RequirementIconSpriteAtlas::GetSpriteLastPathComponent(const IRequirement& line) const {
    return std::string(ItemsDefinition::ItemsCategory::IconsOf(line.Category()));
}

void RequirementsBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemIconBehaviour<IRequirement>::ISpriteAtlas>()
        .FromMethod([](di::Container& context)
                        -> std::shared_ptr<BaseItemsView::ItemIconBehaviour<IRequirement>::ISpriteAtlas> {
            return std::make_shared<RequirementIconSpriteAtlas>(
                std::string(ResourcesPath),
                BaseItemsView::SpriteResources::FromResources(context.TryResolve<engine::Resources>()));
        })
        .AsSingle();
}

// The interface is nested in a class template, so this binding serves lists of IRequirement and
// not lists of another line type.
void RequirementsListBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<BaseItemsView::ItemsListBehaviour<IRequirement>::IItemsFactory>()
        .To<ItemsFactory>()
        .AsSingle();
}

}  // namespace RequirementsView
