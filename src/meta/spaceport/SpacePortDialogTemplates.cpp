/*
 * Builds the three dialogs in code and registers each builder under its dialog's prefab path. The
 * preview and the offer share BuildOffer, while the countdown has its own. Each builder lays out
 * the root first, then adds the behaviour, hands it the widgets it drives and connects the buttons
 * to its methods.
 */
#include "meta/spaceport/SpacePortDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "meta/spaceport/SpacePortCooldownDialogBehaviour.h"
#include "meta/spaceport/SpacePortDialogBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace SpacePortDialog {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

constexpr float PanelWidth = 340.0f;
constexpr float PanelHeight = 380.0f;

// Gives back the button so that the caller can attach the click; the caption is set through its
// translation key, not as fixed text.
engine::widgets::Button* AddButton(GameObject& root, const char* name, float fromX, float toX,
                                   const char* key, const char* sprite) {
    auto* button = Parts::AddBottomButton(root, name, fromX, toX, sprite);
    ScreenKit::Translate(*Parts::AddCaption(button->GetGameObject(), 22), key);
    return button;
}

void AddHeader(GameObject& root) {
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/MetaSceneTitle");
    // The left edge is (340 - 96) / 2 = 122, which centres the icon across the panel. It takes no
    // raycasts, being there for show.
    ScreenKit::AddIcon(root, "Icon", {(PanelWidth - 96.0f) / 2.0f, 70.0f, 96.0f, 96.0f}, "spaceport")
        ->SetRaycastTarget(false);
}

// The preview and the offer differ in their message only: building from the preview spends
// nothing, since the spaceport cannot be paid for yet, and says what is short.
void BuildOffer(GameObject& root, std::size_t step) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, PanelHeight});
    AddHeader(root);
    auto* dialog = root.AddComponent<SpacePortDialogBehaviour>();
    // Step and Label are read in the behaviour's Start, so both have to be set before that runs.
    dialog->Step = step;
    dialog->Label = Parts::AddMessage(root, 96.0f, 176.0f);
    dialog->Presenter = presenter;
    // The listener keeps a bare pointer to the behaviour, so it relies on the component living as
    // long as the button on the same root.
    AddButton(root, "Cancel", 0.05f, 0.48f, "GUI/SpaceportLater", "button_secondary")
        ->OnClick.AddListener([dialog] { dialog->Cancel(); });
    auto* build = AddButton(root, "Build", 0.52f, 0.95f, "GUI/SpaceportBuild", "button");
    build->OnClick.AddListener([dialog] { dialog->Build(); });
    // The hint about missing coins or stars points at this rectangle; without it ShowWhatIsShort
    // shows nothing.
    dialog->BuildButton = &build->GetGameObject().GetRectTransform();
}

// The message here is a fixed translated text, since the cooldown behaviour drives the timer label
// and nothing else.
void BuildCountdown(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {PanelWidth, PanelHeight});
    AddHeader(root);
    ScreenKit::Translate(*Parts::AddMessage(root, 160.0f, 176.0f), "GUI/SpaceportBuilding");
    auto* dialog = root.AddComponent<SpacePortCooldownDialogBehaviour>();
    // The label is 340 - 32 = 308 wide, leaving 16 on either side, and does not wrap, so the time
    // stays on one line.
    dialog->TimerLabel = ScreenKit::AddLabel(root, "Timer", {16.0f, 226.0f, PanelWidth - 32.0f, 48.0f},
                                             Parts::PanelText.WithSize(36).WithWrap(false));
    dialog->Presenter = presenter;
    root.AddComponent<GameView::ScreenUpdaterBehaviour>();
    // The button reads as an OK but runs Cancel: it returns to the game while the building goes
    // on.
    AddButton(root, "Cancel", 0.2f, 0.8f, "GUI/Ok", "button")->OnClick.AddListener([dialog] {
        dialog->Cancel();
    });
}

}  // namespace

void SpacePortDialogTemplates::Register(engine::Templates& templates) {
    // Steps count from zero: 0 is the preview's message and 1 the offer's.
    templates.Register(std::string(SpacePortDialogNames::Preview.Path),
                       [](GameObject& root) { BuildOffer(root, 0); });
    templates.Register(std::string(SpacePortDialogNames::Build.Path),
                       [](GameObject& root) { BuildOffer(root, 1); });
    templates.Register(std::string(SpacePortDialogNames::Building.Path), &BuildCountdown);
}

}  // namespace SpacePortDialog
