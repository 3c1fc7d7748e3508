/*
 * Starts the counter at 1 for an open guard and at 0 otherwise.
 */
#include "shell/guards/LocationGuard.h"

#include <utility>

#include "values/Assert.h"

namespace GameView {

LocationGuard::LocationGuard(std::string tag, bool available)
    : m_Tag(std::move(tag)), m_Counter(available ? 1 : 0) {
    DebugUtils::Assert::IsNotEmpty(m_Tag);
}

}  // namespace GameView
