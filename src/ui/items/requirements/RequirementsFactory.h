/*
 * Declares the factory for the requirement builders and the line comparer. It holds only shared,
 * read-only dependencies, so its calls do not affect one another. The two builder methods need an
 * instance for the model library, item lookup and texts, while the comparer comes from static data
 * alone.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/requirements/Library.h"
#include "di/Deps.h"
#include "ui/items/glossary/Glossary.h"
#include "ui/items/requirements/DescriptionFormatter.h"
#include "ui/items/requirements/IItemsInfo.h"
#include "ui/items/requirements/RequirementsComparer.h"
#include "ui/items/requirements/builders/BalanceRequirementBuilder.h"
#include "ui/items/requirements/builders/IRequirementBuilder.h"
#include "util/localization/Localization.h"

namespace RequirementsView {

// Makes the line builders over the glossary and the model library.
class RequirementsFactory {
public:
    // Localization keys, one for each kind of line that has wording of its own; the translated
    // text may use the formatter's {Item} and {Value}.
    static constexpr std::string_view AgeFormatKey = "GUI/RequirementAge";
    static constexpr std::string_view ExperienceFormatKey = "GUI/RequirementExperience";
    static constexpr std::string_view CollectionFormatKey = "GUI/RequirementCollection";
    static constexpr std::string_view WelfareFormatKey = "GUI/RequirementWelfare";
    static constexpr std::string_view BalanceFormatKey = "GUI/RequirementBalance";
    // No table key: the text is the required item's title.
    static constexpr std::string_view ItemFormat = "{Item}";

    using Inject = di::Deps<LocalizationUtils::Localization, ItemsRequirements::Library, IItemsInfo,
                            ItemsTexts::Glossary>;
    // Takes its arguments in the order Inject lists them; none may be null.
    RequirementsFactory(std::shared_ptr<const LocalizationUtils::Localization> localization,
                        std::shared_ptr<const ItemsRequirements::Library> requirementsLibrary,
                        std::shared_ptr<const IItemsInfo> itemsInfo,
                        std::shared_ptr<const ItemsTexts::Glossary> glossary);

    // Every call makes a new aggregate with its own builders; nothing is cached here.
    std::shared_ptr<IRequirementBuilder> CreateRequirementBuilder() const;
    std::shared_ptr<BalanceRequirementBuilder> CreateBalanceRequirementBuilder() const;
    // The balance line's place among the category table's requirement orders: after the jobs'.
    static constexpr int BalanceOrder = 2;
    // Static, so an order can be had without localization or a catalogue, as the comparer's test
    // does.
    static std::shared_ptr<RequirementsComparer> CreateComparer();

private:
    std::shared_ptr<const DescriptionFormatter> Formatter(std::string_view key) const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const ItemsRequirements::Library> m_RequirementsLibrary;
    std::shared_ptr<const IItemsInfo> m_ItemsInfo;
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

}  // namespace RequirementsView
