#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/queries/ItemsInfoResolver.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "frame/objects/Injectable.h"
#include "ui/items/ItemsView.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace ItemsTexts {

// The title and details of an item, found by its name in the table of the text's tag.
class Glossary {
public:
    static constexpr std::string_view TitleTag = "Title";
    static constexpr std::string_view DetailsTag = "Details";

    using Inject = di::Deps<LocalizationUtils::Localization>;
    explicit Glossary(std::shared_ptr<const LocalizationUtils::Localization> localization);

    void SetTag(std::string textTag, std::string localizationTag);
    // None when the table has no such key.
    std::optional<std::string> GetText(std::string_view itemName, std::string_view tag) const;
    std::optional<std::string> GetTitle(std::string_view itemName) const {
        return GetText(itemName, TitleTag);
    }
    std::optional<std::string> GetDetails(std::string_view itemName) const {
        return GetText(itemName, DetailsTag);
    }

    const LocalizationUtils::Localization& GetLocalization() const { return *m_Localization; }

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::map<std::string, std::string, std::less<>> m_TagsTable;
};

// Binds the glossary with the "ItemsTitles" and "ItemsDetails" tables.
class GlossaryInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<Glossary> CreateGlossary(di::Container& context);
};

}  // namespace ItemsTexts

namespace ItemsView {

// Shows the title or details of the cell's item.
class TextProviderBehaviour final : public engine::Behaviour,
                                    public IItemComponent,
                                    public ProjectUtils::Injectable<TextProviderBehaviour> {
public:
    enum class TextTag : std::int32_t { Title = 0, Details = 1 };

    class IGlossary {
    public:
        virtual ~IGlossary() = default;
        virtual std::optional<std::string> GetText(const Item& item, TextTag tag) const = 0;
    };

    using Inject = di::Deps<di::Optional<IGlossary>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<IGlossary> glossary, di::Optional<LocalizationUtils::Localization> localization) {
        m_Glossary = std::move(glossary);
        m_Localization = std::move(localization);
    }

    engine::Event<std::string> m_OnValueChanged;
    TextTag m_Tag = TextTag::Title;
    bool m_UpperCase = false;

    // Upper-cased in the current language when asked; a missing text stays empty.
    void SetItem(ItemPtr item) override;

private:
    std::shared_ptr<const IGlossary> m_Glossary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The cells' glossary over the item glossary.
class Glossary final : public TextProviderBehaviour::IGlossary {
public:
    using Inject = di::Deps<ItemsTexts::Glossary>;
    explicit Glossary(std::shared_ptr<const ItemsTexts::Glossary> impl);

    std::optional<std::string> GetText(const Item& item, TextProviderBehaviour::TextTag tag) const override;
    const ItemsTexts::Glossary& Impl() const { return *m_Impl; }

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Impl;
    std::map<TextProviderBehaviour::TextTag, std::string> m_TagsToStringDict;
};

class TextProviderBehaviourInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The details line of a cell, which premium transport and accommodation replace with a
// comparison to the plain item they resemble.
class PremiumInfoFormatterBehaviour final : public engine::Behaviour,
                                            public IItemComponent,
                                            public ProjectUtils::Injectable<PremiumInfoFormatterBehaviour> {
public:
    class IFormatter {
    public:
        virtual ~IFormatter() = default;
        virtual std::string Format(const Item& item) const = 0;
    };

    using Inject = di::Deps<di::Optional<IFormatter>>;
    void Init(di::Optional<IFormatter> formatter) { m_Formatter = std::move(formatter); }

    engine::Event<std::string> m_OnValueChanged;

    void SetItem(ItemPtr item) override;

private:
    std::shared_ptr<const IFormatter> m_Formatter;
};

class AggregateFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    explicit AggregateFormatter(
        std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> defaultFormatter);
    void SetFormatter(std::string category,
                      std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> formatter);
    std::string Format(const Item& item) const override;

private:
    std::map<std::string, std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter>, std::less<>>
        m_CustomFormatters;
    std::shared_ptr<const PremiumInfoFormatterBehaviour::IFormatter> m_DefaultFormatter;
};

// The item's details.
class DetailsFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    explicit DetailsFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary);
    std::string Format(const Item& item) const override;

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
};

// The best item's placeholder, else the format filled with the title of the similar plain item.
class PremiumInfoFormatter final : public PremiumInfoFormatterBehaviour::IFormatter {
public:
    PremiumInfoFormatter(std::shared_ptr<const ItemsTexts::Glossary> glossary,
                         std::shared_ptr<const GameCore::ItemsInfoResolver> itemsInfo);
    void SetTexts(std::string category, LocalizationUtils::LocalizedString format,
                  std::optional<LocalizationUtils::LocalizedString> bestItemPlaceholder = std::nullopt);
    std::string Format(const Item& item) const override;

private:
    std::shared_ptr<const ItemsTexts::Glossary> m_Glossary;
    std::shared_ptr<const GameCore::ItemsInfoResolver> m_ItemsInfo;
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_Formats;
    std::map<std::string, LocalizationUtils::LocalizedString, std::less<>> m_BestItemPlaceholders;
};

class PremiumInfoFormatterInstaller final : public di::IInstaller {
public:
    // The texts of a category with a premium note: this and the category's name, and that
    // followed by this for the best plain item's placeholder ("GUI/PremiumTransportBest").
    static constexpr std::string_view NoteKeyPrefix = "GUI/Premium";
    static constexpr std::string_view BestKeySuffix = "Best";

    void InstallBindings(di::Container& container) override;
    static std::shared_ptr<PremiumInfoFormatterBehaviour::IFormatter> CreateFormatter(di::Container& context);
};

}  // namespace ItemsView
