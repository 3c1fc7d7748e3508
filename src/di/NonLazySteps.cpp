/*
 * Walks a fixed list of bindings, creating one object per step and reporting progress.
 */
#include "di/NonLazySteps.h"

#include <memory>
#include <utility>
#include <vector>

#include "di/Container.h"
#include "di/detail/Binding.h"

namespace di {

NonLazySteps::NonLazySteps(Container& container, std::vector<std::shared_ptr<detail::Binding>> bindings)
    : m_Container(&container), m_Bindings(std::move(bindings)) {}

bool NonLazySteps::Step() {
    if (Done()) {
        return false;
    }
    m_Container->CreateNonLazy(*m_Bindings[m_Next]);
    // Advances only after success, so a throw leaves the count and the next step retries the same
    // binding.
    ++m_Next;
    return true;
}

float NonLazySteps::Fraction() const {
    if (m_Bindings.empty()) {
        return 1.0f;
    }
    return static_cast<float>(m_Next) / static_cast<float>(m_Bindings.size());
}

}  // namespace di
