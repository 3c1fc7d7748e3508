/*
 * Carries the known store version from one run to the next through the shared VersionManager.
 * GetState reads it from there, and SetState returns it through ResetStoreVersion, which yields to
 * a version already known, so a restored record cannot replace one that a load has set.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "ads/gate/VersionManager.h"
#include "di/Deps.h"
#include "di/Required.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace Ads {

struct StoreVersionState {
    std::string Version;
};

SAVE_RECORD(StoreVersionState, Version)

// Keeps a known store version under "StoreVersionInfo"; nothing is written while none is known.
class StoreVersionStateSaver final
    : public SaveSystem::RecordHandler<StoreVersionStateSaver, StoreVersionState> {
public:
    static constexpr std::string_view SaveKey = "StoreVersionInfo";

    using Inject = di::Deps<VersionManager>;
    explicit StoreVersionStateSaver(di::Required<VersionManager> manager) : m_Manager(std::move(manager)) {}

    std::optional<StoreVersionState> GetState() const {
        // This check also makes the dereference below valid.
        if (!m_Manager->HasStoreVersion()) {
            return std::nullopt;
        }
        return StoreVersionState{*m_Manager->StoreVersion()};
    }
    void SetState(const std::optional<StoreVersionState>& state) {
        // With no saved record the manager stays as it is.
        if (state) {
            m_Manager->ResetStoreVersion(state->Version);
        }
    }
    // A restart leaves the manager's store version in place.
    void Restart(const SaveSystem::RestartSettings&) override {}

private:
    std::shared_ptr<VersionManager> m_Manager;
};

}  // namespace Ads
