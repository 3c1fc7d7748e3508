/*
 * Raises, restores and resets the state of one pet or one skin. A flag for a permanent grant
 * decides what a partial reset leaves behind.
 */
#include "collections/pets/model/Pet.h"

#include <algorithm>
#include <utility>

#include "values/Assert.h"

namespace PetsSystem {

Pet::Pet(std::string name, FeedTimer timer, std::vector<std::string> skins)
    : m_Skins(std::move(skins)), m_Timer(std::move(timer)), m_Name(std::move(name)) {
    DebugUtils::Assert::IsNotEmpty(m_Name);
}

bool Pet::FeedIfAvailable() {
    if (!m_Timer.IsAvailable()) {
        return false;
    }
    m_Timer.Activate();
    return true;
}

bool Pet::IsSuitableSkin(std::string_view skin) const {
    return std::find(m_Skins.begin(), m_Skins.end(), skin) != m_Skins.end();
}

bool Pet::Upgrade(bool isNonConsumable) {
    if (isNonConsumable) {
        if (m_HasNonConsumableUpgrade) {
            return false;
        }
        m_HasNonConsumableUpgrade = true;
    }
    ++m_Level;
    return true;
}

void Pet::SetLevel(std::uint32_t level, bool hasNonConsumableUpgrade) {
    m_HasNonConsumableUpgrade = hasNonConsumableUpgrade;
    m_Level = level == 0 && hasNonConsumableUpgrade ? 1 : level;
}

void Pet::ResetState(bool clear) {
    if (clear) {
        m_HasNonConsumableUpgrade = false;
    }
    // Needs the flag settled above: a permanent pet at level 3 drops to 1, a consumable one or a
    // full reset to 0.
    m_Level = m_HasNonConsumableUpgrade ? 1 : 0;
    m_SelectedSkin.reset();
    m_AdsWatched = 0;
    m_Timer.Reset();
}

void Skin::ResetState(bool clear) {
    m_IsCollected = !clear && m_IsCollected && m_IsNonConsumable;
    // Must follow the line above, which still needs the old flag; a skin that was not kept loses
    // its permanent mark too.
    m_IsNonConsumable = m_IsCollected;
    m_AdsWatched = 0;
}

}  // namespace PetsSystem
