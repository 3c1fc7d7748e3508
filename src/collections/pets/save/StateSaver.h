#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/pets/model/Lock.h"
#include "collections/pets/model/PetsActivator.h"
#include "collections/pets/model/PetsCollection.h"
#include "collections/pets/save/State.h"
#include "di/Deps.h"
#include "frame/save/ISaveHandler.h"
#include "frame/save/VersionInfo.h"

namespace PetsSystem {

// Keeps the pets, their skins and the lock under "Pets", reading the older form of saves from
// before "1.9.0". A new life keeps only what was granted for good and feeds every pet still owned.
class StateSaver final : public SaveSystem::ISaveHandler {
public:
    static constexpr std::string_view SaveKey = "Pets";
    static constexpr std::string_view OldFormatBefore = "1.9.0";

    using Inject = di::Deps<SaveSystem::VersionInfo, PetsCollection, PetsActivator, Lock>;
    StateSaver(std::shared_ptr<const SaveSystem::VersionInfo> versionInfo,
               std::shared_ptr<PetsCollection> collection, std::shared_ptr<PetsActivator> activator,
               std::shared_ptr<Lock> lock);

    State GetState() const;
    // None: the clean state of a load.
    void SetState(const std::optional<State>& state);

    void Save(SaveSystem::IWriteValueContainer& container) override;
    void Load(const SaveSystem::IReadValueContainer& container) override;
    void Restart(const SaveSystem::RestartSettings& settings) override;
    bool CanLoad(const SaveSystem::IReadValueContainer& container) const override;

private:
    // Asked of the save itself: CanLoad runs before the version is loaded.
    bool IsOldFormat(const SaveSystem::IReadValueContainer& container) const;

    std::shared_ptr<const SaveSystem::VersionInfo> m_VersionInfo;
    std::shared_ptr<PetsCollection> m_Collection;
    std::shared_ptr<PetsActivator> m_Activator;
    std::shared_ptr<Lock> m_Lock;
};

}  // namespace PetsSystem
