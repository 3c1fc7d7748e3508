#pragma once

#include "core/items/IBalance.h"
#include "values/BigNumber.h"

namespace GameCore {

// The character's coins. It never goes below 0 through its own operations; no operation posts a
// screen update, the caller does.
class Balance final : public IBalance {
public:
    ProjectUtils::BigNumber Value() const override { return m_Value; }
    bool IsEnough(ProjectUtils::BigNumber amount) const override { return m_Value >= amount; }
    void Add(ProjectUtils::BigNumber amount) override;
    void Spend(ProjectUtils::BigNumber amount) override;
    // Only a value of at least 0 is taken.
    void Set(ProjectUtils::BigNumber value);

private:
    ProjectUtils::BigNumber m_Value;
};

}  // namespace GameCore
