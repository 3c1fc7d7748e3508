#pragma once

#include "engine/widgets/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine::widgets {

// Children in a row.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

}  // namespace engine::widgets
