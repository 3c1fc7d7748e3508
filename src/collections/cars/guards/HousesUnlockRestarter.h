#pragma once

#include <memory>

#include "collections/cars/guards/CollectionGuard.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"

namespace GameCollection {

// The houses' open flag follows a new life as the cars do: only a hard-mode life that does not
// follow a bankruptcy keeps it. It stores nothing: a load starts it closed and the houses' unlocker
// opens it again from the loaded cars.
class HousesUnlockRestarter final : public SaveSystem::ISaveHandler {
public:
    using Inject = di::Deps<CollectionGuard>;
    explicit HousesUnlockRestarter(std::shared_ptr<CollectionGuard> guard);

    void Save(SaveSystem::IWriteValueContainer&) override {}
    void Load(const SaveSystem::IReadValueContainer&) override { m_Guard->Reset(false); }
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CollectionGuard> m_Guard;
};

}  // namespace GameCollection
