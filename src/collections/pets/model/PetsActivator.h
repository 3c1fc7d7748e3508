#pragma once

#include <memory>
#include <string_view>

#include "collections/pets/model/PetsCollection.h"
#include "collections/pets/model/PetsDispatcher.h"
#include "collections/pets/model/SourceType.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/UpdateDispatcher.h"

namespace PetsSystem {

// Grants pet levels and skins, and feeds pets.
class PetsActivator {
public:
    using Inject = di::Deps<PetsCollection, PetsDispatcher, di::Optional<ProjectUtils::UpdateDispatcher>>;
    PetsActivator(std::shared_ptr<PetsCollection> collection, std::shared_ptr<PetsDispatcher> dispatcher,
                  di::Optional<ProjectUtils::UpdateDispatcher> updateDispatcher);

    // The pet of that name, else the skin of that name, else nothing.
    void Activate(std::string_view name, SourceType source);
    // Restarts the pet's feeding from now; nothing without the server clock.
    void Feed(std::string_view name);

private:
    void ActivatePet(Pet& pet, SourceType source);
    void ActivateSkin(Skin& skin, SourceType source);

    std::shared_ptr<PetsCollection> m_PetsCollection;
    std::shared_ptr<PetsDispatcher> m_PetsDispatcher;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
};

}  // namespace PetsSystem
