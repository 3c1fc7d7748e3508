#pragma once

#include "di/Deps.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "util/views/ObserverUpdaterAllBehaviour.h"

namespace ItemsView {

// Refreshes every update component of a cell on each update post.
class CellUpdaterBehaviour final : public ProjectUtils::ObserverUpdaterAllBehaviour,
                                   public ProjectUtils::Injectable<CellUpdaterBehaviour> {
public:
    using Inject = di::Deps<ProjectUtils::IUpdateDispatcher>;
};

}  // namespace ItemsView
