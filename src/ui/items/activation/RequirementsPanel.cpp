/*
 * Finds what an item still lacks, leads the player to it, and builds the panels that show both.
 * One search over the item's requirement lines serves the visibility of the find button as well as
 * the tap on it, so the two follow the same rule. The panels are registered as build functions
 * under template names; each build creates the widgets, then connects them through raw pointers
 * and click listeners.
 */
#include "ui/items/activation/RequirementsPanel.h"

#include <utility>

#include "core/items/CategoryInfo.h"
#include "core/items/ItemsCategory.h"
#include "core/items/ItemsNames.h"
#include "core/speedup/PopUpHintLocation.h"
#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "shell/hints/PopUpHint.h"
#include "shell/scene/TemplateBehaviours.h"
#include "ui/items/CellComponents.h"
#include "ui/items/Glossary.h"
#include "ui/items/PaymentViews.h"
#include "ui/items/activation/Activation.h"
#include "ui/items/factories/CellTemplates.h"
#include "util/ui/kit/ScreenKit.h"

namespace ItemsView {

namespace {

using ItemsDefinition::ItemsCategory;

// The list that holds items of a category: its group's; none for the welfare, whose lists hold
// no item to go and take.
std::optional<GameView::InventorySection> SectionOf(std::string_view category) {
    // An unknown category gives a null info and is not treated as welfare; it still goes on to the
    // lookup by group name.
    const ItemsDefinition::CategoryInfo* info = ItemsDefinition::FindCategory(category);
    if (info && info->Kind == ItemsDefinition::CategoryKind::Welfare) {
        return std::nullopt;
    }
    return GameView::InventorySectionFromName(ItemsCategory::GroupOf(category));
}

}  // namespace

// Walks the lines once, skipping null and met ones. An unmet line that has both an item name and a
// section ends the search at once; other unmet lines only compete for the fallback. An item that
// is not an InventoryItem has no lines to read and gives none.
std::optional<MissingRequirement> FindMissingRequirement(const Item& item) {
    const auto* cell = dynamic_cast<const InventoryItem*>(&item);
    if (!cell) {
        return std::nullopt;
    }
    std::optional<MissingRequirement> first;
    for (const auto& line : cell->GetRequirements()) {
        if (!line || line->IsFullFilled()) {
            continue;
        }
        const auto* adapter = dynamic_cast<const RequirementsView::RequirementAdapter*>(line.get());
        auto section = SectionOf(line->Category());
        // Section and Item are filled together or not at all, so a caller that finds a section can
        // rely on a non-empty item name.
        if (adapter && adapter->Item() && !adapter->Item()->empty() && section) {
            return MissingRequirement{line, section, *adapter->Item()};
        }
        // Only the earliest fallback is kept. With an unmet age line, an unmet health line and
        // then an unmet line naming an item, the third is returned; without the third, the age
        // line is.
        if (!first) {
            first = MissingRequirement{line, std::nullopt, {}};
        }
    }
    return first;
}

// Any of the four services may be absent, so the other methods test each pointer before using it.
void RequirementsTransferBehaviour::Init(di::Optional<GameView::GameNavigator> navigator,
                                         di::Optional<GameView::PopUpHintManager> hints,
                                         di::Optional<GameView::IDialogPresenter> presenter,
                                         di::Optional<LocalizationUtils::Localization> localization) {
    m_Navigator = std::move(navigator);
    m_Hints = std::move(hints);
    m_Presenter = std::move(presenter);
    m_Localization = std::move(localization);
}

void RequirementsTransferBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    // Visibility is worked out only when an item is set, and a null item hides the button.
    if (m_Button) {
        m_Button->SetActive(m_Item && FindMissingRequirement(*m_Item).has_value());
    }
}

std::string RequirementsTransferBehaviour::HintText(const MissingRequirement& missing) const {
    const std::string description = missing.Line->Description();
    if (!m_Localization) {
        return description;
    }
    // If the pattern cannot be formatted, the bare description is shown, the same text as without
    // localization.
    return m_Localization->Format(HintKey, {description}).value_or(description);
}

void RequirementsTransferBehaviour::Transfer() {
    if (!m_Item) {
        return;
    }
    // Searched again at the tap, because a line may have been met since SetItem; with nothing
    // missing, the tap does nothing and the panel stays open.
    auto missing = FindMissingRequirement(*m_Item);
    if (!missing) {
        return;
    }
    const std::string text = HintText(*missing);
    // With nowhere to go, or no navigator to go with, the panel stays open and the hint is
    // anchored to this object.
    if (!missing->Section || !m_Navigator) {
        if (m_Hints) {
            m_Hints->Show(text, &GetRectTransform(), GameView::PopUpHintLocation::Up, true);
        }
        return;
    }
    // The panel goes first: the hint hides whenever a dialog opens, and this one is in the way.
    if (m_Presenter) {
        m_Presenter->Close();
    }
    // Both dereferences rest on the early return above: from here on the section is set and the
    // navigator is not null.
    m_Navigator->Layers().OpenLocation(GameView::MakeInventoryLocation(*missing->Section, missing->Item));
    if (m_Hints) {
        m_Hints->Show(text);
    }
}

// The listener calls Activate, whereas the take button inside a panel calls ActivateFromDialog, so
// the two entry points must not be swapped.
void WireTakeButton(engine::widgets::Button& button) {
    auto* activation = button.GetGameObject().AddComponent<CoreItemActivationBehaviour>();
    button.OnClick.AddListener([activation] { activation->Activate(); });
}

namespace {

using engine::GameObject;
using engine::widgets::Text;
using ScreenKit::PlaceTopLeft;

using ScreenKit::Translate;

// The right-hand parts are placed from this width with a margin of 24: the title starts at 160 and
// is 600 - 184 = 416 wide, so it ends at 576.
constexpr float Width = 600.0f;

// Read from the left, unlike the panels' centred texts.
constexpr ScreenKit::TextStyle LeftText = GameView::PanelParts::PanelText.Aligned(
    engine::widgets::HorizontalAlignment::Left, engine::widgets::VerticalAlignment::Middle);

// The label comes back through the reference, and BuildPanel reuses one variable for all its
// buttons, so a caption has to be set before the next call. The label is inset by 8 on each side:
// a button 120 wide gets a label of 104.
engine::widgets::Button* AddButton(GameObject& parent, const char* name, float x, float y, float width,
                                   float height, const char* sprite, Text*& label) {
    auto* button = ScreenKit::AddButton(parent, name, {x, y, width, height}, sprite);
    label = ScreenKit::AddLabel(button->GetGameObject(), "Label", {8, 0, width - 16, height},
                                GameView::PanelParts::CaptionText.WithSize(22));
    return button;
}

// Lays the parts out from the top down at fixed offsets; only the requirement list and the button
// row depend on the height. The list takes whatever is left between the payments and the buttons.
void BuildPanel(GameObject& root, bool premium, float height) {
    GameView::DialogPresenterBehaviour* presenter =
        GameView::PanelParts::BuildRoot(root, {Width, height}, premium ? "premium_cell" : "panel");

    GameObject* icon = root.CreateChild("Icon");
    PlaceTopLeft(*icon, 24, 24, 120, 120);
    auto* image = ScreenKit::Icon(*icon);
    icon->AddComponent<IconBehaviour>()->m_Icon = image;

    // Makes a label whose text comes from a provider on the same object: the tag picks which text
    // of the item, and the bound event writes it into the label. Details ends at 68 + 76 = 144,
    // level with the bottom of the icon.
    const auto itemText = [&root](const char* name, TextProviderBehaviour::TextTag tag, float y, float h,
                                  int size) {
        Text* text = ScreenKit::AddLabel(root, name, {160, y, Width - 184, h}, LeftText.WithSize(size));
        auto* provider = text->GetGameObject().AddComponent<TextProviderBehaviour>();
        provider->m_Tag = tag;
        ScreenKit::BindText(provider->m_OnValueChanged, *text);
    };
    itemText("Title", TextProviderBehaviour::TextTag::Title, 24, 40, 28);
    itemText("Details", TextProviderBehaviour::TextTag::Details, 68, 76, 20);

    // The price of taking it and what it earns or costs a month.
    auto* payments = root.AddComponent<PaymentProviderBehaviour>();
    Text* oneTimeLabel = ScreenKit::AddLabel(root, "OneTime", {24, 160, 270, 32}, LeftText.WithSize(20));
    auto* oneTime = oneTimeLabel->GetGameObject().AddComponent<OneTimePaymentFormatterBehaviour>();
    oneTime->m_Format.m_LocalizationPattern = "GUI/Price";
    oneTime->m_FreePlaceHolder.m_LocalizationPattern = "GUI/Free";
    ScreenKit::BindText(oneTime->m_OnValueChanged, *oneTimeLabel);
    Text* monthlyLabel = ScreenKit::AddLabel(root, "Monthly", {306, 160, 270, 32}, LeftText.WithSize(20));
    auto* monthly = monthlyLabel->GetGameObject().AddComponent<MonthlyPaymentFormatterBehaviour>();
    monthly->m_PaymentFormat.m_LocalizationPattern = "GUI/PerMonth";
    monthly->m_DurationFormat.m_LocalizationPattern = "GUI/ForMonths";
    ScreenKit::BindText(monthly->m_OnValueChanged, *monthlyLabel);
    // One provider on the root feeds both formatters, and each formatter writes to its own label
    // through its bound event.
    payments->m_Targets = {oneTime, monthly};

    // Every line of the item, met or not, each with its live check mark.
    GameObject* requirements = root.CreateChild("Requirements");
    // At height 560 the list is 560 - 204 - 96 = 260 high and ends at 464, which leaves 16 above
    // the buttons at 480. At 600 it is 300 high.
    PlaceTopLeft(*requirements, 24, 204, Width - 48, height - 204 - 96);
    // One line under the other, each of the line template's own size.
    auto* grid = requirements->AddComponent<engine::widgets::GridLayoutGroup>();
    // A cell is as wide as the list, 552, so a second column has no room. Six lines need 6 * 40 +
    // 5 * 4 = 260, exactly the list height of a 560 panel; a seventh would need 304.
    grid->SetCellSize({Width - 48, 40});
    grid->SetSpacing({4, 4});
    auto* lines = requirements->AddComponent<RequirementsView::RequirementsListBehaviour>();
    lines->m_Container = requirements;
    auto* requirementsView = root.AddComponent<RequirementsBehaviour>();
    requirementsView->m_ContentPanel = requirements;
    requirementsView->m_RequirementsList = lines;

    const float buttonsY = height - 80;
    Text* label = nullptr;
    engine::widgets::Button* close =
        AddButton(root, "Close", 24, buttonsY, 120, 56, "button_secondary", label);
    label->SetText("\xE2\x9C\x95");
    // Captured by value, since the click comes long after this build function has returned.
    close->OnClick.AddListener([presenter] { presenter->Close(); });

    engine::widgets::Button* find =
        AddButton(root, "FindButton", 160, buttonsY, 200, 56, "button_secondary", label);
    Translate(*label, RequirementsPanelTemplates::TransferKey);
    auto* transfer = find->GetGameObject().AddComponent<RequirementsTransferBehaviour>();
    // The component switches the very object it sits on, so once hidden, the button returns only
    // through a later SetItem on that component.
    transfer->m_Button = &find->GetGameObject();
    find->OnClick.AddListener([transfer] { transfer->Transfer(); });

    engine::widgets::Button* take =
        AddButton(root, "TakeButton", Width - 224, buttonsY, 200, 56, "button", label);
    Translate(*label, RequirementsPanelTemplates::TakeKey);
    auto* activation = take->GetGameObject().AddComponent<CoreItemActivationBehaviour>();
    take->OnClick.AddListener([activation] { activation->ActivateFromDialog(); });

    // Only an item that can be taken shows its take button.
    auto* states = root.AddComponent<StateViewComponent>();
    // Both states point at the one button; any further state in which an item can be taken needs
    // its own pair here.
    states->m_Targets = {
        {InventoryItem::State::Available, &take->GetGameObject()},
        {InventoryItem::State::Premium, &take->GetGameObject()},
    };
    root.AddComponent<CellUpdaterBehaviour>();
}

// The returned function is kept and run later, so it carries its own copies of both settings.
engine::Templates::Build MakePanel(bool premium, float height) {
    return [premium, height](GameObject& root) { BuildPanel(root, premium, height); };
}

}  // namespace

// The variants with a character use the same build settings as the plain ones. The richest
// person's panel is 40 higher, and all of that goes to its requirement list.
void RequirementsPanelTemplates::Register(engine::Templates& templates) {
    templates.Register(std::string(Panel), MakePanel(false, 560));
    templates.Register(std::string(PremiumPanel), MakePanel(true, 560));
    templates.Register(std::string(PanelWithCharacter), MakePanel(false, 560));
    templates.Register(std::string(PremiumPanelWithCharacter), MakePanel(true, 560));
    templates.Register(std::string(PanelRichestPerson), MakePanel(false, 600));
}

}  // namespace ItemsView
