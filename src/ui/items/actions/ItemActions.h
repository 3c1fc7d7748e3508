#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/items/Inventory.h"
#include "core/quit/QuitEducationProcessor.h"
#include "core/quit/QuitJobProcessor.h"
#include "core/quit/SellItemsProcessor.h"
#include "core/quit/SellItemsStateResolver.h"
#include "di/Container.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/widgets/Text.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/DialogTemplate.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/dialogs/DialogPresenter.h"
#include "ui/items/ItemsView.h"
#include "ui/items/PaymentViews.h"
#include "ui/items/actions/SpeedUpRewards.h"
#include "util/localization/Localization.h"
#include "util/views/ObserverBehaviour.h"

namespace ItemsView {

// The keys of the quit texts: "GUI/Quit" + category, and + "Alert" for the panel's message.
struct QuitTexts {
    static constexpr std::string_view DialogName = "ItemQuit";
    static std::string LabelKey(std::string_view category) { return "GUI/Quit" + std::string(category); }
    static std::string MessageKey(std::string_view category) { return LabelKey(category) + "Alert"; }
};

// The quit button of a held job or course: opens the confirmation panel for its item.
class CoreItemQuitButtonBehaviour final : public engine::Behaviour,
                                          public IItemComponent,
                                          public ProjectUtils::Injectable<CoreItemQuitButtonBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<GameView::DialogManager>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<GameView::DialogManager> dialogManager,
              di::Optional<LocalizationUtils::Localization> localization);

    engine::widgets::Text* m_Label = nullptr;

    void SetItem(ItemPtr item) override;
    void Activate();

private:
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    ItemPtr m_Item;
};

// The "ItemQuit" panel: the warning, and a confirm button that sends the quit request. Quit
// requests are granted at once, so confirming quits and closes the panel; a request that is not
// granted leaves the panel open. Its close button declines.
class CoreItemQuitDialogBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<CoreItemQuitDialogBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameView::IDialogPresenter>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<QuitRewards>>;
    void Init(di::Optional<GameView::IDialogPresenter> presenter,
              di::Optional<LocalizationUtils::Localization> localization, di::Optional<QuitRewards> rewards);

    engine::widgets::Text* m_MessageLabel = nullptr;
    // The caption of the confirm button.
    engine::widgets::Text* m_ConfirmLabel = nullptr;

    void SetItem(const ItemPtr& item);
    // Wired to the confirm button.
    void Confirm();
    const RewardedVideoRequest& Request() const { return m_Request; }

    static RewardedVideoLocation LocationOf(std::string_view category);

private:
    void OnCompleted(bool success);

    std::shared_ptr<GameView::IDialogPresenter> m_Presenter;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<QuitRewards> m_Rewards;
    RewardedVideoRequest m_Request;
};

// Quits a course from its cell without the panel.
class CoreItemQuitEducationBehaviour final : public engine::Behaviour,
                                             public IItemComponent,
                                             public ProjectUtils::Injectable<CoreItemQuitEducationBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::QuitEducationProcessor>>;
    void Init(di::Optional<GameCore::QuitEducationProcessor> processor) {
        m_QuitProcessor = std::move(processor);
    }

    void SetItem(ItemPtr item) override { m_Item = std::move(item); }
    void Quit();

private:
    std::shared_ptr<GameCore::QuitEducationProcessor> m_QuitProcessor;
    ItemPtr m_Item;
};

// Quits the current job without the panel.
class CoreItemQuitJobBehaviour final : public engine::Behaviour,
                                       public ProjectUtils::Injectable<CoreItemQuitJobBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::QuitJobProcessor>>;
    void Init(di::Optional<GameCore::QuitJobProcessor> processor) { m_QuitProcessor = std::move(processor); }

    void Quit();

private:
    std::shared_ptr<GameCore::QuitJobProcessor> m_QuitProcessor;
};

// Sells the cell's item back at once and shows what it brings.
class CoreItemSellBehaviour final : public engine::Behaviour,
                                    public IItemComponent,
                                    public ProjectUtils::Injectable<CoreItemSellBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::SellItemsProcessor>>;
    void Init(di::Optional<GameCore::SellItemsProcessor> processor) {
        m_SellProcessor = std::move(processor);
    }

    PaymentBehaviour* m_PaymentBehaviour = nullptr;

    void SetItem(ItemPtr item) override;
    // The sale price as an income, or free without an item.
    Payment GetPayment() const;
    void Sell();

private:
    std::shared_ptr<GameCore::SellItemsProcessor> m_SellProcessor;
    ItemPtr m_Item;
};

// The sell button of a held item that may be sold, or the check mark of a held one that may not.
class CoreItemSellButtonVisibilityBehaviour final
    : public ProjectUtils::ObserverBehaviour,
      public IItemComponent,
      public ProjectUtils::Injectable<CoreItemSellButtonVisibilityBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<ProjectUtils::IUpdateDispatcher>,
                 di::Optional<GameCore::SellItemsStateResolver>, di::Optional<GameCore::Inventory>>;
    void Init(di::Optional<ProjectUtils::IUpdateDispatcher> dispatcher,
              di::Optional<GameCore::SellItemsStateResolver> stateResolver,
              di::Optional<GameCore::Inventory> inventory);
    ~CoreItemSellButtonVisibilityBehaviour() override { Unsubscribe(); }

    engine::GameObject* m_SellButton = nullptr;
    engine::GameObject* m_CheckIcon = nullptr;

    void SetItem(ItemPtr item) override;
    void UpdateView(bool animated) override;

protected:
    ProjectUtils::IUpdateDispatcher* Dispatcher() const override { return m_Dispatcher.get(); }

private:
    std::shared_ptr<ProjectUtils::IUpdateDispatcher> m_Dispatcher;
    std::shared_ptr<const GameCore::SellItemsStateResolver> m_StateResolver;
    std::shared_ptr<const GameCore::Inventory> m_Inventory;
    ItemPtr m_Item;
};

// The "ItemQuit" panel: "Message", "Confirm/Label" and "Close".
struct ItemQuitDialogTemplate {
    static constexpr std::string_view Path = "Prefabs/ItemQuitDialogPanel";
    static constexpr ProjectUtils::DialogTemplate Dialogs[] = {{QuitTexts::DialogName, Path}};
    static void Register(engine::Templates& templates);
};

// The job and course speed-up infos, the reward settings (2 months a video, 1 a ticket), the
// quit grants and the quit panel's template.
class ItemRewardsInstaller final : public di::IInstaller {
public:
    static constexpr std::uint32_t PeriodsForVideo = 2;
    static constexpr std::uint32_t PeriodsForTickets = 1;
    void InstallBindings(di::Container& container) override;
};

}  // namespace ItemsView
