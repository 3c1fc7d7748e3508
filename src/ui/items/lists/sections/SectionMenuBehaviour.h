#pragma once

#include "di/Deps.h"
#include "di/Optional.h"
#include "frame/objects/Injectable.h"
#include "util/buttons/ToggleGroupBehaviour.h"

namespace ItemsListView {

// The section menu of a list screen: a tab group that asks the screens' tab controller which tab
// to open on.
class SectionMenuBehaviour final : public ProjectUtils::ToggleGroupBehaviour,
                                   public ProjectUtils::Injectable<SectionMenuBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ProjectUtils::ToggleGroupBehaviour::IController>>;
    void Init(di::Optional<ProjectUtils::ToggleGroupBehaviour::IController> controller) {
        ToggleGroupBehaviour::Init(std::move(controller));
    }
};

}  // namespace ItemsListView
