/*
 * Holds the pets in the order given and derives the skin list from them, then answers lookups by
 * exact name with a linear search. The selection is kept as a name and resolved on each request.
 * Resets change the pets and skins in place, so pointers handed out earlier still refer to the
 * same objects.
 */
#include "collections/pets/model/PetsCollection.h"

#include <algorithm>
#include <utility>

namespace PetsSystem {

PetsCollection::PetsCollection(std::vector<PetPtr> pets) : m_Pets(std::move(pets)) {
    // Pets must not be null, here or in the searches below, which dereference them unchecked.
    for (const PetPtr& pet : m_Pets) {
        for (const std::string& skin : pet->GetSuitableSkins()) {
            // A skin that two pets list gets one shared entry, at the place where it is first met.
            if (!GetSkin(skin)) {
                m_Skins.push_back(std::make_shared<Skin>(skin));
            }
        }
    }
}

PetPtr PetsCollection::GetPet(std::string_view name) const {
    const auto found =
        std::find_if(m_Pets.begin(), m_Pets.end(), [&](const PetPtr& pet) { return pet->Name() == name; });
    return found == m_Pets.end() ? nullptr : *found;
}

SkinPtr PetsCollection::GetSkin(std::string_view name) const {
    const auto found = std::find_if(m_Skins.begin(), m_Skins.end(),
                                    [&](const SkinPtr& skin) { return skin->Name() == name; });
    return found == m_Skins.end() ? nullptr : *found;
}

std::vector<PetPtr> PetsCollection::GetAllCollectedPets() const {
    std::vector<PetPtr> pets;
    std::copy_if(m_Pets.begin(), m_Pets.end(), std::back_inserter(pets),
                 [](const PetPtr& pet) { return pet->IsCollected(); });
    return pets;
}

std::vector<SkinPtr> PetsCollection::GetAllCollectedSkins() const {
    std::vector<SkinPtr> skins;
    std::copy_if(m_Skins.begin(), m_Skins.end(), std::back_inserter(skins),
                 [](const SkinPtr& skin) { return skin->IsCollected(); });
    return skins;
}

bool PetsCollection::IsPetCollected(std::string_view name) const {
    const PetPtr pet = GetPet(name);
    // An unknown name counts as not collected.
    return pet && pet->IsCollected();
}

bool PetsCollection::IsSkinCollected(std::string_view name) const {
    const SkinPtr skin = GetSkin(name);
    return skin && skin->IsCollected();
}

bool PetsCollection::HasCollectedPets() const {
    return std::any_of(m_Pets.begin(), m_Pets.end(), [](const PetPtr& pet) { return pet->IsCollected(); });
}

bool PetsCollection::HasCollectedSkins() const {
    return std::any_of(m_Skins.begin(), m_Skins.end(),
                       [](const SkinPtr& skin) { return skin->IsCollected(); });
}

void PetsCollection::SelectPet(std::string_view name) {
    if (GetPet(name)) {
        // Copied, because the view may point at text that does not outlive the call.
        m_SelectedPet = std::string(name);
    }
}

PetPtr PetsCollection::GetSelectedPet() const {
    return m_SelectedPet ? GetPet(*m_SelectedPet) : nullptr;
}

PetPtr PetsCollection::GetSuitablePet(std::string_view skin) const {
    // Pets sharing a skin resolve to the earlier one in the list, whether or not it is collected.
    const auto found = std::find_if(m_Pets.begin(), m_Pets.end(),
                                    [&](const PetPtr& pet) { return pet->IsSuitableSkin(skin); });
    return found == m_Pets.end() ? nullptr : *found;
}

void PetsCollection::Reset(bool clear) {
    for (const PetPtr& pet : m_Pets) {
        pet->ResetState(clear);
    }
    for (const SkinPtr& skin : m_Skins) {
        skin->ResetState(clear);
    }
    // Dropped on either kind of reset, even if the selected pet keeps its permanent level.
    m_SelectedPet.reset();
}

}  // namespace PetsSystem
