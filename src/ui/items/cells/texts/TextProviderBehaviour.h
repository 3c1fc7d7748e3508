#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"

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

    // A provider of the tag's text on the label's object; the label shows what it sends.
    static TextProviderBehaviour* AddTo(engine::widgets::Text& label, TextTag tag);

private:
    std::shared_ptr<const IGlossary> m_Glossary;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

}  // namespace ItemsView
