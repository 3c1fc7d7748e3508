/*
 * Turns live game state into the portrait for the screen. Happiness and age go through step tables
 * to become a mood and an age look, the inventory gives the clothes name, and PortraitProvider
 * joins these with the model. No result is cached here: a portrait read asks the sources again, so
 * a change in the game shows at the next read.
 */
#include "ui/character/CharacterViewIntegration.h"

namespace CharacterViewIntegration {

// Returned by value, so the caller owns the table and can move it into CharacterMoodProvider.
MoodTable SettingsReader::GetCharacterMoodByHappinessTable() const {
    MoodTable table;
    for (const auto& [happiness, mood] : DefaultSettings::CharacterMoodByHappiness) {
        table.Add(happiness, mood);
    }
    return table;
}

AgeTable SettingsReader::GetCharacterAgeByYearsTable() const {
    AgeTable table;
    for (const auto& [years, age] : DefaultSettings::CharacterAgeByYears) {
        table.Add(years, age);
    }
    return table;
}

CharacterMoodProvider::CharacterMoodProvider(std::shared_ptr<const GameCore::Welfare> happiness,
                                             MoodTable table)
    : m_Happiness(std::move(happiness)), m_Table(std::move(table)) {}

CharacterView::Mood CharacterMoodProvider::Get() const {
    return m_Table.Get(m_Happiness->Value());
}

CharacterAgeProvider::CharacterAgeProvider(std::shared_ptr<const GameCore::LifeTime> lifeTime, AgeTable table)
    : m_LifeTime(std::move(lifeTime)), m_Table(std::move(table)) {}

CharacterView::Age CharacterAgeProvider::Get() const {
    return m_Table.Get(m_LifeTime->Age());
}

CharacterClothesProvider::CharacterClothesProvider(std::shared_ptr<const GameCore::Inventory> inventory)
    : m_Inventory(std::move(inventory)) {}

std::string CharacterClothesProvider::Get() const {
    GameCore::InventoryItemPtr item = m_Inventory->GetItemInCategory(Category);
    // Holding nothing in the category gives an empty name, for which SpriteAtlas::GetBodySprite
    // uses its default clothes.
    return item ? std::string(item->Name()) : std::string();
}

PortraitProvider::PortraitProvider(std::shared_ptr<const GameView::CharacterState> state,
                                   std::shared_ptr<const CharacterClothesProvider> clothes,
                                   std::shared_ptr<const CharacterAgeProvider> age,
                                   std::shared_ptr<const CharacterMoodProvider> mood)
    : m_State(std::move(state)),
      m_Clothes(std::move(clothes)),
      m_Age(std::move(age)),
      m_Mood(std::move(mood)) {}

CharacterView::Portrait PortraitProvider::GetValue() const {
    return CharacterView::Portrait(m_State->Model, m_Clothes->Get(), m_Age->Get(), m_Mood->Get());
}

CharacterView::Portrait PortraitProviderBehaviour::GetValue() {
    // The default is returned whole, so m_OverrideMood plays no part here.
    if (!m_PortraitProvider) {
        return m_DefaultValue;
    }
    CharacterView::Portrait portrait = m_PortraitProvider->GetValue();
    // Only the mood is pinned: with a Happy default and a live Sad mood the result is Happy, while
    // model, clothes and age stay live.
    if (m_OverrideMood) {
        portrait.Mood = m_DefaultValue.Mood;
    }
    return portrait;
}

}  // namespace CharacterViewIntegration
