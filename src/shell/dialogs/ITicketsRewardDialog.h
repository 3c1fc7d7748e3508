#pragma once

#include <cstdint>

namespace GameView {

// The tickets reward dialog as those who grant tickets see it: they open it by name and tell it
// the count, without knowing whose window it is.
class ITicketsRewardDialog {
public:
    virtual ~ITicketsRewardDialog() = default;
    virtual void SetTicketsCount(std::uint32_t ticketsCount) = 0;
};

}  // namespace GameView
