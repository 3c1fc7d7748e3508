#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/ICarsCollection.h"
#include "shell/navigation/IToggleGroupController.h"

namespace GameView {

// The tab the job layer opens on: the level of the next job, or of the job before it while the
// next one waits for a car not yet collected; the last level once the final job is held. Other
// tags go to the chained controller.
class JobToggleGroupController final : public IToggleGroupController {
public:
    static constexpr std::string_view Tag = ItemsDefinition::ItemsCategory::Job;

    JobToggleGroupController(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                             std::shared_ptr<const CoreItems::JobLibrary> jobLibrary,
                             std::shared_ptr<const GameCollection::ICarsCollection> cars,
                             std::shared_ptr<IToggleGroupController> chainedController);

    int GetActiveToggleIndex(const std::string& tag) override;
    int GetFocusedSection() const;

private:
    bool NeedsCarNotCollected(const CoreItems::JobItem& job) const;

    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const CoreItems::JobLibrary> m_JobLibrary;
    std::shared_ptr<const GameCollection::ICarsCollection> m_Cars;
    std::shared_ptr<IToggleGroupController> m_ChainedController;
};

}  // namespace GameView
