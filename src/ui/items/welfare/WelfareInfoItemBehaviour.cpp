/*
 * Feeds the info cell's labels and icon from the formatter, the sprite atlas and the welfare
 * dynamic. A new welfare type rewrites the info text and the value at once; a later UpdateView
 * reads the monthly change again but leaves the info text as it is. An output is skipped while its
 * widget or service is null.
 */
#include "ui/items/welfare/WelfareInfoItemBehaviour.h"

#include <utility>

#include "ui/items/welfare/WelfareInfoItem.h"

namespace ItemsView {

void WelfareInfoItemBehaviour::Init(di::Optional<WelfareInfoFormatter> formatter,
                                    di::Optional<WelfareInfoSpriteAtlas> spriteAtlas,
                                    di::Optional<GameCore::WelfareDynamic> dynamic) {
    m_Formatter = std::move(formatter);
    m_SpriteAtlas = std::move(spriteAtlas);
    m_Dynamic = std::move(dynamic);
}

// Writes just the info text, for a type set on the field beforehand; the value waits for
// UpdateView.
void WelfareInfoItemBehaviour::Start() {
    WriteInfo();
}

void WelfareInfoItemBehaviour::SetItem(ItemPtr item) {
    // Items of another class fail the cast and leave the previous type and texts in place.
    const auto* info = dynamic_cast<const WelfareInfoItem*>(item.get());
    if (info) {
        SetWelfareType(info->Type());
    }
}

void WelfareInfoItemBehaviour::SetWelfareType(GameCore::WelfareType type) {
    m_WelfareType = type;
    WriteInfo();
    UpdateView(false);
}

void WelfareInfoItemBehaviour::WriteInfo() {
    if (m_InfoLabel && m_Formatter) {
        // A missing translation clears the label.
        m_InfoLabel->SetText(m_Formatter->GetInfo(m_WelfareType).value_or(""));
    }
}

double WelfareInfoItemBehaviour::GetValue() const {
    if (!m_Dynamic) {
        return 0.0;
    }
    switch (m_WelfareType) {
        case GameCore::WelfareType::Health:
            return m_Dynamic->GetHealthPerMonthValue();
        case GameCore::WelfareType::Happiness:
            return m_Dynamic->GetHappinessPerMonthValue();
        case GameCore::WelfareType::LifeTime:
            return m_Dynamic->GetLifeTimePerMonthValue();
    }
    return 0.0;
}

void WelfareInfoItemBehaviour::UpdateView(bool) {
    const double value = GetValue();
    if (m_ValueLabel && m_Formatter) {
        m_ValueLabel->SetText(m_Formatter->GetDynamic(m_WelfareType, value).value_or(""));
    }
    if (m_Icon && m_SpriteAtlas) {
        m_Icon->SetSprite(m_SpriteAtlas->GetSprite(m_WelfareType, value));
    }
}

}  // namespace ItemsView
