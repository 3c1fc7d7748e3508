#pragma once

namespace NewGame {

// Whether the on-screen keyboard is up. Nothing is bound on the desktop, which has none.
class IScreenKeyboard {
public:
    virtual ~IScreenKeyboard() = default;
    virtual bool IsVisible() const = 0;
};

}  // namespace NewGame
