/*
 * Turns a granted name into a pet level or a skin, then tells the handlers and restarts the pet's
 * feeding. A pet's grant also selects it; a skin's grant puts it on the pet if that is collected.
 * A refused grant stops at the first check, so it selects, tells and feeds nothing.
 */
#include "collections/pets/model/PetsActivator.h"

#include <utility>

#include "values/Assert.h"

namespace PetsSystem {

PetsActivator::PetsActivator(std::shared_ptr<PetsCollection> collection,
                             std::shared_ptr<PetsDispatcher> dispatcher,
                             di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher)
    : m_PetsCollection(std::move(collection)),
      m_PetsDispatcher(std::move(dispatcher)),
      m_UpdateDispatcher(std::move(updateDispatcher)) {
    DebugUtils::Assert::IsNotNull(m_PetsCollection);
    DebugUtils::Assert::IsNotNull(m_PetsDispatcher);
}

void PetsActivator::Activate(std::string_view name, SourceType source) {
    if (const PetPtr pet = m_PetsCollection->GetPet(name)) {
        ActivatePet(*pet, source);
    } else if (const SkinPtr skin = m_PetsCollection->GetSkin(name)) {
        ActivateSkin(*skin, source);
    }
}

void PetsActivator::ActivatePet(Pet& pet, SourceType source) {
    if (!pet.Upgrade(source == SourceType::NonConsumableIAP)) {
        return;
    }
    // Upgrade and selection come before the handlers, so they see the new level and the pet
    // already selected; the feeding restarts after them.
    m_PetsCollection->SelectPet(pet.Name());
    m_PetsDispatcher->OnPetCollected(pet.Name(), pet.Level(), source);
    Feed(pet.Name());
}

void PetsActivator::ActivateSkin(Skin& skin, SourceType source) {
    if (skin.IsCollected()) {
        return;
    }
    skin.Collect(source == SourceType::NonConsumableIAP);
    const PetPtr pet = m_PetsCollection->GetSuitablePet(skin.Name());
    if (!pet) {
        return;
    }
    m_PetsDispatcher->OnSkinCollected(pet->Name(), skin.Name(), source);
    // A pet not collected yet stays undressed.
    if (pet->IsCollected()) {
        pet->SetSkin(skin.Name());
        Feed(pet->Name());
    }
}

void PetsActivator::Feed(std::string_view name) {
    const PetPtr pet = m_PetsCollection->GetPet(name);
    // The update is posted only when the feeding really restarted, so a missing clock or an
    // unknown name posts nothing.
    if (pet && pet->FeedIfAvailable() && m_UpdateDispatcher) {
        m_UpdateDispatcher->Post();
    }
}

}  // namespace PetsSystem
