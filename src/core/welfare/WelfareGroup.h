/*
 * Creates and owns the pair of values, handing out shared pointers so that others work on the same
 * objects. Both stand at 0 until set.
 */
#pragma once

#include <memory>

#include "core/welfare/Welfare.h"

namespace GameCore {

// The character's health and happiness.
class WelfareGroup {
public:
    const std::shared_ptr<Welfare>& Health() const { return m_Health; }
    const std::shared_ptr<Welfare>& Happiness() const { return m_Happiness; }

private:
    std::shared_ptr<Welfare> m_Health = std::make_shared<Welfare>();
    std::shared_ptr<Welfare> m_Happiness = std::make_shared<Welfare>();
};

}  // namespace GameCore
