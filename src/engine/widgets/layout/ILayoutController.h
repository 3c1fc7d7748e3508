#pragma once

namespace engine::widgets {

class LayoutRebuilder;

// A component that places parts of its own by measured text. The layout pass runs it after its
// object's fitter and group, before the object's children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(LayoutRebuilder& rebuilder) = 0;
};

}  // namespace engine::widgets
