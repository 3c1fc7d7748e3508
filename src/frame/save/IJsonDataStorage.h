#pragma once

#include <filesystem>
#include <vector>

#include "frame/save/SaveJson.h"

namespace SaveSystem {

// Where the save object lives. Decorators wrap it to stamp members into every object before
// it is stored.
class IJsonDataStorage {
public:
    virtual ~IJsonDataStorage() = default;

    // The save files that exist at the moment of the call.
    virtual std::vector<std::filesystem::path> GetSaveFilesPaths() const = 0;
    // The stored object; an empty object when there is none. Main thread.
    virtual Json Load() = 0;
    // Stores the object. Runs on the save thread, one call at a time.
    virtual void Save(Json state) = 0;
};

}  // namespace SaveSystem
