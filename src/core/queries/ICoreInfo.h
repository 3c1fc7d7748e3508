#pragma once

namespace GameCore {

class ICoreInfo {
public:
    virtual ~ICoreInfo() = default;
    // The final job was reached in this life.
    virtual bool IsGameCompleted() const = 0;
};

}  // namespace GameCore
