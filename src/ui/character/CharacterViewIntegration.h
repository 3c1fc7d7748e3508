/*
 * Declares the chain from game state to a character portrait. SettingsReader builds the step
 * tables, the mood and age providers each pair one table with one live source, and
 * PortraitProvider combines their answers with the clothes and the model.
 * PortraitProviderBehaviour is the screen's end of the chain and works with or without a provider,
 * which it receives through Init.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "core/CharacterState.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/welfare/LifeTime.h"
#include "core/welfare/Welfare.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "ui/character/Portrait.h"
#include "util/views/ValueProviderBehaviour.h"
#include "values/RangeDictionary.h"

namespace CharacterViewIntegration {

using MoodTable = ProjectUtils::RangeDictionary<double, CharacterView::Mood>;
using AgeTable = ProjectUtils::RangeDictionary<std::uint32_t, CharacterView::Age>;

// The fixed steps of the picture: happiness 0..100 to a mood, age in years to an age look.
struct DefaultSettings {
    // Keys ascend from 0, the low end of the scale, so each one reads as the start of its step:
    // 50.0 opens Neutral and 80.0 opens Happy.
    static constexpr std::pair<double, CharacterView::Mood> CharacterMoodByHappiness[] = {
        {0.0, CharacterView::Mood::Sad},
        {50.0, CharacterView::Mood::Neutral},
        {80.0, CharacterView::Mood::Happy}};
    // Keys are whole years: 30 is the last year before the Mature step and 51 opens Old.
    static constexpr std::pair<std::uint32_t, CharacterView::Age> CharacterAgeByYears[] = {
        {0, CharacterView::Age::Young}, {31, CharacterView::Age::Mature}, {51, CharacterView::Age::Old}};
};

class SettingsReader {
public:
    MoodTable GetCharacterMoodByHappinessTable() const;
    AgeTable GetCharacterAgeByYearsTable() const;
};

// Declares no Inject list, unlike the clothes provider, so whoever constructs it has to pass the
// table along with the happiness source.
class CharacterMoodProvider {
public:
    CharacterMoodProvider(std::shared_ptr<const GameCore::Welfare> happiness, MoodTable table);
    CharacterView::Mood Get() const;

private:
    std::shared_ptr<const GameCore::Welfare> m_Happiness;
    // Set once in the constructor; Get only reads it.
    MoodTable m_Table;
};

class CharacterAgeProvider {
public:
    CharacterAgeProvider(std::shared_ptr<const GameCore::LifeTime> lifeTime, AgeTable table);
    CharacterView::Age Get() const;

private:
    std::shared_ptr<const GameCore::LifeTime> m_LifeTime;
    AgeTable m_Table;
};

// The first held clothes item, or empty.
class CharacterClothesProvider {
public:
    // The inventory category that Get asks for.
    static constexpr std::string_view Category = ItemsDefinition::ItemsCategory::Clothes;

    using Inject = di::Deps<GameCore::Inventory>;
    explicit CharacterClothesProvider(std::shared_ptr<const GameCore::Inventory> inventory);
    std::string Get() const;

private:
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
};

// Holds shared ownership of its four sources and dereferences them without a null check, so all of
// them must be set.
class PortraitProvider {
public:
    using Inject = di::Deps<GameView::CharacterState, CharacterClothesProvider, CharacterAgeProvider,
                            CharacterMoodProvider>;
    PortraitProvider(std::shared_ptr<const GameView::CharacterState> state,
                     std::shared_ptr<const CharacterClothesProvider> clothes,
                     std::shared_ptr<const CharacterAgeProvider> age,
                     std::shared_ptr<const CharacterMoodProvider> mood);

    CharacterView::Portrait GetValue() const;

private:
    std::shared_ptr<const GameView::CharacterState> m_State;
    std::shared_ptr<const CharacterClothesProvider> m_Clothes;
    std::shared_ptr<const CharacterAgeProvider> m_Age;
    std::shared_ptr<const CharacterMoodProvider> m_Mood;
};

// The character's portrait for the screen; the default one without a provider.
class PortraitProviderBehaviour final : public ProjectUtils::ValueProviderBehaviour<CharacterView::Portrait>,
                                        public ProjectUtils::Injectable<PortraitProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PortraitProvider>, di::Optional<ProjectUtils::IUpdateDispatcher>>;
    // Unsubscribes here, while m_Dispatcher and the Dispatcher() override still exist; by the time
    // the base destructor runs, both are gone.
    ~PortraitProviderBehaviour() override { Unsubscribe(); }
    // Either dependency may be absent. Without a provider GetValue falls back to m_DefaultValue.
    void Init(di::Optional<PortraitProvider> provider,
              di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher) {
        m_PortraitProvider = std::move(provider);
        m_Dispatcher = std::move(dispatcher);
    }

    // Serves two purposes: the whole answer when there is no provider, and the source of the mood
    // when m_OverrideMood is set.
    CharacterView::Portrait m_DefaultValue;
    // Has an effect only when a provider is present.
    bool m_OverrideMood = false;

    CharacterView::Portrait GetValue() override;

protected:
    // Null until Init has stored a dispatcher, so a caller must allow for that. The pointer is
    // borrowed; m_Dispatcher keeps the ownership.
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<PortraitProvider> m_PortraitProvider;
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
};

}  // namespace CharacterViewIntegration
