#pragma once

#include <string>

#include "core/guards/IGuard.h"

namespace GameView {

// A guard the screens themselves switch: open while its counter is above 0.
class LocationGuard final : public GameCore::IGuard {
public:
    static constexpr const char* CoinsStore = "CoinsStore";

    LocationGuard(std::string tag, bool available);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override { return m_Counter > 0; }
    // Up by one for true, down by one for false.
    void SetAvailable(bool available) { m_Counter += available ? 1 : -1; }

private:
    std::string m_Tag;
    int m_Counter;
};

}  // namespace GameView
