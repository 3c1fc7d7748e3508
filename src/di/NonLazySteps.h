#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "di/detail/Binding.h"

namespace di {

class Container;

// Creates a container's non-lazy bindings one per Step, in binding order, so start-up can spread
// them over frames: `while (steps.Step()) { bar = steps.Fraction(); }`. The container must
// outlive it.
class NonLazySteps {
public:
    // Creates the next binding's object; false once every binding is created.
    bool Step();
    // Created / total: (i + 1) / n after the i-th step, exactly 1 at the end; 1 when there is
    // nothing to create.
    float Fraction() const;
    bool Done() const { return m_Next >= m_Bindings.size(); }
    std::size_t Count() const { return m_Bindings.size(); }

private:
    friend class Container;
    NonLazySteps(Container& container, std::vector<std::shared_ptr<detail::Binding>> bindings);

    Container* m_Container;
    std::vector<std::shared_ptr<detail::Binding>> m_Bindings;
    std::size_t m_Next = 0;
};

}  // namespace di
