#pragma once

namespace GameView {

// A full-screen waiting overlay raised by whoever waits for something slow; requests are counted.
class ILoadIndicator {
public:
    virtual ~ILoadIndicator() = default;
    // invisible: block input but show nothing.
    virtual void Show(bool invisible) = 0;
    virtual void Hide() = 0;
};

}  // namespace GameView
