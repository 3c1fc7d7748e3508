/*
 * Interface with two callbacks, for a building's start and its finish.
 */
#pragma once

namespace SpacePortDialog {

class ISpacePortHandler {
public:
    virtual ~ISpacePortHandler() = default;
    virtual void OnStartBuilding() = 0;
    virtual void OnFinishBuilding() = 0;
};

}  // namespace SpacePortDialog
