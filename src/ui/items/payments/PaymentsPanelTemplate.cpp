/*
 * Builds the payments panel in code instead of loading it from a layout asset, and lets another
 * object open it. Register ties BuildPanel to the panel's path, so instantiating that path fills
 * an empty root: a fixed header, a fixed summary below it and a masked scroll column with two
 * lists. The objects made here hold no figures; behaviours on them take amounts from the payments
 * list and push them into formatters and labels wired up here. The object names matter as well,
 * since paths such as "Scroll/Content/IncomeSum" are used to find the parts.
 */
#include "ui/items/payments/PaymentsPanelTemplate.h"

#include <string>

#include "engine/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/layout/ContentSizeFitter.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/VerticalLayoutGroup.h"
#include "engine/widgets/text/HorizontalAlignment.h"
#include "engine/widgets/text/VerticalAlignment.h"
#include "shell/navigation/GameNavigatorConnectorBehaviour.h"
#include "shell/scene/layers/GameViewLayerAnimationBehaviour.h"
#include "ui/items/layers/BottomNavigationTemplate.h"
#include "ui/items/payments/PaymentsBusinessPanelBehaviour.h"
#include "ui/items/payments/PaymentsBusinessRowBehaviour.h"
#include "ui/items/payments/PaymentsColorIndicatorBehaviour.h"
#include "ui/items/payments/PaymentsListProviderBehaviour.h"
#include "ui/items/payments/PaymentsPanelBehaviour.h"
#include "ui/items/payments/PaymentsPanelUpdaterBehaviour.h"
#include "ui/items/payments/PaymentsProviderBehaviour.h"
#include "ui/items/payments/lines/PaymentsFormatterBehaviour.h"
#include "ui/items/payments/lines/PaymentsListBehaviour.h"
#include "util/graphics/Gradient.h"
#include "util/ui/kit/Placement.h"
#include "util/ui/kit/ScreenKit.h"
#include "values/BigNumber.h"

namespace PaymentsView {

namespace {

using engine::GameObject;
using engine::widgets::HorizontalAlignment;
using engine::widgets::Text;
using engine::widgets::VerticalAlignment;
using ScreenKit::PlaceTopLeft;

constexpr float HeaderHeight = 60.0f;
// The header and the summary stay fixed, so the scrolled part starts at 60 + 116 = 176 below the
// top. Changing either height moves it, because BuildPanel subtracts their sum.
constexpr float SummaryHeight = 116.0f;

// A row of the scrolled column, as tall as given.
GameObject* Row(GameObject& column, const std::string& name, float height) {
    GameObject* row = column.CreateChild(name);
    PlaceTopLeft(*row, 0, 0, PaymentsPanelTemplate::RowWidth, height);
    // The column sets its children's heights but not their widths, so the height has to be given
    // as a preferred one too; the width stays as placed above.
    row->AddComponent<engine::widgets::LayoutElement>()->PreferredHeight = height;
    return row;
}

// One list of lines with its title above and its sum below.
void AddList(GameObject& column, const std::string& name, std::string_view titleKey,
             PaymentsListProviderBehaviour::Mode mode, PaymentsProviderBehaviour::Mode sumMode) {
    // The suffixes keep the three siblings apart: "Income" gives "IncomeTitle", "Income" and
    // "IncomeSum".
    ScreenKit::Translate(
        *ScreenKit::Label(*Row(column, name + "Title", 36), PaymentsPanelTemplate::TitleText.WithSize(20)),
        titleKey);

    GameObject* list = column.CreateChild(name);
    // Placed with no height, because the height follows from the lines, whose number is not known
    // here.
    PlaceTopLeft(*list, 0, 0, PaymentsPanelTemplate::RowWidth, 0);
    auto* lines = list->AddComponent<engine::widgets::VerticalLayoutGroup>();
    // Lines keep the size they were made with; the group just stacks them 4 apart.
    lines->SetChildControlSize(false, false);
    lines->SetSpacing(4.0f);
    auto* view = list->AddComponent<PaymentsListBehaviour>();
    // The list object is its own container, so the lines become its direct children, next to
    // nothing else. The title and the sum are therefore siblings of the list and not children.
    view->m_Container = list;
    auto* provider = list->AddComponent<PaymentsListProviderBehaviour>();
    provider->m_Mode = mode;
    provider->m_Target = view;

    GameObject* sum = Row(column, name + "Sum", 32);
    Text* sumText = ScreenKit::Label(*sum, PaymentsPanelTemplate::PanelText.WithSize(16).Aligned(
                                               HorizontalAlignment::Right, VerticalAlignment::Middle));
    auto* formatter = sum->AddComponent<PaymentsFormatterBehaviour>();
    // The amount takes two steps: the provider reports a number, the formatter puts it into the
    // localized pattern, and the result goes to the label.
    formatter->m_Format.m_LocalizationPattern = std::string(PaymentsPanelTemplate::SumKey);
    ScreenKit::BindText(formatter->m_OnValueChanged, *sumText);
    auto* value = sum->AddComponent<PaymentsProviderBehaviour>();
    value->m_Mode = sumMode;
    // The listener is bound to the lifetime of the object that also carries the formatter, so the
    // captured pointer is not used after that object is gone.
    value->m_OnValueChanged.AddListener(
        sum->GetLifetime(),
        [formatter](const ProjectUtils::BigNumber& amount) { formatter->UpdateText(amount); });
}

// The month's result on a panel coloured by its sign, and the business income with its booster.
void BuildSummary(GameObject& root) {
    GameObject* summary = root.CreateChild("Summary");
    // RowWidth is 390 - 2 x 8 = 374. The box runs from 68 to 168 below the top, which leaves a gap
    // of 8 to the header and another 8 to the scroll area at 176.
    PlaceTopLeft(*summary, PaymentsPanelTemplate::Margin, HeaderHeight + 8, PaymentsPanelTemplate::RowWidth,
                 SummaryHeight - 16);
    ScreenKit::Icon(*summary, "panel");
    auto* indicator = summary->AddComponent<PaymentsColorIndicatorBehaviour>();
    indicator->m_Gradient = summary->AddComponent<GraphicUtils::Gradient>();
    auto* panel = summary->AddComponent<PaymentsPanelBehaviour>();
    // The panel behaviour passes the month's result to the indicator, which picks the colours by
    // its sign and writes them to the gradient on this same object.
    panel->m_ColorIndicator = indicator;

    GameObject* total = summary->CreateChild("Total");
    PlaceTopLeft(*total, 8, 4, PaymentsPanelTemplate::RowWidth - 16, 52);
    // Despite the field's name this label shows the whole month's result, incomes less expenses,
    // in the pattern of TotalKey.
    panel->m_JobIncome = {ScreenKit::Label(*total, PaymentsPanelTemplate::TitleText.WithSize(26)),
                          {std::string(PaymentsPanelTemplate::TotalKey)}};

    GameObject* business = summary->CreateChild("Business");
    PlaceTopLeft(*business, 8, 58, PaymentsPanelTemplate::RowWidth - 16, 36);
    auto* businessPanel = business->AddComponent<PaymentsBusinessPanelBehaviour>();
    business->AddComponent<PaymentsBusinessRowBehaviour>();
    GameObject* value = business->CreateChild("Value");
    // The row is 374 - 16 = 358 wide: the value takes 0 to 286, the booster 298 to 358. Widening
    // one means moving the other.
    PlaceTopLeft(*value, 0, 0, PaymentsPanelTemplate::RowWidth - 88, 36);
    businessPanel->m_ValueLabel =
        ScreenKit::Label(*value, PaymentsPanelTemplate::PanelText.WithSize(16).Aligned(
                                     HorizontalAlignment::Left, VerticalAlignment::Middle));
    businessPanel->m_ValueFormat.m_LocalizationPattern = std::string(PaymentsPanelTemplate::BusinessKey);
    GameObject* booster = business->CreateChild("Booster");
    PlaceTopLeft(*booster, PaymentsPanelTemplate::RowWidth - 76, 2, 60, 32);
    ScreenKit::Icon(*booster, "button");
    GameObject* boosterLabel = booster->CreateChild("Label");
    ScreenKit::Stretch(*boosterLabel);
    businessPanel->m_BoosterLabel =
        ScreenKit::Label(*boosterLabel, PaymentsPanelTemplate::TitleText.WithSize(16));
    // TitleText is dark ink, so the label is recoloured white to stand out on the button sprite.
    businessPanel->m_BoosterLabel->SetColour({0xFF, 0xFF, 0xFF, 0xFF});
    businessPanel->m_BoosterFormat.m_LocalizationPattern =
        std::string(PaymentsPanelTemplate::BusinessBoosterKey);
    // The whole button is the indicator, so hiding it takes its label along.
    businessPanel->m_BoosterIndicator = booster;
}

// Runs for each instantiated panel on a fresh root. The summary is placed by fixed offsets, while
// the scroll area is stretched and takes whatever height is left.
void BuildPanel(GameObject& root) {
    ScreenKit::Stretch(root);
    ScreenKit::Icon(root, "panel");
    root.AddComponent<engine::widgets::CanvasGroup>();
    root.AddComponent<GameView::GameViewLayerAnimationBehaviour>();
    root.AddComponent<PaymentsPanelUpdaterBehaviour>();

    GameObject* header = root.CreateChild("Header");
    // Anchored to the top edge at full width and reaching 60 down from it.
    ScreenKit::Place(*header, {0, 1}, {1, 1}, {0, -HeaderHeight}, {0, 0});
    ScreenKit::Translate(*ScreenKit::Label(*header, PaymentsPanelTemplate::TitleText.WithSize(26)),
                         PaymentsPanelTemplate::TitleKey);

    BuildSummary(root);

    GameObject* scroll = root.CreateChild("Scroll");
    ScreenKit::Place(*scroll, {0, 0}, {1, 1}, {0, 0}, {0, -(HeaderHeight + SummaryHeight)});
    // The mask needs a graphic on its own object to cut by, so an image without a sprite is added
    // first; the mask then keeps that image from being drawn.
    ScreenKit::Icon(*scroll);
    scroll->AddComponent<engine::widgets::Mask>()->SetShowMaskGraphic(false);
    auto* scrollRect = scroll->AddComponent<engine::widgets::ScrollRect>();
    scrollRect->SetHorizontal(false);
    GameObject* content = scroll->CreateChild("Content");
    engine::RectTransform& rt = content->GetRectTransform();
    // The content hangs from the viewport's top edge with its pivot there, so when the fitter
    // makes it taller it grows downwards and the first title stays in place. A zero size delta
    // keeps it as wide as the viewport.
    rt.SetAnchorMin({0.0f, 1.0f});
    rt.SetAnchorMax({1.0f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({0.0f, 0.0f});
    rt.SetAnchoredPosition({0.0f, 0.0f});
    auto* column = content->AddComponent<engine::widgets::VerticalLayoutGroup>();
    // Widths are left alone and heights are set from the preferred ones, which Row gives through
    // its LayoutElement and a list through its own layout group.
    column->SetChildControlSize(false, true);
    // The bottom padding lets the last sum be scrolled clear of the bottom navigation.
    column->SetPadding({PaymentsPanelTemplate::Margin, PaymentsPanelTemplate::Margin, 0.0f,
                        GameView::BottomNavigationTemplate::ListBottomInset});
    column->SetSpacing(4.0f);
    content->AddComponent<engine::widgets::ContentSizeFitter>()->SetFit(
        engine::widgets::ContentSizeFitter::FitMode::Unconstrained,
        engine::widgets::ContentSizeFitter::FitMode::PreferredSize);
    scrollRect->SetViewport(&scroll->GetRectTransform());
    scrollRect->SetContent(&rt);

    // The lists appear in the order they are added, as the column stacks its children.
    AddList(*content, "Income", PaymentsPanelTemplate::IncomeKey, PaymentsListProviderBehaviour::Mode::Income,
            PaymentsProviderBehaviour::Mode::Income);
    AddList(*content, "Expenses", PaymentsPanelTemplate::ExpensesKey,
            PaymentsListProviderBehaviour::Mode::Expenses, PaymentsProviderBehaviour::Mode::Expenses);
}

}  // namespace

void PaymentsPanelTemplate::Register(engine::Templates& templates) {
    // Has to run before the path is instantiated; nothing is built until then.
    templates.Register(std::string(Path), &BuildPanel);
}

// The connector and the button sit on the same object, and the click listener lives as long as
// that object, so the captured connector is there whenever it fires.
void PaymentsPanelTemplate::AddOpenButton(GameObject& object) {
    // An invisible surface over the whole object takes the tap.
    ScreenKit::Icon(object)->SetColour({0, 0, 0, 0});
    auto* connector = object.AddComponent<GameView::GameNavigatorConnectorBehaviour>();
    object.AddComponent<engine::widgets::Button>()->OnClick.AddListener(
        object.GetLifetime(), [connector] { connector->OpenInfoScene(); });
}

}  // namespace PaymentsView
