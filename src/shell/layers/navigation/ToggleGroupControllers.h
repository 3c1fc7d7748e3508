#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/catalogue/JobItem.h"
#include "core/catalogue/JobLibrary.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsCategory.h"
#include "core/queries/NextJobDetector.h"
#include "core/requirements/ICarsCollection.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "util/buttons/ToggleGroupBehaviour.h"

namespace GameView {

using IToggleGroupController = ProjectUtils::ToggleGroupBehaviour::IController;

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

// The tab the partner layer opens on: partners (0) while the next job asks a higher partner
// level than held, else lovers (1) while it asks a higher lover level; otherwise the chained
// controller's answer.
class MaritalToggleGroupController final : public IToggleGroupController {
public:
    static constexpr std::string_view Tag = ItemsDefinition::ItemsCategory::Marital;

    MaritalToggleGroupController(std::shared_ptr<const GameCore::NextJobDetector> nextJobDetector,
                                 std::shared_ptr<const GameCore::Inventory> inventory,
                                 std::shared_ptr<IToggleGroupController> chainedController);

    int GetActiveToggleIndex(const std::string& tag) override;

private:
    std::shared_ptr<const GameCore::NextJobDetector> m_NextJobDetector;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    std::shared_ptr<IToggleGroupController> m_ChainedController;
};

// Binds the one tab-group controller the screens ask: the job controller chained to the marital
// one (position 99 of the root list). The cars collection is taken when bound; without it no job
// waits for a car.
class ToggleGroupInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace GameView
