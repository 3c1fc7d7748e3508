/*
 * Turns an item into the strings its cell displays. A text component asks the view-side glossary,
 * which maps the enum tag to a string tag and passes it with the item's name to the item glossary,
 * where a table prefix is added and the localization is asked. The details line takes another
 * path: an aggregate picks a formatter by the item's category and falls back to the plain details.
 * Both components publish an empty string when there is nothing to show, so listeners do not keep
 * the text of a previous item.
 */
#include "ui/items/Glossary.h"

#include "core/items/CategoryInfo.h"
#include "values/Assert.h"

namespace ItemsTexts {

Glossary::Glossary(std::shared_ptr<const LocalizationUtils::Localization> localization)
    : m_Localization(std::move(localization)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

// Setting the same text tag again replaces its table.
void Glossary::SetTag(std::string textTag, std::string localizationTag) {
    m_TagsTable[std::move(textTag)] = std::move(localizationTag);
}

// The key is the table, a slash and the item's name: with the tags from CreateGlossary, "Title"
// and the item "Job1.1" give "ItemsTitles/Job1.1". A tag that was never set serves as the table
// name itself.
std::optional<std::string> Glossary::GetText(std::string_view itemName, std::string_view tag) const {
    // The map's std::less<> comparator accepts a string_view, so the lookup builds no temporary
    // string.
    auto found = m_TagsTable.find(tag);
    std::string key = found != m_TagsTable.end() ? found->second : std::string(tag);
    key += '/';
    key += itemName;
    return m_Localization->Translate(key);
}

void GlossaryInstaller::InstallBindings(di::Container& container) {
    container.Bind<Glossary>().FromMethod(&CreateGlossary).AsSingle();
}

std::shared_ptr<Glossary> GlossaryInstaller::CreateGlossary(di::Container& context) {
    auto glossary = std::make_shared<Glossary>(context.Resolve<LocalizationUtils::Localization>());
    // Both tags are set before the glossary is handed out; without them the lookups would go to
    // "Title/..." and "Details/...".
    glossary->SetTag(std::string(Glossary::TitleTag), "ItemsTitles");
    glossary->SetTag(std::string(Glossary::DetailsTag), "ItemsDetails");
    return glossary;
}

}  // namespace ItemsTexts

namespace ItemsView {

void TextProviderBehaviour::SetItem(ItemPtr item) {
    // The glossary is an optional dependency, so it can be null even after Init.
    if (item == nullptr || m_Glossary == nullptr) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    std::optional<std::string> text = m_Glossary->GetText(*item, m_Tag);
    if (!text) {
        m_OnValueChanged.Invoke(std::string());
        return;
    }
    // Upper-casing follows the culture's rules and therefore needs the localization; without it
    // the text goes out in its own case even when m_UpperCase is set.
    if (m_UpperCase && m_Localization != nullptr) {
        m_OnValueChanged.Invoke(m_Localization->GetFormatProvider().GetCulture().ToUpper(*text));
        return;
    }
    m_OnValueChanged.Invoke(*text);
}

Glossary::Glossary(std::shared_ptr<const ItemsTexts::Glossary> impl) : m_Impl(std::move(impl)) {
    DebugUtils::Assert::IsNotNull(m_Impl);
    // These strings are the same constants CreateGlossary registers, which keeps the two maps in
    // step. A new TextTag value needs an entry here, or GetText returns none for it.
    m_TagsToStringDict[TextProviderBehaviour::TextTag::Title] = std::string(ItemsTexts::Glossary::TitleTag);
    m_TagsToStringDict[TextProviderBehaviour::TextTag::Details] =
        std::string(ItemsTexts::Glossary::DetailsTag);
}

std::optional<std::string> Glossary::GetText(const Item& item, TextProviderBehaviour::TextTag tag) const {
    auto found = m_TagsToStringDict.find(tag);
    if (found == m_TagsToStringDict.end()) {
        return std::nullopt;
    }
    return m_Impl->GetText(item.Name(), found->second);
}

void TextProviderBehaviourInstaller::InstallBindings(di::Container& container) {
    container.Bind<TextProviderBehaviour::IGlossary>().To<Glossary>().AsSingle();
}

void PremiumInfoFormatterBehaviour::SetItem(ItemPtr item) {
    m_OnValueChanged.Invoke(m_Formatter != nullptr && item != nullptr ? m_Formatter->Format(*item)
                                                                      : std::string());
}

AggregateFormatter::AggregateFormatter(
    std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> defaultFormatter)
    : m_DefaultFormatter(std::move(defaultFormatter)) {}

// A later formatter for the same category replaces the earlier one.
void AggregateFormatter::SetFormatter(
    std::string category, std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> formatter) {
    m_CustomFormatters[std::move(category)] = std::move(formatter);
}

std::string AggregateFormatter::Format(const Item& item) const {
    auto found = m_CustomFormatters.find(item.Category());
    // Both branches name a stored pointer, so the reference binds without a copy. The default
    // serves only categories with no entry: a null custom formatter yields an empty string, not
    // the default's text.
    const auto& formatter = found != m_CustomFormatters.end() ? found->second : m_DefaultFormatter;
    return formatter != nullptr ? formatter->Format(item) : std::string();
}

DetailsFormatter::DetailsFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary)
    : m_Glossary(std::move(glossary)) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
}

std::string DetailsFormatter::Format(const Item& item) const {
    return m_Glossary->GetDetails(item.Name()).value_or(std::string());
}

PremiumInfoFormatter::PremiumInfoFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary,
                                           std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo)
    : m_Glossary(std::move(glossary)), m_ItemsInfo(std::move(itemsInfo)) {
    DebugUtils::Assert::IsNotNull(m_Glossary);
    DebugUtils::Assert::IsNotNull(m_ItemsInfo);
}

// Omitting the placeholder leaves one set earlier for the category in place.
void PremiumInfoFormatter::SetTexts(std::string category, LocalizationUtils::LocalizedString format,
                                    std::optional<LocalizationUtils::LocalizedString> bestItemPlaceholder) {
    DebugUtils::Assert::IsTrue(!category.empty());
    if (bestItemPlaceholder) {
        // The category is copied here because it is moved from only in the last statement;
        // swapping the two would store the placeholder under a moved-from key.
        m_BestItemPlaceholders.insert_or_assign(category, std::move(*bestItemPlaceholder));
    }
    m_Formats.insert_or_assign(std::move(category), std::move(format));
}

std::string PremiumInfoFormatter::Format(const Item& item) const {
    // A best item whose category has no placeholder goes on to the comparison below.
    if (m_ItemsInfo->IsBest(item.Name())) {
        auto placeholder = m_BestItemPlaceholders.find(item.Category());
        if (placeholder != m_BestItemPlaceholders.end()) {
            return placeholder->second.ToString();
        }
    }
    auto format = m_Formats.find(item.Category());
    if (format == m_Formats.end()) {
        return {};
    }
    std::string similar = m_ItemsInfo->GetSimilarNotPremiumItemName(item.Name());
    if (similar.empty()) {
        return {};
    }
    std::string title = m_Glossary->GetTitle(similar).value_or(std::string());
    // An untranslated title empties the whole note, so no sentence appears with a gap in it.
    if (title.empty()) {
        return {};
    }
    // Plain replacement: the title is no pattern of its own.
    std::string text = format->second.ToString();
    std::string result;
    std::size_t start = 0;
    // Replaces each "{0}" while searching only the source text. For "Like {0}!" and the title
    // "Bus", the marker is at 5: "Like " and "Bus" are appended, start becomes 8, and the tail "!"
    // completes "Like Bus!".
    for (std::size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", start)) {
        result.append(text, start, at - start);
        result += title;
        start = at + 3;
    }
    // Adds what follows the last marker, or the whole text when there was none.
    result.append(text, start, std::string::npos);
    return result;
}

void PremiumInfoFormatterInstaller::InstallBindings(di::Container& container) {
    container.Bind<PremiumInfoFormatterBehaviour::IFormatter>().FromMethod(&CreateFormatter).AsSingle();
}

// One premium formatter is shared by the categories with a note, each adding its own texts. Items
// of those categories never fall back to the plain details, even when the premium formatter
// returns an empty string.
std::shared_ptr<PremiumInfoFormatterBehaviour::IFormatter> PremiumInfoFormatterInstaller::CreateFormatter(
    di::Container& context) {
    auto glossary = context.Resolve<ItemsTexts::Glossary>();
    std::shared_ptr<const LocalizationUtils::Localization> localization =
        context.Resolve<LocalizationUtils::Localization>();
    auto premium =
        std::make_shared<PremiumInfoFormatter>(glossary, context.Resolve<GameCore::ItemsInfoResolver>());
    auto aggregate = std::make_shared<AggregateFormatter>(std::make_shared<DetailsFormatter>(glossary));
    for (const ItemsDefinition::CategoryInfo& info : ItemsDefinition::CategoryTable) {
        if (!info.PremiumNote) {
            continue;
        }
        const std::string category(info.Name);
        const std::string key = std::string(NoteKeyPrefix) + category;
        premium->SetTexts(category, {localization, key},
                          LocalizationUtils::LocalizedString(localization, key + std::string(BestKeySuffix)));
        aggregate->SetFormatter(category, premium);
    }
    return aggregate;
}

}  // namespace ItemsView
