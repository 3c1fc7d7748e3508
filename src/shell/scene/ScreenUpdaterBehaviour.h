#pragma once

#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverUpdaterBehaviour.h"

namespace GameView {

// Refreshes the update component on its own object.
class ScreenUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterBehaviour,
                                     public ProjectUtils::Injectable<ScreenUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

}  // namespace GameView
