#pragma once

#include <string_view>

namespace Meta {

// Collecting a job's stars; bound by the meta game.
class IItemsStarUserAction {
public:
    virtual ~IItemsStarUserAction() = default;
    // Grants the job's stars once and posts an update.
    virtual void Activate(std::string_view itemName) = 0;
};

}  // namespace Meta
