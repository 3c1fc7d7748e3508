/*
 * Takes an optional bequest by injection and uses it in Start to switch its own object on or off.
 * Init has to come before Start, because an unset bequest counts as none and hides the object.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "frame/objects/Injectable.h"
#include "ui/balances/BequestProviderBehaviour.h"

namespace GameView {

// Shows its object only when there is a bequest to show.
class BequestVisibilityBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<BequestVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BequestProviderBehaviour::IBequest>>;
    void Init(di::Optional<BequestProviderBehaviour::IBequest> bequest) { m_Bequest = std::move(bequest); }

protected:
    void Start() override;

private:
    std::shared_ptr<BequestProviderBehaviour::IBequest> m_Bequest;
};

}  // namespace GameView
