/*
 * Defines the plain records that pets and skins are saved as, in the current shape and in the
 * older one, and converts the older into the current. State::FromOld takes a whole old record,
 * sends its pets through PetState::FromOld and builds the skins itself, so code that loads a save
 * has to deal with State alone afterwards. Each SAVE_RECORD line repeats the fields of its struct,
 * so a new field has to be added in both places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "frame/save/SaveChecks.h"
#include "frame/save/SaveRecord.h"

namespace PetsSystem {

// A pet as saved before "1.9.0": every listed pet was owned for good.
struct OldPetState {
    std::string Name;
    std::optional<std::string> Skin;
    std::int64_t FeedTimeStamp = SaveSystem::EarliestTimeStamp;
};

// The record under "Pets" before "1.9.0".
struct OldState {
    std::vector<OldPetState> CollectedPets;
    std::vector<std::string> CollectedSkins;
    std::optional<std::string> SelectedPet;
    bool IsUnlocked = false;
};

struct PetState {
    std::string Name;
    // The skin the pet wears.
    std::optional<std::string> Skin;
    std::uint32_t Level = 0;
    // Unix seconds of the last feeding; the earliest date-time when never fed.
    std::int64_t FeedTimeStamp = SaveSystem::EarliestTimeStamp;
    bool HasNonConsumableUpgrade = false;
    std::uint32_t AdsWatched = 0;

    // A stamp of zero or below counts as never fed.
    bool HasFeedTime() const { return FeedTimeStamp > 0; }
    // An old pet turns into a level 1 pet with the permanent upgrade and no videos watched. The
    // values are matched to the fields by position, so reordering PetState's fields changes their
    // meaning here.
    static PetState FromOld(const OldPetState& old) {
        return {old.Name, old.Skin, 1, old.FeedTimeStamp, true, 0};
    }
};

// A skin can be listed with IsCollected false: the entry then carries its video progress.
struct SkinState {
    std::string Name;
    bool IsCollected = false;
    bool IsNonConsumable = false;
    std::uint32_t AdsWatched = 0;
};

// The record under "Pets".
struct State {
    std::vector<PetState> Pets;
    std::vector<SkinState> Skins;
    std::optional<std::string> SelectedPet;
    bool IsUnlocked = false;

    static State FromOld(const OldState& old);
};

SAVE_RECORD(OldPetState, Name, Skin, FeedTimeStamp)
SAVE_RECORD(OldState, CollectedPets, CollectedSkins, SelectedPet, IsUnlocked)
SAVE_RECORD(PetState, Name, Skin, Level, FeedTimeStamp, HasNonConsumableUpgrade, AdsWatched)
SAVE_RECORD(SkinState, Name, IsCollected, IsNonConsumable, AdsWatched)
SAVE_RECORD(State, Pets, Skins, SelectedPet, IsUnlocked)

inline State State::FromOld(const OldState& old) {
    State state;
    for (const OldPetState& pet : old.CollectedPets) {
        state.Pets.push_back(PetState::FromOld(pet));
    }
    for (const std::string& skin : old.CollectedSkins) {
        // Old skins were simply owned, so each becomes collected, permanent and without video
        // progress.
        state.Skins.push_back({skin, true, true, 0});
    }
    state.SelectedPet = old.SelectedPet;
    state.IsUnlocked = old.IsUnlocked;
    return state;
}

}  // namespace PetsSystem
