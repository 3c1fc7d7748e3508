#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "util/time/IServerTime.h"
#include "util/views/IUpdateComponent.h"

namespace ProjectUtils {

// Shows its target exactly while server time's availability equals the flag; without a clock the
// target is hidden. Refreshed by the view updater of its object.
class ServerTimeVisibilityBehaviour final : public engine::Behaviour,
                                            public IUpdateComponent,
                                            public Injectable<ServerTimeVisibilityBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IServerTime>>;
    void Init(di::Optional<IServerTime> serverTime) { m_ServerTime = std::move(serverTime); }

    void UpdateView(bool animated) override;

    engine::GameObject* m_Target = nullptr;
    bool m_VisibleWhenAvailable = true;

private:
    std::shared_ptr<IServerTime> m_ServerTime;
};

}  // namespace ProjectUtils
