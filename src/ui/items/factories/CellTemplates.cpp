#include "ui/items/factories/CellTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/scene/ViewLayout.h"
#include "ui/items/CellComponents.h"
#include "ui/items/Glossary.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/ItemTimers.h"
#include "ui/items/PaymentViews.h"
#include "ui/items/RequirementItemTemplate.h"
#include "ui/items/RequirementsView.h"
#include "ui/items/actions/ItemActions.h"
#include "ui/items/actions/RewardedSpeedUp.h"
#include "ui/items/activation/RequirementsPanel.h"
#include "ui/items/cooldown/CooldownView.h"
#include "ui/items/factories/MetaStarViews.h"
#include "ui/items/markers/MarkerViews.h"
#include "ui/items/payments/PaymentsPanelTemplate.h"
#include "ui/items/welfare/WelfareInfo.h"
#include "util/components/ButtonWithStatesBehaviour.h"
#include "util/components/ObserverBehaviour.h"
#include "util/components/TranslationBehaviour.h"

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

// By the top-left corner, from the parent's top-left corner.
constexpr auto Place = &GameView::ViewLayout::PlaceTopLeft;

// A button caption in the current language.
class CellCaption final : public LocalizationUtils::TranslationBehaviour,
                          public ProjectUtils::Injectable<CellCaption> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        TranslationBehaviour::Init(std::move(localization));
    }
};

engine::widgets::Image* AddPanel(engine::GameObject& object, const char* sprite) {
    auto* image = object.AddComponent<engine::widgets::Image>();
    image->SetSprite(sprite);
    return image;
}

engine::widgets::Text* AddLabel(engine::GameObject& parent, const char* name, float x, float y, float width,
                                float height, int fontSize, engine::Rgba colour = Ink) {
    engine::GameObject* object = parent.CreateChild(name);
    Place(*object, x, y, width, height);
    auto* text = object->AddComponent<engine::widgets::Text>();
    text->SetFontSize(fontSize);
    text->SetColour(colour);
    text->SetAlignment(engine::widgets::HorizontalAlignment::Left,
                       engine::widgets::VerticalAlignment::Middle);
    return text;
}

engine::widgets::Text* AddItemText(engine::GameObject& parent, const char* name,
                                   TextProviderBehaviour::TextTag tag, float x, float y, float width,
                                   float height, int fontSize, engine::Rgba colour = Ink) {
    engine::widgets::Text* text = AddLabel(parent, name, x, y, width, height, fontSize, colour);
    auto* provider = text->GetGameObject().AddComponent<TextProviderBehaviour>();
    provider->m_Tag = tag;
    provider->m_OnValueChanged.AddListener([text](const std::string& value) { text->SetText(value); });
    return text;
}

engine::widgets::Image* AddIcon(engine::GameObject& parent, float x, float y, float size) {
    engine::GameObject* icon = parent.CreateChild("Icon");
    Place(*icon, x, y, size, size);
    auto* image = icon->AddComponent<engine::widgets::Image>();
    icon->AddComponent<IconBehaviour>()->m_Icon = image;
    return image;
}

engine::widgets::Button* AddButton(engine::GameObject& parent, const char* name, float x, float y,
                                   float width, float height, const char* sprite) {
    engine::GameObject* object = parent.CreateChild(name);
    Place(*object, x, y, width, height);
    AddPanel(*object, sprite);
    return object->AddComponent<engine::widgets::Button>();
}

// A centred white caption over a button.
engine::widgets::Text* AddCaption(engine::widgets::Button& button, int fontSize) {
    const engine::Vector2 size = button.GetGameObject().GetRectTransform().GetSizeDelta();
    engine::widgets::Text* text =
        AddLabel(button.GetGameObject(), "Label", 4, 0, size.X - 8, size.Y, fontSize, White);
    text->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                       engine::widgets::VerticalAlignment::Middle);
    return text;
}

// A button whose caption is a text key.
engine::widgets::Button* AddKeyButton(engine::GameObject& parent, const char* name, float x, float y,
                                      float width, float height, std::string_view key, int fontSize = 15) {
    engine::widgets::Button* button = AddButton(parent, name, x, y, width, height, "button");
    engine::widgets::Text* text = AddCaption(*button, fontSize);
    text->SetText(std::string(key));
    auto* caption = text->GetGameObject().AddComponent<CellCaption>();
    caption->m_String.m_LocalizationPattern = std::string(key);
    caption->m_OnTextChanged.AddListener([text](const std::string& value) { text->SetText(value); });
    return button;
}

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
    std::string_view TakeKey = CellTemplates::TakeKey;
};

// The quit button of a held job or course: its caption names what is quit, a tap opens the panel.
engine::GameObject* AddQuitButton(engine::GameObject& actions, float y) {
    engine::widgets::Button* button = AddButton(actions, "QuitButton", 0, y, ActionsWidth, 34, "button");
    auto* quit = button->GetGameObject().AddComponent<CoreItemQuitButtonBehaviour>();
    quit->m_Label = AddCaption(*button, 14);
    button->OnClick.AddListener([quit] { quit->Activate(); });
    return &button->GetGameObject();
}

// The parts every item cell has: the state-coloured panel, the icon, the title and details, the
// payment, the requirement icons, the timer, and the take and speed-up buttons by state. The text
// column sits between the icon and the buttons' column, so no two texts share a place.
void BuildItemCell(engine::GameObject& root, const Look& look) {
    root.GetRectTransform().SetSizeDelta({CellWidth, look.Height});

    auto* background = AddPanel(root, look.Premium ? "premium_cell" : "item_cell");
    auto* colors = root.AddComponent<StateColorComponent>();
    colors->m_Target = background;
    colors->m_Colors = {
        {State::Locked, {226, 222, 216, 255}},       {State::Available, {255, 255, 255, 255}},
        {State::NotAvailable, {244, 241, 236, 255}}, {State::Active, {226, 246, 226, 255}},
        {State::SpeedUp, {255, 243, 214, 255}},      {State::Premium, {255, 238, 190, 255}},
    };

    engine::widgets::Image* icon = AddIcon(root, 10, 10, 64);
    auto* hiddenIcon = icon->GetGameObject().AddComponent<HiddenIconBehaviour>();
    hiddenIcon->m_Target = icon;
    // Two tools at work over the icon while the item cools down.
    ItemsCooldownView::CooldownCellParts::Add(icon->GetGameObject(), hiddenIcon);

    engine::GameObject* content = root.CreateChild("Content");
    Place(*content, TextX, 8, TextWidth, look.Height - 16);
    AddItemText(*content, "Title", TextProviderBehaviour::TextTag::Title, 0, 0, TextWidth, 22, 16);
    AddItemText(*content, "Details", TextProviderBehaviour::TextTag::Details, 0, 22, TextWidth, 46, 12,
                MutedInk);

    // The payment: the price of taking it, then what it earns or costs a month, a line each. Its
    // lines reach under the buttons' column, which is free at that height in every state.
    constexpr float paymentWidth = CellWidth - TextX - 10;
    engine::GameObject* payment = content->CreateChild("Payment");
    Place(*payment, 0, 70, paymentWidth, 36);
    auto* paymentProvider = root.AddComponent<PaymentProviderBehaviour>();
    engine::widgets::Text* oneTimeLabel = AddLabel(*payment, "OneTime", 0, 0, paymentWidth, 18, 13);
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    oneTime->m_OnValueChanged.AddListener([oneTimeLabel](const std::string& v) { oneTimeLabel->SetText(v); });
    engine::widgets::Text* monthlyLabel = AddLabel(*payment, "Monthly", 0, 18, paymentWidth, 18, 13);
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    monthly->m_OnValueChanged.AddListener([monthlyLabel](const std::string& v) { monthlyLabel->SetText(v); });
    paymentProvider->m_Targets = {oneTime, monthly};

    // What taking it needs, an icon per line with its mark, in rows under the icon and the texts.
    engine::GameObject* requirements = content->CreateChild("Requirements");
    Place(*requirements, -TextX + 10, 112, ActionsX - 10 - 8, look.Height - 16 - 112);
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    grid->SetCellSize({CellTemplates::RequirementWidth, CellTemplates::RequirementHeight});
    grid->SetSpacing({2, 2});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    lines->m_Container = requirements;
    lines->m_Tag = std::string(CellTemplates::RequirementTag);
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;

    engine::GameObject* actions = root.CreateChild("Actions");
    Place(*actions, ActionsX, 10, ActionsWidth, look.Height - 20);
    const float bottom = look.Height - 20 - 34;

    engine::widgets::Button* takeButton =
        AddKeyButton(*actions, "TakeButton", 0, 0, ActionsWidth, 40, look.TakeKey, 16);
    // A tap goes down the road from the requirements to the core.
    WireTakeButton(*takeButton);
    engine::GameObject* take = &takeButton->GetGameObject();

    // The time left while the item is cooling down, and the button that ends it at once.
    engine::GameObject* timer = actions->CreateChild("Timer");
    Place(*timer, 0, 0, ActionsWidth, 20);
    root.AddComponent<TimerItemBehaviour>();
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label = AddLabel(*timer, "Label", 0, 0, ActionsWidth, 20, 13);
    timerView->m_Label->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                                     engine::widgets::VerticalAlignment::Middle);
    timerView->m_Format.m_LocalizationPattern = std::string(CellTemplates::TimerKey);

    // The speed-up is a reward: the slot shows by state, its button only while advertising can
    // serve it, and a tap asks for the reward.
    engine::GameObject* speedUpSlot = actions->CreateChild("SpeedUp");
    Place(*speedUpSlot, 0, 22, ActionsWidth, 34);
    engine::widgets::Button* speedUpButton =
        AddKeyButton(*speedUpSlot, "SpeedUpButton", 0, 0, ActionsWidth, 34, CellTemplates::SpeedUpKey, 14);
    speedUpButton->GetGameObject().SetActive(false);
    auto* rewardedSpeedUp = root.AddComponent<RewardedSpeedUpBehaviour>();
    rewardedSpeedUp->m_SpeedUp = root.AddComponent<SpeedUpItemBehaviour>();
    rewardedSpeedUp->m_Button = &speedUpButton->GetGameObject();
    speedUpButton->OnClick.AddListener([rewardedSpeedUp] { rewardedSpeedUp->Launch(); });

    engine::GameObject* activeMark = actions->CreateChild("ActiveMark");
    Place(*activeMark, (ActionsWidth - 40) / 2, 0, 40, 40);
    AddPanel(*activeMark, "requirement_met");

    engine::GameObject* lock = actions->CreateChild("Lock");
    Place(*lock, (ActionsWidth - 40) / 2, 0, 40, 40);
    AddPanel(*lock, "item_locked");

    // The timer, the hidden look and the star button follow the model through this.
    root.AddComponent<CellUpdaterBehaviour>();

    auto* states = root.AddComponent<StateViewComponent>();
    states->m_Targets = {
        {State::Available, take},
        {State::NotAvailable, take},
        {State::Premium, take},
        {State::SpeedUp, timer},
        {State::SpeedUp, speedUpSlot},
        {State::Active, activeMark},
        {State::Locked, lock},
    };

    if (look.Job) {
        // The job's quit button, its check mark (where the held mark stands) and the frame of a
        // completed job.
        engine::GameObject* quit = AddQuitButton(*actions, bottom);
        engine::GameObject* check = actions->CreateChild("CheckIcon");
        Place(*check, (ActionsWidth - 40) / 2, 0, 40, 40);
        AddPanel(*check, "requirement_met");
        engine::GameObject* frame = root.CreateChild("CompletedFrame");
        Place(*frame, 0, 0, CellWidth, look.Height);
        AddPanel(*frame, "completed_frame");
        auto* quitView = root.AddComponent<ItemsViewIntegration::JobQuitButtonVisibilityBehaviour>();
        quitView->m_QuitButton = quit;
        quitView->m_CheckIcon = check;
        quitView->m_CompletedFrame = frame;
    }

    if (look.Education) {
        // Only a course still in progress can be dropped.
        states->m_Targets.push_back({State::SpeedUp, AddQuitButton(*actions, bottom)});
    }

    if (look.Sell) {
        // The sale price on the sell button, or the check mark of a held item that cannot be sold.
        engine::widgets::Button* sell =
            AddButton(*actions, "SellButton", 0, bottom, ActionsWidth, 34, "button");
        engine::widgets::Text* priceLabel = AddCaption(*sell, 13);
        auto* price = priceLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
        price->m_Format.m_LocalizationPattern = std::string(CellTemplates::SellKey);
        price->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
        price->m_OnValueChanged.AddListener([priceLabel](const std::string& v) { priceLabel->SetText(v); });
        auto* seller = sell->GetGameObject().AddComponent<CoreItemSellBehaviour>();
        seller->m_PaymentBehaviour = price;
        sell->OnClick.AddListener([seller] { seller->Sell(); });
        engine::GameObject* check = actions->CreateChild("CheckIcon");
        Place(*check, (ActionsWidth - 40) / 2, 0, 40, 40);
        AddPanel(*check, "requirement_met");
        auto* sellView = root.AddComponent<CoreItemSellButtonVisibilityBehaviour>();
        sellView->m_SellButton = &sell->GetGameObject();
        sellView->m_CheckIcon = check;
    }

    if (look.Hidden) {
        // A job too far ahead shows a question mark instead of its texts, and no buttons.
        engine::GameObject* hiddenState = root.CreateChild("HiddenState");
        Place(*hiddenState, TextX, 8, TextWidth, look.Height - 16);
        AddLabel(*hiddenState, "Label", 0, 0, TextWidth, 40, 28, MutedInk)->SetText("?");
        auto* hidden = root.AddComponent<ItemsViewIntegration::HiddenJobItemBehaviour>();
        hidden->m_HiddenState = hiddenState;
        hidden->m_NormalState = content;
        root.AddComponent<ItemsViewIntegration::HiddenJobItemBehaviour>()->m_NormalState = actions;
    }

    if (look.Stars) {
        engine::GameObject* badge = root.CreateChild("StarsBadge");
        Place(*badge, 50, 6, 34, 22);
        AddPanel(*badge, "stars_badge");
        auto* stars = badge->AddComponent<MetaStarBehaviour>();
        stars->m_Target = badge;
        stars->m_Label = AddLabel(*badge, "Label", 2, 0, 30, 22, 13);
        stars->m_Label->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                                     engine::widgets::VerticalAlignment::Middle);

        engine::widgets::Button* button =
            AddButton(*actions, "StarsButton", 0, bottom - 38, ActionsWidth, 34, "button");
        auto* buttonStates = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
        buttonStates->m_Button = button;
        buttonStates->m_NormalState.m_NormalSprite = "button";
        buttonStates->m_NormalState.m_PressedSprite = "button_pressed";
        buttonStates->m_DisabledState.m_NormalSprite = "button_disabled";
        buttonStates->m_DisabledState.m_PressedSprite = "button_disabled";
        auto* collect = root.AddComponent<MetaStarStateBehaviour>();
        collect->m_Button = buttonStates;
        collect->m_Label.Target = AddCaption(*button, 13);
        collect->m_Label.Format.m_LocalizationPattern = std::string(CellTemplates::StarsButtonKey);
        collect->m_Hint.Location = GameView::PopUpHintLocation::Up;
        collect->m_Hint.Source = &button->GetGameObject().GetRectTransform();
        collect->m_Hint.Text.m_LocalizationPattern = std::string(CellTemplates::StarsHintKey);
        button->OnClick.AddListener([collect] { collect->Activate(); });
    }

    // The badge of an item the player should look at; last, so it draws over the rest.
    Markers::MarkerTemplates::AddItemMarker(root, 2, 2, 20);
}

engine::Templates::Build Cell(Look look) {
    return [look](engine::GameObject& root) { BuildItemCell(root, look); };
}

// One requirement of a cell: its icon and whether it is met; the texts are in the requirements panel.
void BuildRequirementCell(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellTemplates::RequirementWidth, CellTemplates::RequirementHeight});
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 0, 0, 22, 22);
    root.AddComponent<RequirementsView::RequirementIconBehaviour>()->m_Icon =
        icon->AddComponent<engine::widgets::Image>();
    engine::GameObject* check = root.CreateChild("Check");
    Place(*check, 22, 6, 14, 14);
    auto* mark = check->AddComponent<RequirementsView::RequirementCheckIconBehaviour>();
    mark->m_Icon = check->AddComponent<engine::widgets::Image>();
    mark->m_CheckSprite = std::string(RequirementsView::RequirementItemTemplate::CheckSprite);
    mark->m_UncheckSprite = std::string(RequirementsView::RequirementItemTemplate::UncheckSprite);
}

void BuildDelimiter(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 36});
    engine::widgets::Text* text = AddLabel(root, "Title", 12, 4, CellWidth - 24, 28, 17);
    auto* title = text->GetGameObject().AddComponent<DelimiterTitleBehaviour>();
    title->m_OnTextChanged.AddListener([text](const std::string& value) { text->SetText(value); });
}

// One welfare service: its icon, name and the button that takes it.
void BuildWelfareSlot(engine::GameObject& slot, float width, float height) {
    AddPanel(slot, "item_cell");
    AddIcon(slot, (width - (height - 84)) / 2, 8, height - 84);
    AddItemText(slot, "Title", TextProviderBehaviour::TextTag::Title, 8, height - 74, width - 16, 32, 14)
        ->SetAlignment(engine::widgets::HorizontalAlignment::Center,
                       engine::widgets::VerticalAlignment::Middle);
    AddKeyButton(slot, "TakeButton", 8, height - 40, width - 16, 32, CellTemplates::TakeKey, 14);
}

void BuildWelfareVideoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 150});
    BuildWelfareSlot(root, CellWidth, 150);
}

// The root's children are the slots, one per item of the group, in order.
engine::Templates::Build WelfareGroup(int slots) {
    return [slots](engine::GameObject& root) {
        constexpr float height = 160;
        root.GetRectTransform().SetSizeDelta({CellWidth, height});
        constexpr float gap = 8.0f;
        const float width = (CellWidth - gap * static_cast<float>(slots - 1)) / 2.0f;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = root.CreateChild("Item" + std::to_string(i));
            Place(*slot, static_cast<float>(i) * (width + gap), 0, width, height);
            BuildWelfareSlot(*slot, width, height);
        }
    };
}

void BuildStoreTransferItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 96});
    AddPanel(root, "item_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 10, 12, 72, 72);
    auto* view = root.AddComponent<StoreTransferItemBehaviour>();
    view->m_Icon = icon->AddComponent<engine::widgets::Image>();
    view->m_TitleLabel = AddLabel(root, "Title", TextX + 8, 12, TextWidth - 8, 72, 16);
    engine::widgets::Button* open =
        AddKeyButton(root, "OpenButton", ActionsX, 28, ActionsWidth, 40, CellTemplates::OpenStoreKey, 16);
    open->OnClick.AddListener([view] { view->OpenStore(); });
}

// How fast the welfare value changes a month, with the level at which it turns critical.
void BuildWelfareInfoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 112});
    AddPanel(root, "item_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 10, 20, 72, 72);
    auto* info = root.AddComponent<WelfareInfoItemBehaviour>();
    info->m_Icon = icon->AddComponent<engine::widgets::Image>();
    info->m_ValueLabel = AddLabel(root, "Title", TextX + 8, 10, CellWidth - TextX - 20, 28, 20);
    info->m_InfoLabel = AddLabel(root, "Details", TextX + 8, 40, CellWidth - TextX - 20, 62, 13, MutedInk);
    info->m_InfoLabel->SetAlignment(engine::widgets::HorizontalAlignment::Left,
                                    engine::widgets::VerticalAlignment::Top);
    root.AddComponent<CellUpdaterBehaviour>();
}

// A row of the lost-items dialog: what was lost.
void BuildLostItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellTemplates::DialogRowWidth, 64});
    AddPanel(root, "item_cell");
    AddIcon(root, 8, 8, 48);
    AddItemText(root, "Title", TextProviderBehaviour::TextTag::Title, 64, 8,
                CellTemplates::DialogRowWidth - 72, 48, 16);
}

// A line of the payments panel: the payment's icon and its text, filled by the panel's views.
void BuildPaymentItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({560, 48});
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 4, 4, 40, 40);
    icon->AddComponent<engine::widgets::Image>();
    AddLabel(root, "Label", 52, 0, 380, 48, 20);
    AddLabel(root, "Value", 436, 0, 120, 48, 20);
    PaymentsView::PaymentItemTemplate::Fill(root);
}

}  // namespace

void CellTemplates::Register(engine::Templates& templates) {
    const auto path = [](std::string_view p) { return std::string(p); };
    templates.Register(path(InventoryItem), Cell({.Height = 150, .Sell = true}));
    templates.Register(path(PremiumInventoryItem), Cell({.Height = 150, .Premium = true, .Sell = true}));
    templates.Register(path(InventoryItemTransport), Cell({.Height = 160, .Sell = true}));
    templates.Register(path(PremiumInventoryItemTransport),
                       Cell({.Height = 160, .Premium = true, .Sell = true}));
    templates.Register(path(InventoryItemWithCharacter), Cell({.Height = 160, .Sell = true}));
    templates.Register(path(PremiumInventoryItemWithCharacter),
                       Cell({.Height = 160, .Premium = true, .Sell = true}));
    templates.Register(path(InvestmentItem), Cell({.Height = 150}));
    templates.Register(path(PremiumInvestmentItem), Cell({.Height = 150, .Premium = true}));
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
