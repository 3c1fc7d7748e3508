/*
 * Ties each dialog's name, by which SpacePortTask opens it, to the prefab path under which
 * SpacePortDialogTemplates registers its layout.
 */
#pragma once

#include "frame/objects/DialogTemplate.h"

namespace SpacePortDialog {

struct SpacePortDialogNames {
    static constexpr ProjectUtils::DialogTemplate Preview{"SpacePortPreview",
                                                          "Prefabs/SpacePortDialogPanel1"};
    static constexpr ProjectUtils::DialogTemplate Build{"SpacePortBuild", "Prefabs/SpacePortDialogPanel2"};
    static constexpr ProjectUtils::DialogTemplate Building{"SpacePortBuilding",
                                                           "Prefabs/SpacePortDialogPanel3"};
};

}  // namespace SpacePortDialog
