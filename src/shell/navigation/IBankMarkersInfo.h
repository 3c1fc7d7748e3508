#pragma once

namespace GameView {

// Implemented by the bank: what its "Bank" marker asks. Without the bank the marker stays off.
class IBankMarkersInfo {
public:
    virtual ~IBankMarkersInfo() = default;
    virtual bool HasFinishedDeposits() const = 0;
};

}  // namespace GameView
