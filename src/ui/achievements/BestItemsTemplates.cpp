/*
 * Builds the achievements screen in code: a cell, the list with its records, the dialog around the
 * list, and the button that opens the dialog. Register ties each builder to its path, and the
 * parts find one another through those paths: the list component creates cells by the cell's path,
 * and the dialog instantiates the list by the list's path. The builders also set the pointers and
 * categories that the components read later, in Start or SetItem.
 */
#include "ui/achievements/BestItemsTemplates.h"

#include <string>

#include "core/items/ItemsCategory.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/dialogs/DialogManagerBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/achievements/BestItemIconBehaviour.h"
#include "ui/achievements/BestItemTextBehaviour.h"
#include "ui/achievements/BestItemsListBehaviour.h"
#include "ui/achievements/BestItemsListInstaller.h"
#include "ui/achievements/BestItemsProviderBehaviour.h"
#include "ui/achievements/BestRecordsBehaviour.h"
#include "util/ui/kit/ScreenKit.h"

namespace {

using ScreenKit::PlaceTopLeft;

// Dark, read from the left, a line of 30 high each.
constexpr ScreenKit::TextStyle RecordText{.Colour = {0x30, 0x30, 0x30, 0xFF},
                                          .Vertical = engine::widgets::VerticalAlignment::Middle};
constexpr float LineHeight = 30.0f;

// The icon is 40 high with 6 above and below, which makes up the cell height of 52. The title
// begins at 56, 10 to the right of the icon, and ends at 338 of the 350 wide cell.
void BuildCell(engine::GameObject& root) {
    PlaceTopLeft(root, 0.0f, 0.0f, 350.0f, BestItemsTemplates::CellHeight);
    root.AddComponent<engine::widgets::Image>()->SetSprite("achievement_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, 6.0f, 6.0f, 40.0f, 40.0f);
    // Both item components sit on the cell's root, the object the list passes to
    // ItemsHelper::SetItem, while the image and label they fill belong to children.
    auto* iconBehaviour = root.AddComponent<BestItemIconBehaviour>();
    iconBehaviour->m_Image = ScreenKit::Icon(*icon);
    auto* textBehaviour = root.AddComponent<BestItemTextBehaviour>();
    textBehaviour->m_Text =
        ScreenKit::AddLabel(root, "Title", {56.0f, 11.0f, 282.0f, LineHeight}, RecordText.WithSize(22));
}

// The child names "Records" and "List", and those of the labels, are lookup paths for code that
// searches this tree, so renaming one breaks such lookups.
void BuildList(engine::GameObject& root) {
    PlaceTopLeft(root, 20.0f, 0.0f, 350.0f, 600.0f);
    engine::GameObject* records = root.CreateChild("Records");
    // Four lines of 30 at steps of 32 end at 96 + 30 = 126, inside the 130 given here; the list
    // follows at 140.
    PlaceTopLeft(*records, 0.0f, 0.0f, 350.0f, 130.0f);
    auto* best = records->AddComponent<BestRecordsBehaviour>();
    best->m_JobInCurrentGame = ScreenKit::AddLabel(*records, "JobInCurrentGame",
                                                   {0.0f, 0.0f, 350.0f, LineHeight}, RecordText.WithSize(16));
    best->m_JobInAllGames = ScreenKit::AddLabel(*records, "JobInAllGames", {0.0f, 32.0f, 350.0f, LineHeight},
                                                RecordText.WithSize(16));
    best->m_BalanceInCurrentGame = ScreenKit::AddLabel(
        *records, "BalanceInCurrentGame", {0.0f, 64.0f, 350.0f, LineHeight}, RecordText.WithSize(16));
    best->m_BalanceInAllGames = ScreenKit::AddLabel(
        *records, "BalanceInAllGames", {0.0f, 96.0f, 350.0f, LineHeight}, RecordText.WithSize(16));

    engine::GameObject* listObject = root.CreateChild("List");
    // 140 + 460 fills the root's height of 600. With cells of 52 and gaps of 6, eight cells take 8
    // * 52 + 7 * 6 = 458 and fit, while a ninth would not.
    PlaceTopLeft(*listObject, 0.0f, 140.0f, 350.0f, 460.0f);
    auto* layout = listObject->AddComponent<engine::widgets::VerticalLayoutGroup>();
    layout->SetSpacing(6.0f);
    // The layout just positions the cells; they keep the size that BuildCell gave them.
    layout->SetChildControlSize(false, false);
    auto* list = listObject->AddComponent<BestItemsListBehaviour>();
    auto* provider = root.AddComponent<BestItemsProviderBehaviour>();
    // The list component already exists at this point, and the target has to be set before the
    // provider's Start, which otherwise fills nothing.
    provider->m_Target = list;
    // Decides both which categories appear and in what order.
    provider->m_Categories = ItemsDefinition::ItemsCategory::GetAchievementCategories();
}

void BuildDialog(engine::GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, {380.0f, 690.0f});
    ScreenKit::Translate(*GameView::PanelParts::AddTitle(root), "Achievements/Title");
    // The list template must be registered by the time the dialog is built. If none is
    // instantiated, the dialog still gets its title and close button.
    if (engine::GameObject* list =
            root.GetEngine().GetTemplates().Instantiate(BestItemsTemplates::ListPath, &root)) {
        // Replaces the position BuildList chose. In the 380 by 690 panel this leaves 15 on either
        // side, and 76 + 600 = 676 leaves 14 at the bottom.
        PlaceTopLeft(*list, 15.0f, 76.0f, 350.0f, 600.0f);
    }
    engine::GameObject* close = root.CreateChild("Close");
    ScreenKit::PlaceAt(*close, {1.0f, 1.0f}, {-12.0f, -12.0f}, {44.0f, 44.0f});
    // The listener holds a plain pointer to the presenter, so it is bound to the lifetime of the
    // dialog's root.
    ScreenKit::Button(*close, "clear_button")->OnClick.AddListener(root.GetLifetime(), [presenter] {
        presenter->Close();
    });
}

// Above the settings control in the main view's lower-right corner.
void BuildButton(engine::GameObject& root) {
    using T = BestItemsTemplates;
    constexpr float Margin = 16.0f;
    // The vertical offset is 2 * 16 + 56 = 88: two margins and the height of one button.
    ScreenKit::PlaceAt(root, {1.0f, 0.0f}, {-Margin, 2.0f * Margin + T::ButtonSize},
                       {T::ButtonSize, T::ButtonSize});
    engine::widgets::Button* button = ScreenKit::Button(root, "nav_button");
    // The icon lies over the button with 8 free on each side, 56 - 16 = 40 wide, and is no raycast
    // target, so that clicks reach the button beneath it.
    ScreenKit::AddIcon(root, "Icon", {8.0f, 8.0f, T::ButtonSize - 16.0f, T::ButtonSize - 16.0f},
                       "achievements_trophy")
        ->SetRaycastTarget(false);
    auto* dialogs = root.AddComponent<GameView::DialogManagerBehaviour>();
    // Opens the dialog by name; BestItemsTemplates::Dialogs pairs that name with the path
    // registered below.
    button->OnClick.AddListener(root.GetLifetime(), [dialogs] { dialogs->Open(T::DialogName); });
}

}  // namespace

void BestItemsTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(BestItemsListInstaller::ItemResourcesPath), &BuildCell);
    templates.Register(std::string(ListPath), &BuildList);
    templates.Register(std::string(DialogPath), &BuildDialog);
    templates.Register(std::string(ButtonPath), &BuildButton);
}
