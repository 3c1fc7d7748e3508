#pragma once

#include "core/payments/IBusinessManager.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"

namespace PaymentsView {

// The business row shows only once the businesses feature is in the game: until it binds its
// manager there is no business to earn from, and a row of 0 would only puzzle the player.
class PaymentsBusinessRowBehaviour final : public engine::Behaviour,
                                           public ProjectUtils::Injectable<PaymentsBusinessRowBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PaymentsSystem::IBusinessManager>>;
    void Init(di::Optional<PaymentsSystem::IBusinessManager> businesses) {
        GetGameObject().SetActive(businesses != nullptr);
    }
};

}  // namespace PaymentsView
