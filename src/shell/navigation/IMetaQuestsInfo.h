#pragma once

namespace GameView {

// Implemented by the rocket meta game: whether every quest of the rocket is done. Without the meta
// game it is never done.
class IMetaQuestsInfo {
public:
    virtual ~IMetaQuestsInfo() = default;
    virtual bool IsCompleted() const = 0;
};

}  // namespace GameView
