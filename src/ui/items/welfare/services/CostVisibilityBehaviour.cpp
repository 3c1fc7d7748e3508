/*
 * Switches its own game object by comparing the amount with 0; any other amount, a negative one
 * included, shows it.
 */
#include "ui/items/welfare/services/CostVisibilityBehaviour.h"

namespace ItemsView {

void CostVisibilityBehaviour::SetCost(const ProjectUtils::BigNumber& amount) {
    GetGameObject().SetActive(amount != ProjectUtils::BigNumber::Zero);
}

}  // namespace ItemsView
