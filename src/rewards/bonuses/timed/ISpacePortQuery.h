#pragma once

namespace TimedBonusSystem {

// Whether the rocket game's spaceport stands; the rocket game implements it. While nothing is
// bound the spaceport counts as not built.
class ISpacePortQuery {
public:
    virtual ~ISpacePortQuery() = default;
    virtual bool IsSpacePortBuilt() const = 0;
};

}  // namespace TimedBonusSystem
