/*
 * Keeps one item and turns an activation into a confirmation panel for it, leaving the quitting
 * itself to that panel. Both services are optional: without the dialog manager an activation does
 * nothing, and without the localization the caption is empty.
 */
#pragma once

#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "util/localization/Localization.h"

namespace ItemsView {

// The quit button of a held job or course: opens the confirmation panel for its item.
class CoreItemQuitButtonBehaviour final : public engine::Behaviour,
                                          public IItemComponent,
                                          public ProjectUtils::Injectable<CoreItemQuitButtonBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<GameView::DialogManager>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameView::DialogManager> dialogManager,
              di::Optional<LocalizationUtils::Localization> localization);

    // Has to be set before SetItem, which fills it once; while null the caption is skipped.
    engine::widgets::Text* m_Label = nullptr;

    void SetItem(ItemPtr item) override;
    void Activate();

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    // Null until SetItem, and Activate returns early while it is.
    ItemPtr m_Item;
};

}  // namespace ItemsView
