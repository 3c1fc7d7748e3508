// A save as the game leaves it sixty years into a life, for the benches that start the game on it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/life/testing/CoreLife.h"
#include "frame/save/TwoFilesJsonDataStorage.h"
#include "platform/testing/FakeClocks.h"

namespace bench {

inline const std::filesystem::path DataFolder = std::filesystem::path(LIFESIM_DATA_DIR);

// Held near the end of a career: the last job, the top of each category, the last course.
inline const std::vector<std::string> LateGameItems{"Job7.9",     "Food11",   "Accommodation10",
                                                    "Marital7",   "Clothes9", "Transport7",
                                                    "Transport8", "Lovers5",  "Education14"};

inline void WriteLateGameSave(const std::filesystem::path& folder) {
    auto clock = std::make_shared<platform::testing::FakeLocalClock>();
    clock->SetLocal({2024, 5, 17, 9, 0, 0});
    GameCore::Testing::CoreLife life(clock, DataFolder);
    life.StartNewLife("Bench", "Woman");
    for (const auto& name : LateGameItems) {
        if (auto item = life.Factory->Create(name)) {
            life.Root->Restore(item);
        }
    }
    SaveSystem::Json save = life.Save();
    save["Revision"] = 1;
    SaveSystem::TwoFilesJsonDataStorage(folder).Save(save);
}

}  // namespace bench
