#pragma once

namespace GameView {

// Whether a move into or out of a collection's scene is under way; the collections bind it.
// While nothing is bound nothing is ever moving.
class ITransferState {
public:
    virtual ~ITransferState() = default;
    virtual bool IsTransferring() const = 0;
};

}  // namespace GameView
