/*
 * Hands out the given arguments of one construction by exact type and marks them as used, so that
 * a final check can report leftovers.
 */
#include "di/detail/ArgumentCursor.h"

#include <vector>

#include "di/TypeId.h"
#include "di/detail/AnyPtr.h"
#include "di/detail/Argument.h"
#include "di/detail/FrameScope.h"

namespace di {

namespace detail {

// Only a reference to the list is kept, so the list must outlive the cursor and the pointers Take
// returns.
ArgumentCursor::ArgumentCursor(const std::vector<Argument>& given)
    : m_Given(given), m_Used(given.size(), false) {}

const AnyPtr* ArgumentCursor::Take(TypeId type) {
    for (std::size_t i = 0; i < m_Given.size(); ++i) {
        // With two int arguments 3 and 5, the first Take returns 3 and the second skips it and
        // returns 5.
        if (!m_Used[i] && m_Given[i].Type == type) {
            m_Used[i] = true;
            return &m_Given[i].Value;
        }
    }
    return nullptr;
}

void ArgumentCursor::CheckAllUsed() const {
    for (std::size_t i = 0; i < m_Given.size(); ++i) {
        if (!m_Used[i]) {
            throw MakeError(CurrentConsumer(),
                            "argument " + TypeName(m_Given[i].Type) + " fits no parameter");
        }
    }
}

void ThrowMissingArgument(TypeId type) {
    throw MakeError(type, "no argument of this type was given");
}

}  // namespace detail
}  // namespace di
