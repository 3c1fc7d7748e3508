#include "ui/items/factories/CellTemplates.h"

#include <cstddef>
#include <string>

#include "core/speedup/PopUpHintLocation.h"
#include "engine/GameObject.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/ads/RewardedVideoLaunchBehaviour.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"
#include "shell/views/SharedViewParts.h"
#include "ui/items/actions/quit/CoreItemQuitButtonBehaviour.h"
#include "ui/items/actions/sell/CoreItemSellBehaviour.h"
#include "ui/items/actions/sell/CoreItemSellButtonVisibilityBehaviour.h"
#include "ui/items/actions/speedup/RewardedSpeedUpBehaviour.h"
#include "ui/items/activation/CoreItemActivationBehaviour.h"
#include "ui/items/cells/CellUpdaterBehaviour.h"
#include "ui/items/cells/RequirementsBehaviour.h"
#include "ui/items/cells/RequirementsHeightBehaviour.h"
#include "ui/items/cells/RewardedVideoItemComponent.h"
#include "ui/items/cells/SpeedUpItemBehaviour.h"
#include "ui/items/cells/StateColorComponent.h"
#include "ui/items/cells/StateViewComponent.h"
#include "ui/items/cells/StoreTransferItemBehaviour.h"
#include "ui/items/cells/TimerItemBehaviour.h"
#include "ui/items/cells/icons/HiddenIconBehaviour.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/payment/MonthlyPaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/OneTimePaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/PaymentProviderBehaviour.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/cooldown/animation/CooldownCellParts.h"
#include "ui/items/jobs/HiddenJobItemBehaviour.h"
#include "ui/items/jobs/JobQuitButtonVisibilityBehaviour.h"
#include "ui/items/lists/DelimiterTitleBehaviour.h"
#include "ui/items/markers/views/MarkerTemplates.h"
#include "ui/items/payments/lines/PaymentItemTemplate.h"
#include "ui/items/requirements/views/RequirementCheckIconBehaviour.h"
#include "ui/items/requirements/views/RequirementIconBehaviour.h"
#include "ui/items/requirements/views/RequirementItemTemplate.h"
#include "ui/items/requirements/views/RequirementTextBehaviour.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"
#include "ui/items/stars/MetaStarViews.h"
#include "ui/items/store/StoreCoreItemProviderBehaviour.h"
#include "ui/items/timers/views/ItemsTimerBehaviour.h"
#include "ui/items/tutorial/TutorialItemMarkerBehaviour.h"
#include "ui/items/welfare/WelfareInfoItemBehaviour.h"
#include "ui/items/welfare/services/WelfareItemActivateGuardBehaviour.h"
#include "ui/items/welfare/services/WelfareItemCooldownBehaviour.h"
#include "ui/items/welfare/services/WelfareItemCostFormatterBehaviour.h"
#include "ui/items/welfare/services/WelfareItemCostVisibilityBehaviour.h"
#include "ui/items/welfare/services/WelfareItemEffectFormatterBehaviour.h"
#include "ui/items/welfare/services/WelfareItemEffectIconBehaviour.h"
#include "ui/items/welfare/services/WelfareItemIconBehaviour.h"
#include "ui/items/welfare/services/WelfareItemStateBehaviour.h"
#include "ui/items/welfare/services/WelfareItemTextBehaviour.h"
#include "util/buttons/ButtonWithStatesBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace ItemsView {

namespace {

using State = InventoryItem::State;

// A row of the list: the screen's width less the list's margins.
constexpr float CellWidth = CellTemplates::CellWidth;
// The text column between the icon and the buttons, and the buttons' column.
constexpr float TextX = 84.0f;
constexpr float TextWidth = 160.0f;
constexpr float ActionsX = 252.0f;
constexpr float ActionsWidth = 112.0f;

// Dark text on the light cells, muted for the secondary lines, white on the blue buttons.
constexpr engine::Rgba Ink = CellTemplates::Ink;
constexpr engine::Rgba MutedInk{0x5A, 0x64, 0x78, 0xFF};
constexpr engine::Rgba White{0xFF, 0xFF, 0xFF, 0xFF};

using ScreenKit::Rect;

// The cells' text: dark, left-aligned and centred in its line; a caption on a blue button is white
// and centred.
constexpr ScreenKit::TextStyle CellText{.Colour = Ink,
                                        .Horizontal = engine::widgets::HorizontalAlignment::Left,
                                        .Vertical = engine::widgets::VerticalAlignment::Middle};
constexpr ScreenKit::TextStyle CaptionText = CellText.WithColour(White).Centred();

// A text of the item the cell shows, kept up to date by the cell's text provider.
engine::widgets::Text* AddItemText(engine::GameObject& parent, const char* name,
                                   TextProviderBehaviour::TextTag tag, Rect at,
                                   const ScreenKit::TextStyle& style) {
    engine::widgets::Text* text = ScreenKit::AddLabel(parent, name, at, style);
    TextProviderBehaviour::AddTo(*text, tag);
    return text;
}

// The item's icon, filled by the cell's icon view.
engine::widgets::Image* AddItemIcon(engine::GameObject& parent, float x, float y, float size) {
    engine::widgets::Image* image = ScreenKit::AddIcon(parent, "Icon", {x, y, size, size});
    image->GetGameObject().AddComponent<IconBehaviour>()->m_Icon = image;
    return image;
}

// A caption over a button, a little inside its edges.
engine::widgets::Text* AddCaption(engine::widgets::Button& button, int fontSize) {
    const engine::Vector2 size = button.GetGameObject().GetRectTransform().GetSizeDelta();
    return ScreenKit::AddLabel(button.GetGameObject(), "Label", {4, 0, size.X - 8, size.Y},
                               CaptionText.WithSize(fontSize));
}

// A button whose caption is a text key; the key shows until its text is there.
engine::widgets::Button* AddKeyButton(engine::GameObject& parent, const char* name, Rect at,
                                      std::string_view key, int fontSize = 15) {
    engine::widgets::Button* button = ScreenKit::AddButton(parent, name, at, "button");
    engine::widgets::Text* text = AddCaption(*button, fontSize);
    text->SetText(std::string(key));
    ScreenKit::Translate(*text, key);
    return button;
}

// The blue button, drawn grey while disabled.
ProjectUtils::ButtonWithStatesBehaviour* AddButtonStates(engine::widgets::Button& button) {
    auto* states = button.GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
    states->m_Button = &button;
    states->m_NormalState.m_NormalSprite = "button";
    states->m_NormalState.m_PressedSprite = "button_pressed";
    states->m_DisabledState.m_NormalSprite = "button_disabled";
    states->m_DisabledState.m_PressedSprite = "button_disabled";
    return states;
}

// When the store's buy button takes the take button's place: never, while the item waits to be
// bought in the store, or always (what only the store sells).
enum class StoreSale { None, WhilePremium, Always };

// What a cell looks like beyond the common parts.
struct Look {
    float Height = 160.0f;
    bool Premium = false;
    bool Job = false;
    bool Hidden = false;
    bool Stars = false;
    // A held course can be dropped; a held inventory item can be sold back.
    bool Education = false;
    bool Sell = false;
    // The lesson's name for the sell button, where a lesson points at it.
    std::string_view SellMarker = {};
    std::string_view TakeKey = CellTemplates::TakeKey;
    StoreSale Store = StoreSale::None;
};

// The column of buttons and marks on the right, and the slots its optional parts go to.
struct ActionParts {
    engine::GameObject* Column = nullptr;
    StateViewComponent* States = nullptr;
    // The top of the last button row.
    float Bottom = 0.0f;
};

// A mark in the middle of the buttons' column, where the take button stands.
engine::GameObject* AddColumnMark(engine::GameObject& actions, const char* name, const char* sprite) {
    engine::GameObject* mark = actions.CreateChild(name);
    ScreenKit::PlaceTopLeft(*mark, (ActionsWidth - 40) / 2, 0, 40, 40);
    ScreenKit::Icon(*mark, sprite);
    return mark;
}

// The quit button of a held job or course: its caption names what is quit, a tap opens the panel.
engine::GameObject* AddQuitButton(engine::GameObject& actions, float y) {
    engine::widgets::Button* button =
        ScreenKit::AddButton(actions, "QuitButton", {0, y, ActionsWidth, 34}, "button");
    auto* quit = button->GetGameObject().AddComponent<CoreItemQuitButtonBehaviour>();
    quit->m_Label = AddCaption(*button, 14);
    button->OnClick.AddListener(quit->GetGameObject().GetLifetime(), [quit] { quit->Activate(); });
    return &button->GetGameObject();
}

// The state-coloured panel under everything.
void AddBackground(engine::GameObject& root, const Look& look) {
    auto* background = ScreenKit::Icon(root, look.Premium ? "premium_cell" : "item_cell");
    auto* colors = root.AddComponent<StateColorComponent>();
    colors->m_Target = background;
    colors->m_Colors = {
        {State::Locked, {226, 222, 216, 255}},       {State::Available, {255, 255, 255, 255}},
        {State::NotAvailable, {244, 241, 236, 255}}, {State::Active, {226, 246, 226, 255}},
        {State::SpeedUp, {255, 243, 214, 255}},      {State::Premium, {255, 238, 190, 255}},
    };
}

void AddIconPart(engine::GameObject& root) {
    engine::widgets::Image* icon = AddItemIcon(root, 10, 10, 64);
    auto* hiddenIcon = icon->GetGameObject().AddComponent<HiddenIconBehaviour>();
    hiddenIcon->m_Target = icon;
    // Two tools at work over the icon while the item cools down.
    ItemsCooldownView::CooldownCellParts::Add(icon->GetGameObject(), hiddenIcon);
}

// The text column between the icon and the buttons: the title and the details.
engine::GameObject* AddTexts(engine::GameObject& root, const Look& look) {
    engine::GameObject* content = root.CreateChild("Content");
    ScreenKit::PlaceTopLeft(*content, TextX, 8, TextWidth, look.Height - 16);
    AddItemText(*content, "Title", TextProviderBehaviour::TextTag::Title, {0, 0, TextWidth, 22},
                CellText.WithSize(16));
    AddItemText(*content, "Details", TextProviderBehaviour::TextTag::Details, {0, 22, TextWidth, 46},
                CellText.WithSize(12).WithColour(MutedInk));
    return content;
}

// The payment: the price of taking it, then what it earns or costs a month, a line each. Its lines
// reach under the buttons' column, which is free at that height in every state.
void AddPaymentPart(engine::GameObject& root, engine::GameObject& content) {
    constexpr float paymentWidth = CellWidth - TextX - 10;
    constexpr ScreenKit::TextStyle paymentText = CellText.WithSize(13);
    engine::GameObject* payment = content.CreateChild("Payment");
    ScreenKit::PlaceTopLeft(*payment, 0, 70, paymentWidth, 36);
    auto* paymentProvider = root.AddComponent<PaymentProviderBehaviour>();
    engine::widgets::Text* oneTimeLabel =
        ScreenKit::AddLabel(*payment, "OneTime", {0, 0, paymentWidth, 18}, paymentText);
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    ScreenKit::BindText(oneTime->m_OnValueChanged, *oneTimeLabel);
    engine::widgets::Text* monthlyLabel =
        ScreenKit::AddLabel(*payment, "Monthly", {0, 18, paymentWidth, 18}, paymentText);
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    ScreenKit::BindText(monthly->m_OnValueChanged, *monthlyLabel);
    paymentProvider->m_Targets = {oneTime, monthly};
}

// What taking it needs, a line each under the icon and the texts, left of the buttons' column; the
// cell grows when its lines need more room than its template has. A job too far ahead shows them
// too, so its taller cell is not left blank.
void AddRequirementsPart(engine::GameObject& root, const Look& look) {
    const float top = 120.0f;
    const float step = CellTemplates::RequirementHeight + CellTemplates::RequirementSpacing;
    const float room = look.Height - 8 - top;
    engine::GameObject* requirements = root.CreateChild("Requirements");
    ScreenKit::PlaceTopLeft(*requirements, 10, top, CellTemplates::RequirementWidth, room);
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    grid->SetCellSize({CellTemplates::RequirementWidth, CellTemplates::RequirementHeight});
    grid->SetSpacing({CellTemplates::RequirementSpacing, CellTemplates::RequirementSpacing});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    lines->m_Container = requirements;
    lines->m_Tag = std::string(CellTemplates::RequirementTag);
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;
    auto* height = root.AddComponent<RequirementsHeightBehaviour>();
    height->m_Layout = {look.Height,
                        static_cast<std::size_t>((room + CellTemplates::RequirementSpacing) / step), step};
    height->m_Lines = requirements;
}

// The buttons' column: take, the cool-down's timer and speed-up, the held and locked marks, shown by
// the item's state.
ActionParts AddActionsPart(engine::GameObject& root, const Look& look) {
    engine::GameObject* actions = root.CreateChild("Actions");
    ScreenKit::PlaceTopLeft(*actions, ActionsX, 10, ActionsWidth, look.Height - 20);

    engine::widgets::Button* takeButton =
        AddKeyButton(*actions, "TakeButton", {0, 0, ActionsWidth, 40}, look.TakeKey, 16);
    // A tap goes down the road from the requirements to the core.
    WireTakeButton(*takeButton);
    engine::GameObject* take = &takeButton->GetGameObject();
    // An item the store sells shows the store's buy button in the take button's place, where the
    // game has a store.
    engine::GameObject* buy = take;
    engine::GameObject* premium = take;
    if (engine::GameObject* store = look.Store != StoreSale::None
                                        ? GameView::SharedViewParts::AddStoreItemButton(*actions)
                                        : nullptr) {
        ScreenKit::PlaceTopLeft(*store, 0, 0, GameView::SharedViewParts::StoreItemButtonWidth,
                                GameView::SharedViewParts::StoreItemButtonHeight);
        root.AddComponent<ItemsView::StoreCoreItemProviderBehaviour>();
        premium = store;
        if (look.Store == StoreSale::Always) {
            // Never shown: no state of the cell shows it.
            take->SetActive(false);
            buy = store;
        }
    }

    // The time left while the item is cooling down, and the button that ends it at once.
    engine::GameObject* timer = actions->CreateChild("Timer");
    ScreenKit::PlaceTopLeft(*timer, 0, 0, ActionsWidth, 20);
    root.AddComponent<TimerItemBehaviour>();
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label =
        ScreenKit::AddLabel(*timer, "Label", {0, 0, ActionsWidth, 20}, CellText.WithSize(13).Centred());
    timerView->m_Format.m_LocalizationPattern = std::string(CellTemplates::TimerKey);

    // The speed-up is a reward: the slot shows by state, its button only while advertising can
    // serve it, and a tap asks for the reward.
    engine::GameObject* speedUpSlot = actions->CreateChild("SpeedUp");
    ScreenKit::PlaceTopLeft(*speedUpSlot, 0, 22, ActionsWidth, 34);
    engine::widgets::Button* speedUpButton =
        AddKeyButton(*speedUpSlot, "SpeedUpButton", {0, 0, ActionsWidth, 34}, CellTemplates::SpeedUpKey, 14);
    auto* rewardedSpeedUp = root.AddComponent<RewardedSpeedUpBehaviour>();
    rewardedSpeedUp->m_SpeedUp = root.AddComponent<SpeedUpItemBehaviour>();
    rewardedSpeedUp->VideoLaunch =
        Ads::RewardedVideoLaunchBehaviour::AddTo(*speedUpButton, Ads::RewardedVideoLocation::None);

    // The timer, the hidden look and the star button follow the model through this.
    root.AddComponent<CellUpdaterBehaviour>();

    auto* states = root.AddComponent<StateViewComponent>();
    states->m_Targets = {
        {State::Available, buy}, {State::NotAvailable, buy},    {State::Premium, premium},
        {State::SpeedUp, timer}, {State::SpeedUp, speedUpSlot},
    };
    // A job's own parts show whether it is held or passed: a passed job is no locked one.
    if (!look.Job) {
        states->m_Targets.push_back(
            {State::Active, AddColumnMark(*actions, "ActiveMark", "requirement_met")});
        states->m_Targets.push_back({State::Locked, AddColumnMark(*actions, "Lock", "item_locked")});
    }
    return {actions, states, look.Height - 20 - 34};
}

// A job's quit button, its check mark (where the held mark stands) and the frame of a completed job.
void AddJobParts(engine::GameObject& root, const ActionParts& actions, const Look& look) {
    engine::GameObject* quit = AddQuitButton(*actions.Column, actions.Bottom);
    engine::GameObject* check = AddColumnMark(*actions.Column, "CheckIcon", "requirement_met");
    engine::GameObject* frame = root.CreateChild("CompletedFrame");
    ScreenKit::PlaceTopLeft(*frame, 0, 0, CellWidth, look.Height);
    ScreenKit::Icon(*frame, "completed_frame");
    auto* quitView = root.AddComponent<ItemsViewIntegration::JobQuitButtonVisibilityBehaviour>();
    quitView->m_QuitButton = quit;
    quitView->m_CheckIcon = check;
    quitView->m_CompletedFrame = frame;
}

// Only a course still in progress can be dropped.
void AddEducationParts(const ActionParts& actions) {
    actions.States->m_Targets.push_back({State::SpeedUp, AddQuitButton(*actions.Column, actions.Bottom)});
}

// The sale price on the sell button, or the check mark of a held item that cannot be sold.
void AddSellParts(engine::GameObject& root, const ActionParts& actions, std::string_view marker) {
    engine::widgets::Button* sell =
        ScreenKit::AddButton(*actions.Column, "SellButton", {0, actions.Bottom, ActionsWidth, 34}, "button");
    engine::widgets::Text* priceLabel = AddCaption(*sell, 13);
    auto* price = priceLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    price->m_Format.m_LocalizationPattern = std::string(CellTemplates::SellKey);
    price->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    ScreenKit::BindText(price->m_OnValueChanged, *priceLabel);
    auto* seller = sell->GetGameObject().AddComponent<CoreItemSellBehaviour>();
    seller->m_PaymentBehaviour = price;
    sell->OnClick.AddListener(seller->GetGameObject().GetLifetime(), [seller] { seller->Sell(); });
    engine::GameObject* check = AddColumnMark(*actions.Column, "CheckIcon", "requirement_met");
    auto* sellView = root.AddComponent<CoreItemSellButtonVisibilityBehaviour>();
    sellView->m_SellButton = &sell->GetGameObject();
    sellView->m_CheckIcon = check;
    if (!marker.empty()) {
        // Shown only while the item can be sold, so the lesson finds a button it can point at.
        Tutorial::TutorialMarkerBehaviour::AddTo(sell->GetGameObject(), std::string(marker), sell,
                                                 Tutorial::PointerLocation::Left);
    }
}

// A job too far ahead shows a question mark instead of its texts, and no buttons.
void AddHiddenParts(engine::GameObject& root, engine::GameObject& content, const ActionParts& actions,
                    const Look& look) {
    engine::GameObject* hiddenState = root.CreateChild("HiddenState");
    ScreenKit::PlaceTopLeft(*hiddenState, TextX, 8, TextWidth, look.Height - 16);
    ScreenKit::AddLabel(*hiddenState, "Label", {0, 0, TextWidth, 40},
                        CellText.WithSize(28).WithColour(MutedInk))
        ->SetText("?");
    auto* hidden = root.AddComponent<ItemsViewIntegration::HiddenJobItemBehaviour>();
    hidden->m_HiddenState = hiddenState;
    hidden->m_NormalState = &content;
    root.AddComponent<ItemsViewIntegration::HiddenJobItemBehaviour>()->m_NormalState = actions.Column;
}

// The meta stars: the badge over the icon and the button that collects them.
void AddStarParts(engine::GameObject& root, const ActionParts& actions) {
    engine::GameObject* badge = root.CreateChild("StarsBadge");
    ScreenKit::PlaceTopLeft(*badge, 50, 6, 34, 22);
    ScreenKit::Icon(*badge, "stars_badge");
    auto* stars = badge->AddComponent<MetaStarBehaviour>();
    stars->m_Target = badge;
    stars->m_Label = ScreenKit::AddLabel(*badge, "Label", {2, 0, 30, 22}, CellText.WithSize(13).Centred());

    engine::widgets::Button* button = ScreenKit::AddButton(
        *actions.Column, "StarsButton", {0, actions.Bottom - 38, ActionsWidth, 34}, "button");
    ProjectUtils::ButtonWithStatesBehaviour* buttonStates = AddButtonStates(*button);
    auto* collect = root.AddComponent<MetaStarStateBehaviour>();
    collect->m_Button = buttonStates;
    collect->m_Label.Target = AddCaption(*button, 13);
    collect->m_Label.Format.m_LocalizationPattern = std::string(CellTemplates::StarsButtonKey);
    collect->m_Hint.Location = GameView::PopUpHintLocation::Up;
    collect->m_Hint.Source = &button->GetGameObject().GetRectTransform();
    collect->m_Hint.Text.m_LocalizationPattern = std::string(CellTemplates::StarsHintKey);
    button->OnClick.AddListener(root.GetLifetime(), [collect] { collect->Activate(); });
    // The stars lesson finds a job's star button by the job's name and "Star".
    auto* marked = Tutorial::TutorialMarkerBehaviour::AddTo(button->GetGameObject(),
                                                            std::string(CellTemplates::StarMarker), button,
                                                            Tutorial::PointerLocation::Left);
    button->GetGameObject().AddComponent<TutorialItemMarkerBehaviour>()->m_Marker = marked;
}

// The lessons and the idle hints find the cell by its item's name and point at its take button.
void AddTutorialMarker(engine::GameObject& root, engine::GameObject& actions) {
    engine::GameObject* takeObject = actions.FindChild("TakeButton");
    auto* take = takeObject ? takeObject->GetComponent<engine::widgets::Button>() : nullptr;
    auto* marked = Tutorial::TutorialMarkerBehaviour::AddTo(root, {}, take, Tutorial::PointerLocation::Left);
    if (take) {
        marked->PointerTarget = &take->GetRectTransform();
    }
    root.AddComponent<TutorialItemMarkerBehaviour>()->m_Marker = marked;
}

// The parts every item cell has, then those of its look. The text column sits between the icon and
// the buttons' column, so no two texts share a place.
void BuildItemCell(engine::GameObject& root, const Look& look) {
    root.GetRectTransform().SetSizeDelta({CellWidth, look.Height});
    AddBackground(root, look);
    AddIconPart(root);
    engine::GameObject* content = AddTexts(root, look);
    AddPaymentPart(root, *content);
    AddRequirementsPart(root, look);
    const ActionParts actions = AddActionsPart(root, look);
    AddTutorialMarker(root, *actions.Column);
    if (look.Job) {
        AddJobParts(root, actions, look);
    }
    if (look.Education) {
        AddEducationParts(actions);
    }
    if (look.Sell) {
        AddSellParts(root, actions, look.SellMarker);
    }
    if (look.Hidden) {
        AddHiddenParts(root, *content, actions, look);
    }
    if (look.Stars) {
        AddStarParts(root, actions);
    }
    // The badge of an item the player should look at; last, so it draws over the rest.
    Markers::MarkerTemplates::AddItemMarker(root, 2, 2, 20);
}

engine::Templates::Build Cell(Look look) {
    return [look](engine::GameObject& root) { BuildItemCell(root, look); };
}

// One requirement of a cell: its icon, what it asks for and whether it is met.
void BuildRequirementCell(engine::GameObject& root) {
    const float width = CellTemplates::RequirementWidth;
    constexpr float height = CellTemplates::RequirementHeight;
    root.GetRectTransform().SetSizeDelta({width, height});
    engine::GameObject* icon = root.CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*icon, 0, 1, height - 2, height - 2);
    root.AddComponent<RequirementsView::RequirementIconBehaviour>()->m_Icon = ScreenKit::Icon(*icon);
    engine::widgets::Text* text =
        ScreenKit::AddLabel(root, "Label", {height + 2, 0, width - 2 * height - 4, height},
                            CellText.WithSize(12).WithWrap(false));
    auto* description = text->GetGameObject().AddComponent<RequirementsView::RequirementTextBehaviour>();
    ScreenKit::BindText(description->m_OnTextChanged, *text);
    engine::GameObject* check = root.CreateChild("Check");
    ScreenKit::PlaceTopLeft(*check, width - height + 3, 3, height - 6, height - 6);
    auto* mark = check->AddComponent<RequirementsView::RequirementCheckIconBehaviour>();
    mark->m_Icon = ScreenKit::Icon(*check);
    mark->m_CheckSprite = std::string(RequirementsView::RequirementItemTemplate::CheckSprite);
    mark->m_UncheckSprite = std::string(RequirementsView::RequirementItemTemplate::UncheckSprite);
}

void BuildDelimiter(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 36});
    engine::widgets::Text* text =
        ScreenKit::AddLabel(root, "Title", {12, 4, CellWidth - 24, 28}, CellText.WithSize(17));
    auto* title = text->GetGameObject().AddComponent<DelimiterTitleBehaviour>();
    ScreenKit::BindText(title->m_OnTextChanged, *text);
}

// One welfare service: its icon and title, what it gives and costs, the days it cools down, and
// the button that takes it, drawn disabled while it cannot be taken.
struct WelfareSlotLook {
    float Width = CellWidth;
    float Height = CellTemplates::WelfareSlotHeight;
    // A video service's button waits for a video that can be shown.
    bool Video = false;
};

void BuildWelfareSlot(engine::GameObject& slot, const WelfareSlotLook& look) {
    const float w = look.Width;
    const float h = look.Height;
    ScreenKit::Icon(slot, "item_cell");
    const float iconSize = 56;
    engine::widgets::Image* icon =
        ScreenKit::AddIcon(slot, "Icon", {(w - iconSize) / 2, 8, iconSize, iconSize});
    icon->GetGameObject().AddComponent<WelfareView::WelfareItemIconBehaviour>()->m_Icon = icon;
    // Greyed over the icon while it cannot be taken.
    engine::GameObject* shade = slot.CreateChild("NotAvailable");
    ScreenKit::PlaceTopLeft(*shade, (w - iconSize) / 2, 8, iconSize, iconSize);
    ScreenKit::Icon(*shade, "welfare_shade");
    auto* state = slot.AddComponent<WelfareView::WelfareItemStateBehaviour>();
    state->m_NotAvailableState = shade;

    // The glossary's title of any cell item, then a service's own title over it.
    engine::widgets::Text* title = AddItemText(slot, "Title", TextProviderBehaviour::TextTag::Title,
                                               {6, 66, w - 12, 36}, CellText.WithSize(13).Centred());
    ScreenKit::BindText(
        title->GetGameObject().AddComponent<WelfareView::WelfareItemTextBehaviour>()->m_OnTextChanged,
        *title);

    // What it gives: the kind's icon and the points.
    engine::GameObject* effect = slot.CreateChild("Effect");
    ScreenKit::PlaceTopLeft(*effect, 0, 104, w, 22);
    engine::widgets::Image* effectIcon = ScreenKit::AddIcon(*effect, "Icon", {w / 2 - 34, 0, 22, 22});
    effectIcon->GetGameObject().AddComponent<WelfareView::WelfareItemEffectIconBehaviour>()->m_Icon =
        effectIcon;
    engine::widgets::Text* effectLabel =
        ScreenKit::AddLabel(*effect, "Label", {w / 2 - 8, 0, w / 2, 22}, CellText.WithSize(14));
    auto* effectText =
        effectLabel->GetGameObject().AddComponent<WelfareView::WelfareItemEffectFormatterBehaviour>();
    effectText->m_Format.m_LocalizationPattern = std::string(CellTemplates::WelfareEffectKey);
    ScreenKit::BindText(effectText->m_OnValueChanged, *effectLabel);

    // What it costs: the coin only for a price, "Free" for none.
    engine::GameObject* cost = slot.CreateChild("Cost");
    ScreenKit::PlaceTopLeft(*cost, 0, 128, w, 22);
    engine::widgets::Image* coin = ScreenKit::AddIcon(*cost, "Coin", {w / 2 - 34, 0, 22, 22}, "coin");
    coin->GetGameObject().AddComponent<WelfareView::WelfareItemCostVisibilityBehaviour>();
    engine::widgets::Text* costLabel =
        ScreenKit::AddLabel(*cost, "Label", {w / 2 - 8, 0, w / 2, 22}, CellText.WithSize(14));
    auto* costText =
        costLabel->GetGameObject().AddComponent<WelfareView::WelfareItemCostFormatterBehaviour>();
    costText->m_Format.m_LocalizationPattern = "GUI/Price";
    costText->m_FreePlaceholder.m_LocalizationPattern = "GUI/Free";
    ScreenKit::BindText(costText->m_OnValueChanged, *costLabel);

    // The game days left while it cools down.
    engine::GameObject* cooldown = slot.CreateChild("Cooldown");
    ScreenKit::PlaceTopLeft(*cooldown, 0, 152, w, 18);
    cooldown->AddComponent<WelfareView::WelfareItemCooldownBehaviour>();
    engine::GameObject* timer = cooldown->CreateChild("Timer");
    ScreenKit::PlaceTopLeft(*timer, 0, 0, w, 18);
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label = ScreenKit::AddLabel(*timer, "Label", {4, 0, w - 8, 18},
                                             CellText.WithSize(12).WithColour(MutedInk).Centred());
    timerView->m_Format.m_LocalizationPattern = std::string(CellTemplates::WelfareCooldownKey);

    engine::widgets::Button* take =
        AddKeyButton(slot, "TakeButton", {8, h - 40, w - 16, 32}, CellTemplates::TakeKey, 14);
    ProjectUtils::ButtonWithStatesBehaviour* buttonStates = AddButtonStates(*take);
    if (look.Video) {
        // A video (or its tickets) takes the service: the request names it, at the place of its
        // category, and the launch hides the button where no advertising is bound.
        Ads::RewardedVideoLaunchBehaviour::AddTo(*take, Ads::RewardedVideoLocation::None);
        take->GetGameObject().AddComponent<Ads::RewardedVideoItemComponent>();
        ScreenKit::AddIcon(take->GetGameObject(), "VideoMark", {4, 4, 24, 24}, "rewarded_video")
            ->SetRaycastTarget(false);
        return;
    }
    auto* guard = slot.AddComponent<WelfareView::WelfareItemActivateGuardBehaviour>();
    guard->m_OnAvailabilityChanged.AddListener(
        slot.GetLifetime(), [buttonStates](bool available) { buttonStates->SetDisabledState(!available); });
    take->OnClick.AddListener(slot.GetLifetime(), [guard] { guard->Activate(); });
}

// The lessons find a service's slot by the service's name and point at its take button.
void AddWelfareTutorialMarker(engine::GameObject& slot) {
    engine::GameObject* takeObject = slot.FindChild("TakeButton");
    auto* take = takeObject ? takeObject->GetComponent<engine::widgets::Button>() : nullptr;
    auto* marked = Tutorial::TutorialMarkerBehaviour::AddTo(slot, {}, take, Tutorial::PointerLocation::Up);
    if (take) {
        marked->PointerTarget = &take->GetRectTransform();
    }
    slot.AddComponent<TutorialItemMarkerBehaviour>()->m_Marker = marked;
}

void BuildWelfareVideoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, CellTemplates::WelfareSlotHeight});
    BuildWelfareSlot(root, {.Video = true});
    AddWelfareTutorialMarker(root);
    root.AddComponent<CellUpdaterBehaviour>();
}

// The root's children are the slots, one per item of the group, in order.
engine::Templates::Build WelfareGroup(int slots) {
    return [slots](engine::GameObject& root) {
        constexpr float height = CellTemplates::WelfareSlotHeight;
        root.GetRectTransform().SetSizeDelta({CellWidth, height});
        constexpr float gap = 8.0f;
        const float width = (CellWidth - gap) / 2.0f;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = root.CreateChild("Item" + std::to_string(i));
            ScreenKit::PlaceTopLeft(*slot, static_cast<float>(i) * (width + gap), 0, width, height);
            BuildWelfareSlot(*slot, {.Width = width});
            AddWelfareTutorialMarker(*slot);
        }
        root.AddComponent<CellUpdaterBehaviour>();
    };
}

void BuildStoreTransferItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 96});
    ScreenKit::Icon(root, "item_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*icon, 10, 12, 72, 72);
    auto* view = root.AddComponent<StoreTransferItemBehaviour>();
    view->m_Icon = ScreenKit::Icon(*icon);
    view->m_TitleLabel =
        ScreenKit::AddLabel(root, "Title", {TextX + 8, 12, TextWidth - 8, 72}, CellText.WithSize(16));
    engine::widgets::Button* open =
        AddKeyButton(root, "OpenButton", {ActionsX, 28, ActionsWidth, 40}, CellTemplates::OpenStoreKey, 16);
    open->OnClick.AddListener(root.GetLifetime(), [view] { view->OpenStore(); });
}

// How fast the welfare value changes a month, with the level at which it turns critical.
void BuildWelfareInfoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 112});
    ScreenKit::Icon(root, "item_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*icon, 10, 20, 72, 72);
    auto* info = root.AddComponent<WelfareInfoItemBehaviour>();
    info->m_Icon = ScreenKit::Icon(*icon);
    info->m_ValueLabel = ScreenKit::AddLabel(root, "Title", {TextX + 8, 10, CellWidth - TextX - 20, 28},
                                             CellText.WithSize(20));
    info->m_InfoLabel = ScreenKit::AddLabel(
        root, "Details", {TextX + 8, 40, CellWidth - TextX - 20, 62},
        CellText.WithSize(13).WithColour(MutedInk).Aligned(engine::widgets::HorizontalAlignment::Left,
                                                           engine::widgets::VerticalAlignment::Top));
    root.AddComponent<CellUpdaterBehaviour>();
}

// A row of the lost-items dialog: what was lost.
void BuildLostItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellTemplates::DialogRowWidth, 64});
    ScreenKit::Icon(root, "item_cell");
    AddItemIcon(root, 8, 8, 48);
    AddItemText(root, "Title", TextProviderBehaviour::TextTag::Title,
                {64, 8, CellTemplates::DialogRowWidth - 72, 48}, CellText.WithSize(16));
}

// A line of the payments panel: the payment's icon and its text, filled by the panel's views.
void BuildPaymentItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({560, 48});
    engine::GameObject* icon = root.CreateChild("Icon");
    ScreenKit::PlaceTopLeft(*icon, 4, 4, 40, 40);
    ScreenKit::Icon(*icon);
    ScreenKit::AddLabel(root, "Label", {52, 0, 380, 48}, CellText.WithSize(20));
    ScreenKit::AddLabel(root, "Value", {436, 0, 120, 48}, CellText.WithSize(20));
    PaymentsView::PaymentItemTemplate::Fill(root);
}

}  // namespace

void CellTemplates::Register(engine::Templates& templates) {
    const auto path = [](std::string_view p) { return std::string(p); };
    templates.Register(path(InventoryItem), Cell({.Height = 150, .Sell = true}));
    templates.Register(
        path(PremiumInventoryItem),
        Cell({.Height = 150, .Premium = true, .Sell = true, .Store = StoreSale::WhilePremium}));
    templates.Register(path(InventoryItemTransport),
                       Cell({.Height = 160, .Sell = true, .SellMarker = CellTemplates::SellTransportMarker}));
    templates.Register(path(PremiumInventoryItemTransport),
                       Cell({.Height = 160,
                             .Premium = true,
                             .Sell = true,
                             .SellMarker = CellTemplates::SellTransportMarker,
                             .Store = StoreSale::WhilePremium}));
    templates.Register(path(InventoryItemWithCharacter), Cell({.Height = 160, .Sell = true}));
    templates.Register(
        path(PremiumInventoryItemWithCharacter),
        Cell({.Height = 160, .Premium = true, .Sell = true, .Store = StoreSale::WhilePremium}));
    // Investments are bought in the store only.
    templates.Register(path(InvestmentItem), Cell({.Height = 150, .Store = StoreSale::Always}));
    templates.Register(path(PremiumInvestmentItem),
                       Cell({.Height = 150, .Premium = true, .Store = StoreSale::Always}));
    templates.Register(path(SpecialItemJob), Cell({.Height = 170, .Job = true, .TakeKey = TakeJobKey}));
    templates.Register(path(HiddenJobItem),
                       Cell({.Height = 170, .Job = true, .Hidden = true, .TakeKey = TakeJobKey}));
    templates.Register(path(ItemJobWithStar),
                       Cell({.Height = 170, .Job = true, .Stars = true, .TakeKey = TakeJobKey}));
    templates.Register(
        path(HiddenJobWithStarItem),
        Cell({.Height = 170, .Job = true, .Hidden = true, .Stars = true, .TakeKey = TakeJobKey}));
    templates.Register(path(ItemRichestPerson), Cell({.Height = 204, .Job = true, .TakeKey = TakeJobKey}));
    templates.Register(path(HiddenItemRichestPerson),
                       Cell({.Height = 204, .Job = true, .Hidden = true, .TakeKey = TakeJobKey}));
    templates.Register(path(SpecialItemEducation),
                       Cell({.Height = 160, .Education = true, .TakeKey = TakeEducationKey}));
    templates.Register(path(RequirementCell), &BuildRequirementCell);
    templates.Register(path(Delimiter), &BuildDelimiter);
    templates.Register(path(WelfareVideoItem), &BuildWelfareVideoItem);
    templates.Register(path(WelfareGroupItem1), WelfareGroup(1));
    templates.Register(path(WelfareGroupItem2), WelfareGroup(2));
    templates.Register(path(StoreTransferItem), &BuildStoreTransferItem);
    templates.Register(path(WelfareInfoItem), &BuildWelfareInfoItem);
    templates.Register(path(LostItem), &BuildLostItem);
    templates.Register(path(PaymentItem), &BuildPaymentItem);
}

}  // namespace ItemsView
