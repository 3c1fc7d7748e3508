#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/cars/guards/CollectionGuard.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"

namespace GameCollection {

// The record under "CollectionsState".
struct CollectionProgressState {
    bool HousesCollectionUnlocked = false;
};

SAVE_RECORD(CollectionProgressState, HousesCollectionUnlocked)

// Keeps whether the houses are open. Only a hard-mode new life that does not follow a bankruptcy
// keeps them open, as it keeps the cars.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, CollectionProgressState> {
public:
    static constexpr std::string_view SaveKey = "CollectionsState";

    using Inject = di::Deps<CollectionGuard>;
    explicit SaveHandler(std::shared_ptr<CollectionGuard> guard);

    CollectionProgressState GetState() const {
        return {m_Guard->IsSimpleCollectionUnlocked(SimpleItemCategory::House)};
    }
    void SetState(const std::optional<CollectionProgressState>& state) {
        m_Guard->Reset(state.value_or(CollectionProgressState()).HousesCollectionUnlocked);
    }
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CollectionGuard> m_Guard;
};

}  // namespace GameCollection
