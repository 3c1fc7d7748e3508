/*
 * Gives one quiet limit, 0 or Silent, for all warning kinds alike.
 */
#include "ui/alertlevels/AlertLevel.h"

namespace GameView {

std::uint32_t AlertLevel::GetMaxSafeLevel(AlertType) const {
    return WillShowAlerts() ? 0u : Silent;
}

}  // namespace GameView
