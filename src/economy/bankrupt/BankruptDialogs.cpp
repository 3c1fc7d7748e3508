/*
 * Builds the bankruptcy dialogs and runs their buttons: the main choice, the confirmation and the
 * two selling lists. Register ties each path to a builder, which assembles the objects, adds the
 * behaviours and connects the clicks. The main dialog pushes the others over itself; a selling
 * dialog fills its content with cells, each of which sells its item by name. All the dialogs share
 * the bankruptcy state through a closer, which clears the presenter once the bankruptcy is no
 * longer initiated, whichever way it was resolved.
 */
#include "economy/bankrupt/BankruptDialogs.h"

#include <cmath>

#include "core/loop/GamePauseBehaviour.h"
#include "economy/bankrupt/BankruptWays.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/ScreenUpdaterBehaviour.h"
#include "util/text/FormatArg.h"
#include "util/ui/kit/ScreenKit.h"

namespace BankruptSystem {

// An absent list counts as an empty one, so its button is disabled too. The builder assigns the
// buttons after adding this component, hence the check for null.
void BankruptDialogBehaviour::OnEnable() {
    const auto set = [](ProjectUtils::ButtonWithStatesBehaviour* button, bool hasItems) {
        if (button) {
            // Both calls are needed: the first switches the look, the second stops the clicks.
            button->SetDisabledState(!hasItems);
            button->SetInteractable(hasItems);
        }
    };
    set(CarsButton, m_Transport && m_Transport->HasItems());
    set(CollectionButton, m_Collection && m_Collection->HasItems());
}

// Reads the state itself and ignores the argument. Without a state or a presenter it does nothing,
// so a missing service does not close the dialog.
void BankruptCloseDialogBehaviour::UpdateView(bool) {
    if (m_State && m_Presenter && !m_State->IsInitiated()) {
        m_Presenter->Clear();
    }
}

// Any of the three may be absent: without localization the labels stay as they are, and without
// the matching list Sell does nothing.
void SellingItemBehaviour::Init(di::Optional<LocalizationUtils::Localization> localization,
                                di::Optional<SellingTransportList> transport,
                                di::Optional<SellingCollectionList> collection) {
    m_Localization = std::move(localization);
    m_Transport = std::move(transport);
    m_Collection = std::move(collection);
}

void SellingItemBehaviour::SetItem(const SellingItem& item) {
    // Stored before the localization check, so the cell can sell its item even when no texts can
    // be shown.
    m_Name = item.Name;
    if (!m_Localization) {
        return;
    }
    // Drops the fraction, so 1999.9 is shown as 1999 and a price never looks higher than it is.
    // The result is already formatted text, which then goes into the price or monthly pattern as
    // its argument.
    const auto coins = [this](ProjectUtils::BigNumber value) {
        return m_Localization->GetFormatProvider().Format(
            TextUtils::FormatArg(ProjectUtils::BigNumber(std::floor(value.ToDouble()))));
    };
    if (Title) {
        // An item without a translated title shows its own name, whereas a missing price or
        // monthly pattern leaves that label empty.
        Title->SetText(m_Localization->Translate("ItemsTitles/" + item.Name).value_or(item.Name));
    }
    if (Price) {
        Price->SetText(
            m_Localization->Format(PriceKey, {TextUtils::FormatArg(coins(item.SellCost))}).value_or(""));
    }
    if (Monthly) {
        // Without a monthly payment the text is set to empty rather than skipped, so a cell given
        // a second item does not keep the first one's payment.
        Monthly->SetText(
            item.MonthlyPayment > ProjectUtils::BigNumber()
                ? m_Localization->Format(MonthlyKey, {TextUtils::FormatArg(coins(item.MonthlyPayment))})
                      .value_or("")
                : std::string());
    }
}

// An empty name means that no item has been set yet. IsCollection picks the list, as the two lists
// are separate and the name alone does not tell which one holds the item.
void SellingItemBehaviour::Sell() {
    if (m_Name.empty()) {
        return;
    }
    if (IsCollection) {
        if (m_Collection) {
            m_Collection->Sell(m_Name);
        }
    } else if (m_Transport) {
        m_Transport->Sell(m_Name);
    }
}

void SellingListBehaviour::Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> factory,
                                di::Optional<SellingTransportList> transport,
                                di::Optional<SellingCollectionList> collection) {
    m_Factory = std::move(factory);
    m_Transport = std::move(transport);
    m_Collection = std::move(collection);
}

// Fills at once only when the object is active; otherwise it just remembers the parent.
// IsCollection has to be set before this call, because Fill reads it.
void SellingListBehaviour::SetParent(engine::GameObject* parent) {
    m_Parent = parent;
    if (GetGameObject().IsActiveInHierarchy()) {
        Fill();
    }
}

// Rebuilds the whole list: the old cells go, then one is made for each item of the chosen list.
// Without a parent or a factory it leaves everything untouched, so an early call does no harm.
void SellingListBehaviour::Fill() {
    if (!m_Parent || !m_Factory) {
        return;
    }
    // The rising index relies on Destroy leaving the child list as it is until the loop ends.
    for (int i = 0; i < m_Parent->GetChildCount(); ++i) {
        m_Parent->GetChild(i)->Destroy();
    }
    std::vector<SellingItem> items;
    if (IsCollection) {
        items = m_Collection ? m_Collection->GetItems() : std::vector<SellingItem>{};
    } else {
        items = m_Transport ? m_Transport->GetItems() : std::vector<SellingItem>{};
    }
    float top = 0.0f;
    for (const SellingItem& item : items) {
        engine::GameObject* cell =
            m_Factory->Create(IsCollection ? CollectionCellPath : TransportCellPath, m_Parent);
        // A cell that could not be made is skipped before the offset moves on, so the next one
        // takes its place and no gap appears.
        if (!cell) {
            continue;
        }
        // The cell is 4 units lower than the distance between rows, which leaves a gap of 4
        // between neighbours. The first row sits at 0, the second at CellHeight.
        ScreenKit::PlaceTopLeft(*cell, 0.0f, top, 300.0f, CellHeight - 4.0f);
        top += CellHeight;
        if (auto* view = cell->GetComponent<SellingItemBehaviour>()) {
            view->SetItem(item);
        }
    }
}

namespace {

using engine::GameObject;
using ScreenKit::Rect;
namespace Parts = GameView::PanelParts;

// Shared by the dialogs' panels and the main dialog's buttons, which are 48 narrower: 24 + 292 +
// 24 = 340 keeps them centred.
constexpr float Width = 340.0f;

// Hands the label out through caption when the caller wants it, as StatesOf does for the two
// selling buttons; null means that it is not needed.
engine::widgets::Button* AddPanelButton(GameObject& root, const char* name, float top,
                                        std::string_view sprite, std::string_view key,
                                        engine::widgets::Text** caption = nullptr) {
    engine::widgets::Button* button =
        ScreenKit::AddButton(root, name, {24.0f, top, Width - 48.0f, 52.0f}, sprite);
    engine::widgets::Text* label = Parts::AddCaption(button->GetGameObject(), 22);
    ScreenKit::Translate(*label, key);
    if (caption) {
        *caption = label;
    }
    return button;
}

// Gives a button a normal and a disabled look. The disabled state uses the same sprite twice, so
// pressing it shows no change. BankruptDialogBehaviour switches between the states.
ProjectUtils::ButtonWithStatesBehaviour* StatesOf(engine::widgets::Button& button,
                                                  engine::widgets::Text* label) {
    auto* states = button.GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = &button;
    states->m_Label = label;
    states->m_NormalState = {"button", "button_pressed", std::nullopt};
    states->m_DisabledState = {"button_disabled", "button_disabled", std::nullopt};
    return states;
}

// Called at the end of each dialog's builder, so a dialog lying over another also reacts when the
// bankruptcy is resolved.
void Closing(GameObject& root) {
    // A separate object: the updater refreshes one component of its object.
    GameObject* closer = root.CreateChild("Closer");
    closer->AddComponent<BankruptCloseDialogBehaviour>();
    closer->AddComponent<GameView::ScreenUpdaterBehaviour>();
}

// The four choices stand 62 apart, 52 for the button and 10 for the gap: 172, 234, 296 and 358.
// The button to give in sits apart at the bottom and resolves nothing by itself; it opens the
// confirmation.
void BuildBankruptDialog(GameObject& root) {
    Parts::BuildRoot(root, {Width, 560.0f});
    // No month is settled while the bankruptcy waits for the player's answer, here or in the
    // dialogs it opens over itself.
    root.AddComponent<GameView::GamePauseBehaviour>();
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BankruptTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 400.0f, 76.0f), "GUI/BankruptMessage");
    auto* navigation = root.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    auto* dialog = root.AddComponent<BankruptDialogBehaviour>();
    // The listeners hold plain pointers to components on the root, the button's own parent, so
    // both belong to the same dialog.
    AddPanelButton(root, "Coins", 172.0f, "button_green", "GUI/BankruptCoins")
        ->OnClick.AddListener([navigation] { navigation->OpenCoinsStore(); });
    // The video at its location; its reward resolves the bankruptcy.
    Ads::RewardedVideoLaunchBehaviour::AddTo(
        *AddPanelButton(root, "Video", 234.0f, "button", "GUI/BankruptVideo"), CoinsBankruptLocation);
    engine::widgets::Text* carsLabel = nullptr;
    auto* cars = AddPanelButton(root, "SellCars", 296.0f, "button", "GUI/BankruptSellCars", &carsLabel);
    // Links the button to the behaviour that enables it; left out, the button would stay clickable
    // with nothing to sell.
    dialog->CarsButton = StatesOf(*cars, carsLabel);
    engine::widgets::Text* collectionLabel = nullptr;
    auto* collection = AddPanelButton(root, "SellCollection", 358.0f, "button", "GUI/BankruptSellCollection",
                                      &collectionLabel);
    dialog->CollectionButton = StatesOf(*collection, collectionLabel);
    auto* giveIn = Parts::AddBottomButton(root, "GoBankrupt", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(giveIn->GetGameObject(), 22), "GUI/BankruptGiveIn");
    auto* opener = root.AddComponent<BankruptOpenerBehaviour>();
    // Pushed over this dialog rather than in its place, so closing the list brings the player back
    // to the choices.
    cars->OnClick.AddListener([opener] { opener->Push(BankruptTemplates::SellCarsDialog.Name); });
    collection->OnClick.AddListener([opener] { opener->Push(BankruptTemplates::SellCollectionDialog.Name); });
    giveIn->OnClick.AddListener([opener] { opener->Push(BankruptTemplates::ConfirmDialog.Name); });
    Closing(root);
}

// Yes hands the decision to BankruptBehaviour and closes nothing itself; the closer does that when
// the state changes. No closes just this dialog and leaves the bankruptcy waiting.
void BuildConfirmDialog(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 360.0f});
    root.AddComponent<GameView::GamePauseBehaviour>();
    ScreenKit::Translate(*Parts::AddTitle(root), "GUI/BankruptConfirmTitle");
    ScreenKit::Translate(*Parts::AddMessage(root, 96.0f, 76.0f), "GUI/BankruptConfirmMessage");
    auto* confirm = root.AddComponent<BankruptBehaviour>();
    auto* yes = Parts::AddBottomButton(root, "Confirm", 0.0f, 0.5f, "button");
    ScreenKit::Translate(*Parts::AddCaption(yes->GetGameObject(), 24), "GUI/Yes");
    yes->OnClick.AddListener([confirm] { confirm->Confirm(); });
    auto* no = Parts::AddBottomButton(root, "Decline", 0.5f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(no->GetGameObject(), 24), "GUI/No");
    no->OnClick.AddListener([presenter] { presenter->Close(); });
    Closing(root);
}

// One builder for both lists: the flag picks the title here, and through IsCollection the source
// of the items and the cell's template.
void BuildSellingDialog(GameObject& root, bool collection) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, {Width, 520.0f});
    root.AddComponent<GameView::GamePauseBehaviour>();
    ScreenKit::Translate(*Parts::AddTitle(root),
                         collection ? "GUI/BankruptSellCollection" : "GUI/BankruptSellCars");
    GameObject* scroll = root.CreateChild("Scroll");
    ScreenKit::PlaceTopLeft(*scroll, 20.0f, 76.0f, 300.0f, 340.0f);
    auto* scrollRect = scroll->AddComponent<engine::widgets::ScrollRect>();
    scrollRect->SetHorizontal(false);
    GameObject* viewport = scroll->CreateChild("Viewport");
    ScreenKit::Stretch(*viewport);
    // The image gives the mask its shape, and the mask then hides the image itself. Cells are
    // clipped to the viewport, which fills the 300 by 340 scroll area.
    ScreenKit::Icon(*viewport);
    viewport->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    GameObject* content = viewport->CreateChild("Content");
    // Anchored to the viewport's top edge across its full width; the offsets from -340 to 0 make
    // it 340 high, hanging down from that edge. Rows are placed from its upper left corner.
    ScreenKit::Place(*content, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, -340.0f}, {0.0f, 0.0f});
    scrollRect->SetViewport(&viewport->GetRectTransform());
    scrollRect->SetContent(&content->GetRectTransform());
    auto* list = root.AddComponent<SellingListBehaviour>();
    // Set before SetParent, which may fill the list at once; set later, a collection dialog could
    // be filled with transport.
    list->IsCollection = collection;
    list->SetParent(content);
    auto* close = Parts::AddBottomButton(root, "Close", 0.0f, 1.0f, "button_secondary");
    ScreenKit::Translate(*Parts::AddCaption(close->GetGameObject(), 24), "GUI/Ok");
    close->OnClick.AddListener([presenter] { presenter->Close(); });
    Closing(root);
}

// Builds the row that Fill creates, with the same 300 by CellHeight - 4 size. The texts end at 170
// and the button runs from 176 to 292, so they do not overlap.
void BuildSellingCell(GameObject& root, bool collection) {
    constexpr ScreenKit::TextStyle Text =
        ScreenKit::TextStyle{.Colour = Parts::Ink, .RaycastTarget = false}.WithSize(17).ShrinkingTo(12);
    root.GetRectTransform().SetSizeDelta({300.0f, SellingListBehaviour::CellHeight - 4.0f});
    // The background and the texts let pointer hits through, which leaves the Sell button as the
    // part of the row that answers them.
    ScreenKit::Icon(root, "business_row")->SetRaycastTarget(false);
    auto* cell = root.AddComponent<SellingItemBehaviour>();
    cell->IsCollection = collection;
    cell->Title = ScreenKit::AddLabel(root, "Title", {10.0f, 4.0f, 160.0f, 28.0f}, Text);
    cell->Monthly = ScreenKit::AddLabel(root, "Monthly", {10.0f, 32.0f, 160.0f, 24.0f}, Text.WithSize(13));
    auto* sell = ScreenKit::AddButton(root, "Sell", {176.0f, 8.0f, 116.0f, 44.0f}, "button_green");
    cell->Price = ScreenKit::AddCaption(*sell, Parts::CaptionText.WithSize(16).ShrinkingTo(11));
    // The click reads the name when it happens, so the listener can be added here before any item
    // is set.
    sell->OnClick.AddListener([cell] { cell->Sell(); });
}

}  // namespace

// A builder receives just the root, so small lambdas fix the flag for the two selling dialogs and
// the two cells. The cell paths are the same constants that Fill passes to the factory, which
// keeps the two in step.
void BankruptTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(BankruptDialog.Path), &BuildBankruptDialog);
    templates.Register(std::string(ConfirmDialog.Path), &BuildConfirmDialog);
    templates.Register(std::string(SellCarsDialog.Path),
                       [](GameObject& root) { BuildSellingDialog(root, false); });
    templates.Register(std::string(SellCollectionDialog.Path),
                       [](GameObject& root) { BuildSellingDialog(root, true); });
    templates.Register(std::string(SellingListBehaviour::TransportCellPath),
                       [](GameObject& root) { BuildSellingCell(root, false); });
    templates.Register(std::string(SellingListBehaviour::CollectionCellPath),
                       [](GameObject& root) { BuildSellingCell(root, true); });
}

}  // namespace BankruptSystem
