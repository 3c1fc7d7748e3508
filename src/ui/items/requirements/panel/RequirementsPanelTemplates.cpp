/*
 * Registers the requirements dialogs as templates that differ in name, look and height and share
 * one layout routine. That routine stacks icon and texts, payments, the requirement list and a
 * button row from top to bottom, with the list taking the height left over. Providers and
 * formatters are joined to their labels by the pointers and listeners set here. No item is known
 * while building: the components get it at run time, and the handlers of the find and take buttons
 * call into them.
 */
#include "ui/items/requirements/panel/RequirementsPanelTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/GridLayoutGroup.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "ui/items/activation/CoreItemActivationBehaviour.h"
#include "ui/items/cells/CellUpdaterBehaviour.h"
#include "ui/items/cells/RequirementsBehaviour.h"
#include "ui/items/cells/StateViewComponent.h"
#include "ui/items/cells/icons/IconBehaviour.h"
#include "ui/items/cells/payment/MonthlyPaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/OneTimePaymentFormatterBehaviour.h"
#include "ui/items/cells/payment/PaymentProviderBehaviour.h"
#include "ui/items/cells/texts/TextProviderBehaviour.h"
#include "ui/items/model/InventoryItem.h"
#include "ui/items/requirements/panel/RequirementsTransferBehaviour.h"
#include "ui/items/requirements/views/RequirementsListBehaviour.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "util/ui/kit/TextStyle.h"

namespace ItemsView {

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::PlaceTopLeft;
using ScreenKit::Translate;

// The screen is 390 points wide; the panel keeps a margin on each side.
constexpr float Width = 358.0f;
constexpr float Margin = 16.0f;
constexpr float IconSize = 80.0f;
// 16 + 80 + 12 = 108, so the texts start 12 points right of the icon.
constexpr float TextX = Margin + IconSize + 12.0f;
// With the grid's spacing of 2, each further line takes 32 points.
constexpr float LineHeight = 30.0f;
constexpr float ButtonHeight = 52.0f;

// Read from the left, unlike the panels' centred texts; ink on the light panel.
constexpr ScreenKit::TextStyle LeftText = GameView::PanelParts::PanelText.Aligned(
    engine::widgets::HorizontalAlignment::Left, engine::widgets::VerticalAlignment::Middle);

// A caption a little inside its button.
constexpr ScreenKit::TextStyle ButtonText = GameView::PanelParts::CaptionText.WithSize(18);

// Height moves the buttons and stretches the list; the parts above keep their places. Premium
// changes nothing but the last name given to BuildRoot.
void BuildPanel(GameObject& root, bool premium, float height) {
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {Width, height}, premium ? "premium_cell" : "panel");

    GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, Margin, Margin, IconSize, IconSize);
    auto* image = ScreenKit::Icon(*icon);
    icon->AddComponent<IconBehaviour>()->m_Icon = image;

    TextProviderBehaviour::AddTo(
        *ScreenKit::AddLabel(root, "Title", {TextX, Margin, Width - TextX - Margin, 30},
                             LeftText.WithSize(22)),
        TextProviderBehaviour::TextTag::Title);
    // Starts at 48 and ends at 96, level with the bottom of the icon.
    TextProviderBehaviour::AddTo(
        *ScreenKit::AddLabel(root, "Details", {TextX, Margin + 32, Width - TextX - Margin, 48},
                             LeftText.WithSize(14)),
        TextProviderBehaviour::TextTag::Details);

    // The price of taking it and what it earns or costs a month.
    const float paymentY = Margin + IconSize + 12;
    // Two equal columns with 8 between them: (358 - 32 - 8) / 2 = 159, so the second starts at 183
    // and ends at 342, on the right margin.
    constexpr float paymentWidth = (Width - 2 * Margin - 8) / 2;
    auto* payments = root.AddComponent<PaymentProviderBehaviour>();
    Text* oneTimeLabel =
        ScreenKit::AddLabel(root, "OneTime", {Margin, paymentY, paymentWidth, 28}, LeftText.WithSize(16));
    // The formatter sits on its label's object and the provider on the root, so the two are tied
    // by m_Targets below.
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    // This is what carries the formatted price into the label.
    ScreenKit::BindText(oneTime->m_OnValueChanged, *oneTimeLabel);
    Text* monthlyLabel = ScreenKit::AddLabel(
        root, "Monthly", {Margin + paymentWidth + 8, paymentY, paymentWidth, 28}, LeftText.WithSize(16));
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    ScreenKit::BindText(monthly->m_OnValueChanged, *monthlyLabel);
    payments->m_Targets = {oneTime, monthly};

    // Every line of the item, met or not, each with its live check mark.
    const float linesY = paymentY + 36;
    const float buttonsY = height - Margin - ButtonHeight;
    GameObject* requirements = root.CreateChild("Requirements");
    // What lies between payments and buttons: at a height of 560 the list runs from 144 to 484,
    // 340 points.
    PlaceTopLeft(*requirements, Margin, linesY, Width - 2 * Margin, buttonsY - 8 - linesY);
    // One line under the other, each the list's width.
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    grid->SetCellSize({Width - 2 * Margin, LineHeight});
    grid->SetSpacing({4, 2});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    // The container is the object with the grid, so lines put in it are laid out by it.
    lines->m_Container = requirements;
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;

    // Close, then the way to what is missing and the take button, which share the rest.
    const float closeWidth = ButtonHeight;
    const float gap = 10.0f;
    const float wideX = Margin + closeWidth + gap;
    // (358 - 16 - 78 - 10) / 2 = 127: the wide buttons run from 78 to 205 and from 215 to 342.
    const float wideWidth = (Width - Margin - wideX - gap) / 2;
    engine::widgets::Button* close =
        ScreenKit::AddButton(root, "Close", {Margin, buttonsY, closeWidth, ButtonHeight}, "button_secondary");
    ScreenKit::AddLabel(close->GetGameObject(), "Label", {4, 0, closeWidth - 8, ButtonHeight}, ButtonText)
        ->SetText("\xE2\x9C\x95");
    close->OnClick.AddListener(root.GetLifetime(), [presenter] { presenter->Close(); });

    engine::widgets::Button* find =
        ScreenKit::AddButton(root, "FindButton", {wideX, buttonsY, wideWidth, ButtonHeight}, "button");
    GameObject& findObject = find->GetGameObject();
    Translate(*ScreenKit::AddLabel(findObject, "Label", {6, 0, wideWidth - 12, ButtonHeight}, ButtonText),
              RequirementsPanelTemplates::TransferKey);
    auto* transfer = findObject.AddComponent<RequirementsTransferBehaviour>();
    // The behaviour sits on the button it switches, so its SetItem hides or shows its own object.
    transfer->m_Button = &findObject;
    find->OnClick.AddListener(findObject.GetLifetime(), [transfer] { transfer->Transfer(); });

    engine::widgets::Button* take = ScreenKit::AddButton(
        root, "TakeButton", {wideX + wideWidth + gap, buttonsY, wideWidth, ButtonHeight}, "button");
    GameObject& takeObject = take->GetGameObject();
    Translate(*ScreenKit::AddLabel(takeObject, "Label", {6, 0, wideWidth - 12, ButtonHeight}, ButtonText),
              RequirementsPanelTemplates::TakeKey);
    auto* activation = takeObject.AddComponent<CoreItemActivationBehaviour>();
    take->OnClick.AddListener(takeObject.GetLifetime(), [activation] { activation->ActivateFromDialog(); });

    // Only an item that can be taken shows its take button.
    auto* states = root.AddComponent<StateViewComponent>();
    // Both states name the same button; a state not listed has no target here.
    states->m_Targets = {
        {InventoryItem::State::Available, &take->GetGameObject()},
        {InventoryItem::State::Premium, &take->GetGameObject()},
    };
    root.AddComponent<CellUpdaterBehaviour>();
}

// Copies both arguments into the lambda, which is run later through the templates, after this call
// has returned.
engine::Templates::Build MakePanel(bool premium, float height) {
    return [premium, height](GameObject& root) { BuildPanel(root, premium, height); };
}

}  // namespace

void RequirementsPanelTemplates::Register(engine::Templates& templates) {
    // Room for ten lines under the payments.
    templates.Register(std::string(Panel), MakePanel(false, 560));
    // Ten lines need 10 * 30 + 9 * 2 = 318 of the list's 340 points at this height; an eleventh
    // would bring it to 350.
    templates.Register(std::string(PremiumPanel), MakePanel(true, 560));
    templates.Register(std::string(PanelWithCharacter), MakePanel(false, 560));
    templates.Register(std::string(PremiumPanelWithCharacter), MakePanel(true, 560));
    // The extra 40 points all go to the list: 380, enough for eleven lines at 350 but not for
    // twelve at 382.
    templates.Register(std::string(PanelRichestPerson), MakePanel(false, 600));
}

}  // namespace ItemsView
