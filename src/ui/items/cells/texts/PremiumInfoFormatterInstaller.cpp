/*
 * Binds one shared formatter for the premium details line and assembles it from the category
 * table. The result is an aggregate built around the plain details formatter, with the premium
 * formatter registered for the categories that carry a premium note.
 */
#include "ui/items/cells/texts/PremiumInfoFormatterInstaller.h"

#include <string>

#include "core/items/CategoryInfo.h"
#include "core/queries/ItemsInfoResolver.h"
#include "ui/items/cells/texts/AggregateFormatter.h"
#include "ui/items/cells/texts/DetailsFormatter.h"
#include "ui/items/cells/texts/PremiumInfoFormatter.h"
#include "ui/items/glossary/Glossary.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace ItemsView {

void PremiumInfoFormatterInstaller::InstallBindings(di::Container& container) {
    container.Bind<PremiumInfoFormatterBehaviour::IFormatter>().FromMethod(&CreateFormatter).AsSingle();
}

std::shared_ptr<PremiumInfoFormatterBehaviour::IFormatter> PremiumInfoFormatterInstaller::CreateFormatter(
    di::Container& context) {
    auto glossary = context.Resolve<ItemsTexts::Glossary>();
    std::shared_ptr<const LocalizationUtils::Localization> localization =
        context.Resolve<LocalizationUtils::Localization>();
    auto premium =
        std::make_shared<PremiumInfoFormatter>(glossary, context.Resolve<GameCore::ItemsInfoResolver>());
    auto aggregate = std::make_shared<AggregateFormatter>(std::make_shared<DetailsFormatter>(glossary));
    // The table decides which categories are premium: setting PremiumNote on a row is enough to
    // register it here, provided that both of its localization keys exist.
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (!info.PremiumNote) {
            continue;
        }
        const std::string category(info.Name);
        const std::string key = std::string(NoteKeyPrefix) + category;
        premium->SetTexts(category, {localization, key},
                          LocalizationUtils::LocalizedString(localization, key + std::string(BestKeySuffix)));
        // The same premium object is registered under each noted category, which is why its texts
        // are stored by category.
        aggregate->SetFormatter(category, premium);
    }
    return aggregate;
}

}  // namespace ItemsView
