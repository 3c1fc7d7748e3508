/*
 * Gives the item lessons a day clock, a best job and item libraries that start empty. One Calendar
 * is shared by the game loop and the ticker, and one job library by BestJob and the container, so
 * changes made through the members show up in both places. Bind serves a test that stands alone,
 * while BindLife serves a world such as TutorialWorld that brings its own script services.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/EducationLibrary.h"
#include "core/catalogue/InventoryLibrary.h"
#include "core/catalogue/JobLibrary.h"
#include "core/loop/Calendar.h"
#include "core/loop/GameLoop.h"
#include "core/loop/GameLoopExecutor.h"
#include "core/loop/Ticker.h"
#include "di/Container.h"
#include "frame/UpdateDispatcher.h"
#include "tutorial/testing/ScriptServices.h"

namespace Tutorial::Testing {

// What the item lessons read of the life, over empty catalogues: the day clock, the best job and
// the held items.
struct LessonCore {
    explicit LessonCore(std::shared_ptr<ProjectUtils::UpdateDispatcher> dispatcher) {
        // Made in the body because it needs the dispatcher. The loop and the ticker get the same
        // Calendar, so the ticker reads the days of the loop it drives.
        Ticker = std::make_shared<GameView::Ticker>(
            std::make_shared<GameCore::GameLoopExecutor>(
                std::make_shared<GameCore::GameLoop>(Calendar, nullptr), 1.0),
            Calendar, std::move(dispatcher));
    }

    void Bind(di::Container& container) const {
        Services.Bind(container);
        // A world with its own ScriptServices calls this part alone; calling Bind there would bind
        // the script types twice.
        BindLife(container);
    }
    // Without the script services, for a world that binds its own.
    void BindLife(di::Container& container) const {
        container.Bind<CoreItems::JobLibrary>().FromInstance(Jobs);
        container.Bind<CoreItems::InventoryLibrary>().FromInstance(Inventory);
        container.Bind<CoreItems::EducationLibrary>().FromInstance(Education);
        container.Bind<GameCore::BestJobInfo>().FromInstance(BestJob);
        container.Bind<GameView::Ticker>().FromInstance(Ticker);
    }

    // Its resolver holds a job library of its own, so items set in Jobs below do not reach it.
    ScriptServices Services;
    std::shared_ptr<CoreItems::JobLibrary> Jobs = std::make_shared<CoreItems::JobLibrary>(
        std::vector<CoreItems::JobItemPtr>{}, std::vector<std::string>{});
    std::shared_ptr<CoreItems::InventoryLibrary> Inventory =
        std::make_shared<CoreItems::InventoryLibrary>(std::vector<CoreItems::InventoryItemPtr>{});
    std::shared_ptr<CoreItems::EducationLibrary> Education =
        std::make_shared<CoreItems::EducationLibrary>(std::vector<CoreItems::EducationItemPtr>{});
    // Must stay below Jobs: members are initialised in declaration order, and this one takes the
    // pointer.
    std::shared_ptr<GameCore::BestJobInfo> BestJob = std::make_shared<GameCore::BestJobInfo>(Jobs);
    std::shared_ptr<GameCore::Calendar> Calendar = std::make_shared<GameCore::Calendar>();
    std::shared_ptr<GameView::Ticker> Ticker;
};

}  // namespace Tutorial::Testing
