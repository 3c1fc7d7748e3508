#pragma once

#include "engine/widgets/layout/HorizontalOrVerticalLayoutGroup.h"

namespace engine::widgets {

// Children in a column.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

}  // namespace engine::widgets
