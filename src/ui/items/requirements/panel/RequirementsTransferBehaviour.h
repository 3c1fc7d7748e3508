#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/IDialogPresenter.h"
#include "shell/hints/PopUpHintManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"
#include "ui/items/requirements/panel/MissingRequirement.h"
#include "util/localization/Localization.h"

namespace ItemsView {

// On a requirements panel: tells what is still missing and leads there. A tap closes the panel,
// opens the list that holds the missing item with that item in view, and shows the missing line
// as a hint under its cell; a line that names no item only shows the hint, beside the button.
class RequirementsTransferBehaviour final : public engine::Behaviour,
                                            public IItemComponent,
                                            public ProjectUtils::Injectable<RequirementsTransferBehaviour> {
public:
    static constexpr std::string_view HintKey = "GUI/RequirementMissing";

    using Inject =
        di::Deps<di::Optional<GameView::GameNavigator>, di::Optional<GameView::PopUpHintManager>,
                 di::Optional<GameView::IDialogPresenter>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameView::GameNavigator> navigator, di::Optional<GameView::PopUpHintManager> hints,
              di::Optional<GameView::IDialogPresenter> presenter,
              di::Optional<LocalizationUtils::Localization> localization);

    // Shown only while something is missing.
    engine::GameObject* m_Button = nullptr;

    void SetItem(ItemPtr item) override;
    // Wired to the button.
    void Transfer();
    std::string HintText(const MissingRequirement& missing) const;

private:
    // The item's cell in the list the location opened, when it shows.
    engine::GameObject* ShownCell(const GameView::InventoryGameLocation& location) const;

    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ItemPtr m_Item;
};

}  // namespace ItemsView
