#pragma once

#include <cstdint>
#include <string_view>

// What the job cells need of the stars of the rocket meta game. The meta game binds these when it
// lands; until then job cells show no stars and no star button.
namespace Meta {

enum class ItemStarState : std::int32_t { Idle = 0, Available = 1, Activated = 2 };

class IStarsItemsInfo {
public:
    virtual ~IStarsItemsInfo() = default;
    // The job's stars, multiplied in a hard-mode life; 0 for a job without stars.
    virtual std::uint32_t GetStarsCount(std::string_view itemName) const = 0;
};

class IStarsStateInfo {
public:
    virtual ~IStarsStateInfo() = default;
    virtual ItemStarState GetState(std::string_view itemName) const = 0;
};

class IItemsStarUserAction {
public:
    virtual ~IItemsStarUserAction() = default;
    // Grants the job's stars once and posts an update.
    virtual void Activate(std::string_view itemName) = 0;
};

}  // namespace Meta
