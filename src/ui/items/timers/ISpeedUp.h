#pragma once

namespace TimerView {

// A speed-up a cell offers.
class ISpeedUp {
public:
    virtual ~ISpeedUp() = default;
    virtual bool IsAvailable() const = 0;
    virtual void Activate() = 0;
};

}  // namespace TimerView
