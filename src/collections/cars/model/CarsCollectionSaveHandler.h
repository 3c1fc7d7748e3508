#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "collections/cars/model/CarsCollection.h"
#include "collections/cars/model/CarsCollectionState.h"
#include "di/Deps.h"
#include "frame/save/RecordHandler.h"

namespace GameCollection {

// Keeps the cars' statuses under "CarsCollection". Only a hard-mode new life that does not
// follow a bankruptcy keeps them.
class CarsCollectionSaveHandler final
    : public SaveSystem::RecordHandler<CarsCollectionSaveHandler, CarsCollectionState> {
public:
    static constexpr std::string_view SaveKey = "CarsCollection";

    using Inject = di::Deps<CarsCollection>;
    explicit CarsCollectionSaveHandler(std::shared_ptr<CarsCollection> collection);

    CarsCollectionState GetState() const { return CarsCollectionState(*m_Collection); }
    void SetState(const std::optional<CarsCollectionState>& state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<CarsCollection> m_Collection;
};

}  // namespace GameCollection
