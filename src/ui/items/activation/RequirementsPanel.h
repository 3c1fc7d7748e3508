#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/layers/navigation/GameNavigator.h"
#include "ui/items/ItemsView.h"
#include "ui/items/RequirementsView.h"
#include "util/localization/Localization.h"

namespace engine::widgets {
class Button;
}

namespace GameView {
class PopUpHintManager;
}

namespace ItemsView {

// A requirement line that is not met, and where the player finds what it asks for.
struct MissingRequirement {
    RequirementsView::RequirementPtr Line;
    // The section and item to open; none for a line that names no item (age, health, coins).
    std::optional<GameView::InventorySection> Section;
    std::string Item;
};

// The first unmet line of an item, preferring one that names an item to go to; none when every
// line holds.
std::optional<MissingRequirement> FindMissingRequirement(const Item& item);

// On a requirements panel: tells what is still missing and leads there. A tap closes the panel,
// opens the list that holds the missing item with that item in view, and shows the missing line
// as a hint; a line that names no item only shows the hint, beside the button.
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
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<GameView::PopUpHintManager> m_Hints;
    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    ItemPtr m_Item;
};

// Wires a cell's take button to the tap road: the button's object gets the activation component.
void WireTakeButton(engine::widgets::Button& button);

// The requirements panels of items: the item's parts, its requirement lines, the take button
// (only an available item goes ahead from here), the way to what is missing and a close button.
struct RequirementsPanelTemplates {
    static constexpr std::string_view Panel = "Prefabs/DialogPanel";
    static constexpr std::string_view PremiumPanel = "Prefabs/PremiumDialogPanel";
    static constexpr std::string_view PanelWithCharacter = "Prefabs/DialogPanelWithCharacter";
    static constexpr std::string_view PremiumPanelWithCharacter = "Prefabs/PremiumDialogPanelWithCharacter";
    static constexpr std::string_view PanelRichestPerson = "Prefabs/DialogPanelRichestPerson";
    static constexpr std::string_view TakeKey = "GUI/TakeItem";
    static constexpr std::string_view TransferKey = "GUI/FindRequirement";

    static void Register(engine::Templates& templates);
};

}  // namespace ItemsView
