#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "collections/pets/model/Pet.h"

namespace PetsSystem {

using PetPtr = std::shared_ptr<Pet>;
using SkinPtr = std::shared_ptr<Skin>;

// The pets in their fixed order and their skins, pet by pet, and the pet the screens show.
class PetsCollection {
public:
    explicit PetsCollection(std::vector<PetPtr> pets);

    // Null when absent.
    PetPtr GetPet(std::string_view name) const;
    SkinPtr GetSkin(std::string_view name) const;
    const std::vector<PetPtr>& GetAllPets() const { return m_Pets; }
    const std::vector<SkinPtr>& GetAllSkins() const { return m_Skins; }
    std::vector<PetPtr> GetAllCollectedPets() const;
    std::vector<SkinPtr> GetAllCollectedSkins() const;
    bool IsPetCollected(std::string_view name) const;
    bool IsSkinCollected(std::string_view name) const;
    bool HasCollectedPets() const;
    bool HasCollectedSkins() const;
    bool HasCollectedItems() const { return HasCollectedPets() || HasCollectedSkins(); }

    // Any pet of the collection, collected or not; another name changes nothing.
    void SelectPet(std::string_view name);
    const std::optional<std::string>& GetSelectedPetName() const { return m_SelectedPet; }
    PetPtr GetSelectedPet() const;
    // The first pet that can wear the skin, or null.
    PetPtr GetSuitablePet(std::string_view skin) const;

    // clear: a load's clean state; otherwise a new life's, which keeps what was granted for good.
    void Reset(bool clear);

private:
    std::vector<PetPtr> m_Pets;
    std::vector<SkinPtr> m_Skins;
    std::optional<std::string> m_SelectedPet;
};

}  // namespace PetsSystem
