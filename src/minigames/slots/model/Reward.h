#pragma once

#include <cstdint>
#include <memory>

#include "values/BigNumber.h"

// The records of what one spin pays, made per spin and shared by whoever holds them: the spin
// controller, the doubled-win offer, the handlers. They are the slot machine's own, apart from the
// game's reward kinds.
namespace SlotsView {

class Reward {
public:
    virtual ~Reward() = default;
};

using RewardPtr = std::shared_ptr<const Reward>;

class CoinsReward : public Reward {
public:
    explicit CoinsReward(ProjectUtils::BigNumber value) : m_Value(value) {}
    ProjectUtils::BigNumber Value() const { return m_Value; }

private:
    ProjectUtils::BigNumber m_Value;
};

// The bet times the combination's multiplier, exactly.
class StandardCoinsReward final : public CoinsReward {
public:
    StandardCoinsReward(ProjectUtils::BigNumber bet, std::uint32_t multiplier)
        : CoinsReward(bet * static_cast<double>(multiplier)), m_Multiplier(multiplier) {}
    std::uint32_t Multiplier() const { return m_Multiplier; }

private:
    std::uint32_t m_Multiplier;
};

// Twice a coins reward, which it keeps.
class X2CoinsReward final : public CoinsReward {
public:
    explicit X2CoinsReward(std::shared_ptr<const CoinsReward> baseReward)
        : CoinsReward(baseReward->Value() * 2.0), m_BaseReward(std::move(baseReward)) {}
    const std::shared_ptr<const CoinsReward>& BaseReward() const { return m_BaseReward; }

private:
    std::shared_ptr<const CoinsReward> m_BaseReward;
};

// The big-win pot that was won.
class BigWinReward final : public CoinsReward {
public:
    using CoinsReward::CoinsReward;
};

class StarsReward final : public Reward {
public:
    explicit StarsReward(std::uint32_t count) : m_Count(count) {}
    std::uint32_t Count() const { return m_Count; }

private:
    std::uint32_t m_Count;
};

class TicketsReward final : public Reward {
public:
    explicit TicketsReward(std::uint32_t count) : m_Count(count) {}
    std::uint32_t Count() const { return m_Count; }

private:
    std::uint32_t m_Count;
};

}  // namespace SlotsView
