#pragma once

namespace ItemsViewIntegration {

// Two switches the tutorial flips while it walks the player through an item; never saved.
struct ActivationUserActionSettings {
    // Every tap opens the item's requirements panel.
    bool OpenRequirementsDialogFirst = false;
    // An item that goes ahead is taken at once, even of a category with a cooldown.
    bool CooldownDisabled = false;
};

}  // namespace ItemsViewIntegration
