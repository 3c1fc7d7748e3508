#include "ui/items/factories/CellTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "ui/items/CellComponents.h"
#include "ui/items/Glossary.h"
#include "ui/items/ItemAdapters.h"
#include "ui/items/ItemTimers.h"
#include "ui/items/PaymentViews.h"
#include "ui/items/RequirementsView.h"
#include "ui/items/actions/ItemActions.h"
#include "ui/items/factories/MetaStarViews.h"
#include "ui/small/ViewLayout.h"
#include "util/components/ButtonWithStatesBehaviour.h"
#include "util/components/ObserverBehaviour.h"

namespace ItemsView {

namespace {

using State = InventoryItem::State;

constexpr float CellWidth = 680.0f;

// By the top-left corner, from the parent's top-left corner.
constexpr auto Place = &GameView::ViewLayout::PlaceTopLeft;

engine::widgets::Image* AddPanel(engine::GameObject& object, const char* sprite) {
    auto* image = object.AddComponent<engine::widgets::Image>();
    image->SetSprite(sprite);
    return image;
}

engine::widgets::Text* AddLabel(engine::GameObject& parent, const char* name, float x, float y, float width,
                                float height, int fontSize) {
    engine::GameObject* object = parent.CreateChild(name);
    Place(*object, x, y, width, height);
    auto* text = object->AddComponent<engine::widgets::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::widgets::HorizontalAlignment::Left,
                       engine::widgets::VerticalAlignment::Middle);
    return text;
}

engine::widgets::Text* AddItemText(engine::GameObject& parent, const char* name,
                                   TextProviderBehaviour::TextTag tag, float x, float y, float width,
                                   float height, int fontSize) {
    engine::widgets::Text* text = AddLabel(parent, name, x, y, width, height, fontSize);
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
};

// The quit button of a held job or course: its caption names what is quit, a tap opens the panel.
engine::GameObject* AddQuitButton(engine::GameObject& actions, float y) {
    engine::widgets::Button* button = AddButton(actions, "QuitButton", 0, y, 152, 40, "button");
    auto* quit = button->GetGameObject().AddComponent<CoreItemQuitButtonBehaviour>();
    quit->m_Label = AddLabel(button->GetGameObject(), "Label", 8, 0, 136, 40, 18);
    button->OnClick.AddListener([quit] { quit->Activate(); });
    return &button->GetGameObject();
}

// The parts every item cell has: the state-coloured panel, the icon, the title and details, the
// payment, the requirement lines, the timer, and the take and speed-up buttons by state.
void BuildItemCell(engine::GameObject& root, const Look& look) {
    root.GetRectTransform().SetSizeDelta({CellWidth, look.Height});

    auto* background = AddPanel(root, look.Premium ? "premium_cell" : "item_cell");
    auto* colors = root.AddComponent<StateColorComponent>();
    colors->m_Target = background;
    colors->m_Colors = {
        {State::Locked, {214, 210, 204, 255}},       {State::Available, {255, 255, 255, 255}},
        {State::NotAvailable, {240, 236, 230, 255}}, {State::Active, {220, 244, 220, 255}},
        {State::SpeedUp, {255, 240, 205, 255}},      {State::Premium, {255, 236, 180, 255}},
    };

    engine::widgets::Image* icon = AddIcon(root, 16, 16, 96);
    auto* hiddenIcon = icon->GetGameObject().AddComponent<HiddenIconBehaviour>();
    hiddenIcon->m_Target = icon;

    engine::GameObject* content = root.CreateChild("Content");
    Place(*content, 128, 8, CellWidth - 128 - 176, look.Height - 16);
    AddItemText(*content, "Title", TextProviderBehaviour::TextTag::Title, 0, 0, CellWidth - 304, 32, 24);
    AddItemText(*content, "Details", TextProviderBehaviour::TextTag::Details, 0, 32, CellWidth - 304, 28, 18);

    // The payment: the price of taking it, then what it earns or costs a month.
    engine::GameObject* payment = content->CreateChild("Payment");
    Place(*payment, 0, 60, CellWidth - 304, 28);
    auto* paymentProvider = root.AddComponent<PaymentProviderBehaviour>();
    engine::widgets::Text* oneTimeLabel = AddLabel(*payment, "OneTime", 0, 0, 180, 28, 18);
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    oneTime->m_OnValueChanged.AddListener([oneTimeLabel](const std::string& v) { oneTimeLabel->SetText(v); });
    engine::widgets::Text* monthlyLabel = AddLabel(*payment, "Monthly", 190, 0, 186, 28, 18);
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    monthly->m_OnValueChanged.AddListener([monthlyLabel](const std::string& v) { monthlyLabel->SetText(v); });
    paymentProvider->m_Targets = {oneTime, monthly};

    // The lines that are not met yet.
    engine::GameObject* requirements = content->CreateChild("Requirements");
    Place(*requirements, 0, 92, CellWidth - 304, look.Height - 108);
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;

    engine::GameObject* actions = root.CreateChild("Actions");
    Place(*actions, CellWidth - 168, 16, 152, look.Height - 32);

    engine::widgets::Button* take = AddButton(*actions, "TakeButton", 0, 0, 152, 56, "button");
    AddLabel(take->GetGameObject(), "Label", 8, 0, 136, 56, 20)->SetText("OK");

    // The time left while the item is cooling down, and the button that ends it at once.
    engine::GameObject* timer = actions->CreateChild("Timer");
    Place(*timer, 0, 0, 152, 28);
    root.AddComponent<TimerItemBehaviour>();
    auto* timerView = timer->AddComponent<TimerView::ItemsTimerBehaviour>();
    timerView->m_Target = timer;
    timerView->m_Label = AddLabel(*timer, "Label", 0, 0, 152, 28, 18);
    timerView->m_Format.m_LocalizationPattern = std::string(CellTemplates::TimerKey);

    engine::widgets::Button* speedUpButton = AddButton(*actions, "SpeedUpButton", 0, 32, 152, 48, "button");
    auto* speedUp = root.AddComponent<SpeedUpItemBehaviour>();
    speedUpButton->OnClick.AddListener([speedUp] { speedUp->SpeedUp(); });

    engine::GameObject* activeMark = actions->CreateChild("ActiveMark");
    Place(*activeMark, 52, 0, 48, 48);
    AddPanel(*activeMark, "requirement_met");

    engine::GameObject* lock = actions->CreateChild("Lock");
    Place(*lock, 52, 0, 48, 48);
    AddPanel(*lock, "item_locked");

    // The timer, the hidden look and the star button follow the model through this.
    root.AddComponent<CellUpdaterBehaviour>();

    auto* states = root.AddComponent<StateViewComponent>();
    states->m_Targets = {
        {State::Available, &take->GetGameObject()},
        {State::NotAvailable, &take->GetGameObject()},
        {State::Premium, &take->GetGameObject()},
        {State::SpeedUp, timer},
        {State::SpeedUp, &speedUpButton->GetGameObject()},
        {State::Active, activeMark},
        {State::Locked, lock},
    };

    if (look.Job) {
        // The job's quit button, its check mark and the frame of a completed job.
        engine::GameObject* quit = AddQuitButton(*actions, look.Height - 80);
        engine::GameObject* check = actions->CreateChild("CheckIcon");
        Place(*check, 104, look.Height - 80, 40, 40);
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
        states->m_Targets.push_back({State::SpeedUp, AddQuitButton(*actions, look.Height - 80)});
    }

    if (look.Sell) {
        // The sale price on the sell button, or the check mark of a held item that cannot be sold.
        engine::widgets::Button* sell =
            AddButton(*actions, "SellButton", 0, look.Height - 80, 152, 40, "button");
        engine::widgets::Text* priceLabel = AddLabel(sell->GetGameObject(), "Label", 8, 0, 136, 40, 18);
        auto* price = priceLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
        price->m_Format.m_LocalizationPattern = std::string(CellTemplates::SellKey);
        price->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
        price->m_OnValueChanged.AddListener([priceLabel](const std::string& v) { priceLabel->SetText(v); });
        auto* seller = sell->GetGameObject().AddComponent<CoreItemSellBehaviour>();
        seller->m_PaymentBehaviour = price;
        sell->OnClick.AddListener([seller] { seller->Sell(); });
        engine::GameObject* check = actions->CreateChild("CheckIcon");
        Place(*check, 104, look.Height - 80, 40, 40);
        AddPanel(*check, "requirement_met");
        auto* sellView = root.AddComponent<CoreItemSellButtonVisibilityBehaviour>();
        sellView->m_SellButton = &sell->GetGameObject();
        sellView->m_CheckIcon = check;
    }

    if (look.Hidden) {
        // A job too far ahead shows a question mark instead of its details.
        engine::GameObject* hiddenState = root.CreateChild("HiddenState");
        Place(*hiddenState, 128, 8, CellWidth - 304, look.Height - 16);
        AddLabel(*hiddenState, "Label", 0, 0, CellWidth - 304, 32, 24)->SetText("?");
        auto* hidden = root.AddComponent<ItemsViewIntegration::HiddenJobItemBehaviour>();
        hidden->m_HiddenState = hiddenState;
        hidden->m_NormalState = content;
    }

    if (look.Stars) {
        engine::GameObject* badge = root.CreateChild("StarsBadge");
        Place(*badge, 80, 8, 48, 32);
        AddPanel(*badge, "stars_badge");
        auto* stars = badge->AddComponent<MetaStarBehaviour>();
        stars->m_Target = badge;
        stars->m_Label = AddLabel(*badge, "Label", 4, 0, 40, 32, 18);

        engine::widgets::Button* button =
            AddButton(*actions, "StarsButton", 0, look.Height - 120, 152, 36, "button");
        auto* states = button->GetGameObject().AddComponent<ProjectUtils::ButtonWithStatesBehaviour>();
        states->m_Button = button;
        states->m_NormalState.m_NormalSprite = "button";
        states->m_NormalState.m_PressedSprite = "button_pressed";
        states->m_DisabledState.m_NormalSprite = "button_disabled";
        states->m_DisabledState.m_PressedSprite = "button_disabled";
        auto* collect = root.AddComponent<MetaStarStateBehaviour>();
        collect->m_Button = states;
        collect->m_Label.Target = AddLabel(button->GetGameObject(), "Label", 8, 0, 136, 36, 18);
        collect->m_Label.Format.m_LocalizationPattern = std::string(CellTemplates::StarsButtonKey);
        collect->m_Hint.Location = GameView::PopUpHintLocation::Up;
        collect->m_Hint.Source = &button->GetGameObject().GetRectTransform();
        collect->m_Hint.Text.m_LocalizationPattern = std::string(CellTemplates::StarsHintKey);
        button->OnClick.AddListener([collect] { collect->Activate(); });
    }
}

engine::Templates::Build Cell(Look look) {
    return [look](engine::GameObject& root) { BuildItemCell(root, look); };
}

void BuildDelimiter(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 56});
    engine::widgets::Text* text = AddLabel(root, "Title", 16, 8, CellWidth - 32, 40, 22);
    auto* title = text->GetGameObject().AddComponent<DelimiterTitleBehaviour>();
    title->m_OnTextChanged.AddListener([text](const std::string& value) { text->SetText(value); });
}

// One welfare service: its icon, name and the button that takes it.
void BuildWelfareSlot(engine::GameObject& slot, float width, float height) {
    AddPanel(slot, "item_cell");
    AddIcon(slot, 12, 12, height - 72);
    AddItemText(slot, "Title", TextProviderBehaviour::TextTag::Title, 12, height - 56, width - 24, 24, 18);
    AddButton(slot, "TakeButton", 12, height - 30, width - 24, 24, "button");
}

void BuildWelfareVideoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 140});
    BuildWelfareSlot(root, CellWidth, 140);
}

// The root's children are the slots, one per item of the group, in order.
engine::Templates::Build WelfareGroup(int slots) {
    return [slots](engine::GameObject& root) {
        constexpr float height = 150;
        root.GetRectTransform().SetSizeDelta({CellWidth, height});
        const float width = (CellWidth - 8.0f * static_cast<float>(slots + 1)) / static_cast<float>(slots);
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = root.CreateChild("Item" + std::to_string(i));
            Place(*slot, 8.0f + static_cast<float>(i) * (width + 8.0f), 0, width, height);
            BuildWelfareSlot(*slot, width, height);
        }
    };
}

void BuildStoreTransferItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 120});
    AddPanel(root, "item_cell");
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 16, 12, 96, 96);
    auto* view = root.AddComponent<StoreTransferItemBehaviour>();
    view->m_Icon = icon->AddComponent<engine::widgets::Image>();
    view->m_TitleLabel = AddLabel(root, "Title", 128, 12, CellWidth - 312, 96, 24);
    engine::widgets::Button* open = AddButton(root, "OpenButton", CellWidth - 168, 32, 152, 56, "button");
    open->OnClick.AddListener([view] { view->OpenStore(); });
}

void BuildWelfareInfoItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({CellWidth, 120});
    AddPanel(root, "panel");
    AddIcon(root, 16, 12, 96);
    AddItemText(root, "Title", TextProviderBehaviour::TextTag::Title, 128, 12, CellWidth - 144, 32, 22);
    AddItemText(root, "Details", TextProviderBehaviour::TextTag::Details, 128, 48, CellWidth - 144, 60, 18);
}

// A row of the lost-items dialog: what was lost.
void BuildLostItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({560, 96});
    AddPanel(root, "item_cell");
    AddIcon(root, 8, 8, 80);
    AddItemText(root, "Title", TextProviderBehaviour::TextTag::Title, 100, 8, 452, 80, 22);
}

// A line of the payments panel: the payment's icon and its text, filled by the panel's views.
void BuildPaymentItem(engine::GameObject& root) {
    root.GetRectTransform().SetSizeDelta({560, 48});
    engine::GameObject* icon = root.CreateChild("Icon");
    Place(*icon, 4, 4, 40, 40);
    icon->AddComponent<engine::widgets::Image>();
    AddLabel(root, "Label", 52, 0, 380, 48, 20);
    AddLabel(root, "Value", 436, 0, 120, 48, 20);
}

}  // namespace

void CellTemplates::Register(engine::Templates& templates) {
    const auto path = [](std::string_view p) { return std::string(p); };
    templates.Register(path(InventoryItem), Cell({.Sell = true}));
    templates.Register(path(PremiumInventoryItem), Cell({.Premium = true, .Sell = true}));
    templates.Register(path(InventoryItemTransport), Cell({.Height = 170, .Sell = true}));
    templates.Register(path(PremiumInventoryItemTransport),
                       Cell({.Height = 170, .Premium = true, .Sell = true}));
    templates.Register(path(InventoryItemWithCharacter), Cell({.Height = 170, .Sell = true}));
    templates.Register(path(PremiumInventoryItemWithCharacter),
                       Cell({.Height = 170, .Premium = true, .Sell = true}));
    templates.Register(path(InvestmentItem), Cell({}));
    templates.Register(path(PremiumInvestmentItem), Cell({.Premium = true}));
    templates.Register(path(SpecialItemJob), Cell({.Height = 180, .Job = true}));
    templates.Register(path(HiddenJobItem), Cell({.Height = 180, .Job = true, .Hidden = true}));
    templates.Register(path(ItemJobWithStar), Cell({.Height = 180, .Job = true, .Stars = true}));
    templates.Register(path(HiddenJobWithStarItem),
                       Cell({.Height = 180, .Job = true, .Hidden = true, .Stars = true}));
    templates.Register(path(ItemRichestPerson), Cell({.Height = 220, .Job = true}));
    templates.Register(path(HiddenItemRichestPerson), Cell({.Height = 220, .Job = true, .Hidden = true}));
    templates.Register(path(SpecialItemEducation), Cell({.Height = 170, .Education = true}));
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
