#pragma once

#include <cstdint>

#include "ui/alertlevels/IAlertLevel.h"

namespace GameView::Testing {

// The quiet level the test sets: 0 as in a normal life, Silent as in hard mode.
class FakeAlertLevel final : public IAlertLevel {
public:
    std::uint32_t GetMaxSafeLevel(AlertType) const override { return Level; }
    std::uint32_t Level = 0;
};

}  // namespace GameView::Testing
