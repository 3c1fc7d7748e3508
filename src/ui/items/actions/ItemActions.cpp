/*
 * Lets the player quit a job or course, or sell an item, from its view. The quit button opens a
 * panel and hands it the item; the panel turns the item into a request, and confirming passes that
 * to QuitRewards and closes the panel if it is granted. Two further behaviours quit directly
 * through their processors, and two more sell the item and choose between sell button and check
 * mark. Injected services may be null, so they are tested before use, and Init has to come before
 * SetItem for texts and prices to appear. The end of the code builds the panel and binds the
 * services.
 */
#include "ui/items/actions/ItemActions.h"

#include "core/items/ItemsCategory.h"
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Text.h"
#include "frame/objects/TemplateSource.h"
#include "shell/dialogs/DialogBehaviours.h"
#include "shell/dialogs/PanelParts.h"
#include "values/Assert.h"

namespace ItemsView {

namespace {

// A missing localization and a missing key both give "", so a label goes blank instead of showing
// a raw key.
std::string TranslateOrEmpty(const LocalizationUtils::Localization* localization, const std::string& key) {
    if (!localization) {
        return "";
    }
    return localization->Translate(key).value_or("");
}

}  // namespace

void CoreItemQuitButtonBehaviour::Init(di::Optional<GameView::DialogManager> dialogManager,
                                       di::Optional<LocalizationUtils::Localization> localization) {
    m_DialogManager = std::move(dialogManager);
    m_Localization = std::move(localization);
}

void CoreItemQuitButtonBehaviour::SetItem(ItemPtr item) {
    DebugUtils::Assert::IsNotNull(item);
    m_Item = std::move(item);
    // A null item skips this and leaves the old caption, but m_Item has already been cleared, so
    // Activate then does nothing.
    if (m_Label && m_Item) {
        m_Label->SetText(TranslateOrEmpty(m_Localization.get(), QuitTexts::LabelKey(m_Item->Category())));
    }
}

void CoreItemQuitButtonBehaviour::Activate() {
    if (!m_Item || !m_DialogManager) {
        return;
    }
    // The panel knows no item when it opens, so it is handed over straight afterwards. Open may
    // give null, and then there is nothing to fill.
    if (auto* dialog = m_DialogManager->Open<CoreItemQuitDialogBehaviour>(QuitTexts::DialogName)) {
        dialog->SetItem(m_Item);
    }
}

void CoreItemQuitDialogBehaviour::Init(di::Optional<GameView::IDialogPresenter> presenter,
                                       di::Optional<LocalizationUtils::Localization> localization,
                                       di::Optional<QuitRewards> rewards) {
    m_Presenter = std::move(presenter);
    m_Localization = std::move(localization);
    m_Rewards = std::move(rewards);
}

// Jobs and courses are the two categories that have a quit location; others map to None.
RewardedVideoLocation CoreItemQuitDialogBehaviour::LocationOf(std::string_view category) {
    if (category == ItemsDefinition::ItemsCategory::Job) {
        return RewardedVideoLocation::JobQuit;
    }
    if (category == ItemsDefinition::ItemsCategory::Education) {
        return RewardedVideoLocation::EducationQuit;
    }
    return RewardedVideoLocation::None;
}

void CoreItemQuitDialogBehaviour::SetItem(const ItemPtr& item) {
    DebugUtils::Assert::IsNotNull(item);
    if (!item) {
        return;
    }
    // Stored before the labels are touched, so Confirm works even on a panel without them. The
    // panel keeps this request and not the item.
    m_Request = {LocationOf(item->Category()), item->Name()};
    if (m_ConfirmLabel) {
        m_ConfirmLabel->SetText(
            TranslateOrEmpty(m_Localization.get(), QuitTexts::LabelKey(item->Category())));
    }
    // For a category spelled "Job" the button key is "GUI/QuitJob" and this one
    // "GUI/QuitJobAlert".
    if (m_MessageLabel) {
        m_MessageLabel->SetText(
            TranslateOrEmpty(m_Localization.get(), QuitTexts::MessageKey(item->Category())));
    }
}

void CoreItemQuitDialogBehaviour::Confirm() {
    // Without a rewards service the && stops early and yields false, so the panel stays open just
    // as for a refused request.
    OnCompleted(m_Rewards && m_Rewards->Grant(m_Request));
}

void CoreItemQuitDialogBehaviour::OnCompleted(bool success) {
    if (success && m_Presenter) {
        m_Presenter->Close();
    }
}

// A course is quit by name, so an item is needed; the job version below passes no name, as it acts
// on the current job.
void CoreItemQuitEducationBehaviour::Quit() {
    if (m_QuitProcessor && m_Item) {
        m_QuitProcessor->Quit(m_Item->Name());
    }
}

void CoreItemQuitJobBehaviour::Quit() {
    if (m_QuitProcessor) {
        m_QuitProcessor->Quit();
    }
}

// Null is accepted here: GetPayment then returns Payment::Free, which replaces the price of the
// previous item.
void CoreItemSellBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    if (m_PaymentBehaviour) {
        m_PaymentBehaviour->SetPayment(GetPayment());
    }
}

Payment CoreItemSellBehaviour::GetPayment() const {
    if (!m_SellProcessor || !m_Item) {
        return Payment::Free;
    }
    // The price is asked for on each call, but the payment view is given it only in SetItem, so a
    // changed price shows after the next SetItem.
    return Payment(PaymentType::Income, m_SellProcessor->GetSellCost(m_Item->Name()),
                   ProjectUtils::BigNumber::Zero, 0);
}

void CoreItemSellBehaviour::Sell() {
    if (m_SellProcessor && m_Item) {
        m_SellProcessor->Sell(m_Item->Name());
    }
}

void CoreItemSellButtonVisibilityBehaviour::Init(di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher,
                                                 di::Optional<GameCore::SellItemsStateResolver> stateResolver,
                                                 di::Optional<GameCore::Inventory> inventory) {
    m_Dispatcher = std::move(dispatcher);
    m_StateResolver = std::move(stateResolver);
    m_Inventory = std::move(inventory);
}

void CoreItemSellButtonVisibilityBehaviour::SetItem(ItemPtr item) {
    m_Item = std::move(item);
    // Shows the right state at once instead of waiting for the next update post.
    UpdateView(false);
}

// The animated flag is ignored, as the widgets are simply switched on or off. Without an item both
// keep their present state.
void CoreItemSellButtonVisibilityBehaviour::UpdateView(bool) {
    if (!m_Item) {
        return;
    }
    const bool held = m_Inventory && m_Inventory->HasItem(m_Item->Name());
    // Three outcomes: not held hides both widgets, held and sellable shows the button, held but
    // not sellable shows the check mark. A missing state resolver counts as not sellable; a
    // missing inventory counts as not held.
    const bool sellable = held && m_StateResolver && m_StateResolver->CouldBeSold(m_Item->Name());
    if (m_SellButton) {
        m_SellButton->SetActive(sellable);
    }
    if (m_CheckIcon) {
        m_CheckIcon->SetActive(held && !sellable);
    }
}

namespace {

using engine::GameObject;
using GameView::PanelParts::AddBottomButton;
using GameView::PanelParts::AddCaption;

void BuildItemQuitPanel(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = GameView::PanelParts::BuildRoot(root, {340.0f, 280.0f});
    auto* dialog = root.AddComponent<CoreItemQuitDialogBehaviour>();
    dialog->m_MessageLabel = GameView::PanelParts::AddMessage(root, 90.0f, 24.0f);

    // Keeping the item is the main choice, on the right.
    engine::widgets::Button* confirm = AddBottomButton(root, "Confirm", 0.0f, 0.5f, "button_secondary");
    // Left without text here because the wording depends on the item's category; SetItem fills it
    // in.
    dialog->m_ConfirmLabel = AddCaption(confirm->GetGameObject(), 24);
    // The listeners capture plain pointers to parts of this panel, so they hold good only while
    // the panel exists.
    confirm->OnClick.AddListener([dialog] { dialog->Confirm(); });

    engine::widgets::Button* close = AddBottomButton(root, "Close", 0.5f, 1.0f, "button");
    AddCaption(close->GetGameObject(), 24)->SetText("\xE2\x9C\x95");
    // Goes straight to the presenter, so declining sends no request.
    close->OnClick.AddListener([presenter] { presenter->Close(); });
}

}  // namespace

void ItemQuitDialogTemplate::Register(engine::Templates& templates) {
    // Registers the building function, not a finished panel.
    templates.Register(std::string(Path), &BuildItemQuitPanel);
}

void ItemRewardsInstaller::InstallBindings(di::Container& container) {
    // Bound as a ready instance because its constructor takes two plain numbers, 2 and 1, rather
    // than services.
    container.Bind<SpeedUpRewardSettings>().FromInstance(
        std::make_shared<SpeedUpRewardSettings>(PeriodsForVideo, PeriodsForTickets));
    container.Bind<JobSpeedUpInfo>().AsSingle();
    container.Bind<EducationSpeedUpInfo>().AsSingle();
    container.Bind<RewardedVideoQuitJobRewardActivator>().AsSingle();
    container.Bind<RewardedVideoQuitEducationRewardActivator>().AsSingle();
    // The quit panel asks for this as an optional service; with m_Rewards null, Confirm could
    // neither quit nor close.
    container.Bind<QuitRewards>().AsSingle();
    ProjectUtils::BindTemplates<ItemQuitDialogTemplate>(container);
}

}  // namespace ItemsView
