#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collections/pets/model/FeedTimer.h"

namespace PetsSystem {

// One pet: its level (0 until collected), the skin it wears, its feeding and the videos counted
// towards its next level.
class Pet {
public:
    Pet(std::string name, FeedTimer timer, std::vector<std::string> skins);

    const std::string& Name() const { return m_Name; }
    std::uint32_t Level() const { return m_Level; }
    bool IsCollected() const { return m_Level > 0; }
    bool HasNonConsumableUpgrade() const { return m_HasNonConsumableUpgrade; }
    const std::optional<std::string>& SelectedSkin() const { return m_SelectedSkin; }
    std::uint32_t AdsWatched() const { return m_AdsWatched; }
    void SetAdsWatched(std::uint32_t count) { m_AdsWatched = count; }

    FeedTimer& Timer() { return m_Timer; }
    const FeedTimer& Timer() const { return m_Timer; }
    platform::TimeSpan FedDuration() const { return m_Timer.Duration(); }
    bool IsFed() const { return m_Timer.IsActive(); }
    platform::TimeSpan GetTimeSinceFeeding() const { return m_Timer.GetTimeSinceActivation(); }
    platform::TimeSpan GetFedRemainTime() const { return m_Timer.GetActivationRemainTime(); }
    // Restarts the feeding from now; false without the server clock.
    bool FeedIfAvailable();

    bool IsSuitableSkin(std::string_view skin) const;
    const std::vector<std::string>& GetSuitableSkins() const { return m_Skins; }
    // Any text or none, unchecked: the screens dress and undress through it.
    void SetSkin(std::optional<std::string> skin) { m_SelectedSkin = std::move(skin); }

    // False, changing nothing, for a second permanent grant; otherwise one level more.
    bool Upgrade(bool isNonConsumable);
    // A level of 0 with the permanent flag counts as 1.
    void SetLevel(std::uint32_t level, bool hasNonConsumableUpgrade);
    // clear: everything goes; otherwise only the permanent level stays.
    void ResetState(bool clear);

private:
    std::vector<std::string> m_Skins;
    FeedTimer m_Timer;
    bool m_HasNonConsumableUpgrade = false;
    std::string m_Name;
    std::uint32_t m_Level = 0;
    std::optional<std::string> m_SelectedSkin;
    std::uint32_t m_AdsWatched = 0;
};

// A pet's skin, collected at most once.
class Skin {
public:
    explicit Skin(std::string name) : m_Name(std::move(name)) {}

    const std::string& Name() const { return m_Name; }
    bool IsCollected() const { return m_IsCollected; }
    bool IsNonConsumable() const { return m_IsNonConsumable; }
    std::uint32_t AdsWatched() const { return m_AdsWatched; }
    void SetAdsWatched(std::uint32_t count) { m_AdsWatched = count; }

    void Collect(bool isNonConsumable) {
        m_IsCollected = true;
        m_IsNonConsumable = isNonConsumable;
    }
    void SetState(bool isCollected, bool isNonConsumable) {
        m_IsCollected = isCollected;
        m_IsNonConsumable = isNonConsumable;
    }
    // clear: everything goes; otherwise a permanent skin stays collected.
    void ResetState(bool clear);

private:
    std::string m_Name;
    bool m_IsCollected = false;
    bool m_IsNonConsumable = false;
    std::uint32_t m_AdsWatched = 0;
};

}  // namespace PetsSystem
