/*
 * Assembles the objects that turn an item's requirements into readable lines. An aggregate routes
 * each requirement entry to the builder registered for it, a separate builder makes the balance
 * line, and a comparer puts the lines in order. The builders share one model library and their
 * formatters one glossary. The category table drives both routing and ordering, so a changed row
 * there can affect both.
 */
#include "ui/items/requirements/RequirementsFactory.h"

#include <string>

#include "core/items/CategoryInfo.h"
#include "ui/items/requirements/RequirementsCategory.h"
#include "ui/items/requirements/builders/AgeRequirementBuilder.h"
#include "ui/items/requirements/builders/AggregateRequirementBuilder.h"
#include "ui/items/requirements/builders/ExperienceRequirementBuilder.h"
#include "ui/items/requirements/builders/InventoryRequirementBuilder.h"
#include "ui/items/requirements/builders/ItemRequirementBuilder.h"
#include "ui/items/requirements/builders/RequirementBuilder.h"
#include "util/localization/LocalizedFormat.h"
#include "util/localization/LocalizedString.h"
#include "values/Assert.h"

namespace RequirementsView {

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

// Makes a new formatter at every call. The key is either a localization key or, for ItemFormat,
// the pattern itself.
std::shared_ptr<const DescriptionFormatter> RequirementsFactory::Formatter(std::string_view key) const {
    return std::make_shared<DescriptionFormatter>(
        LocalizationUtils::LocalizedFormat(m_Localization, std::string(key)), m_Glossary);
}

// Order matters here: SetBuilder replaces what a name already holds, so a table row of a kind
// handled in the loop would take over a name registered before it. Experience and Item are the
// names the aggregate falls back to when an entry names an item: Job1.1 with value 12 goes to
// Experience, with value 0 to Item.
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
    auto inventory = std::make_shared<InventoryRequirementBuilder>(m_RequirementsLibrary,
                                                                   Formatter(ItemFormat), m_ItemsInfo);
    auto welfare = std::make_shared<RequirementBuilder>(m_RequirementsLibrary, Formatter(WelfareFormatKey));
    // Rows of other kinds register nothing here, so an entry naming such a category builds no line
    // unless the name is registered above or is itself an item.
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

// Kept out of the aggregate because it builds from an amount, the item's one-time payment, and not
// from a requirement entry.
std::shared_ptr<BalanceRequirementBuilder> RequirementsFactory::CreateBalanceRequirementBuilder() const {
    return std::make_shared<BalanceRequirementBuilder>(m_RequirementsLibrary, Formatter(BalanceFormatKey));
}

std::shared_ptr<RequirementsComparer> RequirementsFactory::CreateComparer() {
    auto comparer = std::make_shared<RequirementsComparer>();
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        // A row with order 0 can be skipped because GetOrder answers 0 for an unlisted name
        // anyway.
        if (info.RequirementOrder != 0) {
            comparer->SetOrder(std::string(info.Name), info.RequirementOrder);
        }
    }
    // Set after the table so that this order wins if the table has a row of the same name.
    comparer->SetOrder(std::string(RequirementsCategory::Balance), BalanceOrder);
    return comparer;
}

}  // namespace RequirementsView
