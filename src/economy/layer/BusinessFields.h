#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/buying/BusinessRequirementsResolver.h"
#include "economy/layer/IMarkersPermission.h"
#include "economy/layer/ManagerDialogs.h"
#include "economy/layer/UIBusinessInfo.h"
#include "economy/model/BusinessDispatcher.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/UpdateDispatcher.h"
#include "frame/objects/Injectable.h"
#include "shell/ads/RewardedVideoComponent.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/views/SharedViewParts.h"
#include "util/localization/Localization.h"

namespace BusinessSystem::UI {

class BusinessManagerAnimationController;
class UpgradePanel;

// Shows the object when the flag holds; a missing object is skipped.
void ShowIf(engine::GameObject* object, bool shown);
void SetLabel(engine::widgets::Text* label, const std::string& text);

// A business still closed: its picture, and the mega-manager badge.
class LockedBusinessField final : public engine::Behaviour {
public:
    engine::widgets::Image* Icon = nullptr;
    engine::GameObject* MegaManagerBadge = nullptr;

    void SetInfo(const LockedFieldInfo& info);
};

// A business counting down to its sale: the time left, or the frame that says the clock is away,
// with the tools at work over its picture while shown.
class CooldownBusinessField final : public engine::Behaviour {
public:
    engine::widgets::Image* Icon = nullptr;
    engine::widgets::Text* Title = nullptr;
    engine::widgets::Text* VideoButtonText = nullptr;
    engine::widgets::Text* CooldownText = nullptr;
    engine::GameObject* CooldownFrame = nullptr;
    engine::GameObject* NoInternetFrame = nullptr;
    // The request of the video button: this business's countdown.
    Ads::RewardedVideoComponent* VideoComponent = nullptr;

    void SetInfo(const CooldownFieldInfo& info);
    void SetCooldown(const std::string& text);
    void ShowCooldownFrame();
    void ShowNoInternetFrame();
    // The tools over the picture (none where the item screens give none), a part of this face.
    void SetWorkAnimation(GameView::IWorkAnimation* animation);

protected:
    void Awake() override;
    void OnEnable() override;
    // The tools rest while the face is hidden.
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Null once the tools are gone.
    GameView::IWorkAnimation* WorkAnimation() const;

    GameView::IWorkAnimation* m_WorkAnimation = nullptr;
    std::weak_ptr<void> m_WorkAnimationLifetime;
};

// A business for sale: its price, what its first level pays, and what else the purchase needs.
class UnlockedBusinessField final : public engine::Behaviour,
                                    public ProjectUtils::Injectable<UnlockedBusinessField> {
public:
    static constexpr std::string_view IncomeKey = "GUI/BusinessFirstIncome";
    static constexpr std::string_view CarUpgradeKey = "GUI/CarUpgrade";
    static constexpr std::string_view DoneSprite = "business_check_done";
    static constexpr std::string_view NotDoneSprite = "business_check_missing";

    using Inject =
        di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<GameView::GameNavigator>,
                 di::Optional<BusinessRequirementsResolver>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<GameView::GameNavigator> navigator,
              di::Optional<BusinessRequirementsResolver> requirements);

    engine::widgets::Image* Icon = nullptr;
    engine::widgets::Text* Title = nullptr;
    engine::widgets::Text* Income = nullptr;
    engine::widgets::Button* BuyButton = nullptr;
    engine::widgets::Text* BuyCost = nullptr;
    engine::widgets::Button* GreyButton = nullptr;
    engine::widgets::Text* GreyCost = nullptr;
    engine::GameObject* MegaManagerBadge = nullptr;
    engine::widgets::Text* Tickets = nullptr;
    engine::widgets::Text* Level = nullptr;
    engine::GameObject* RequirementsPanel = nullptr;
    engine::widgets::Image* RequirementsCheck = nullptr;
    engine::widgets::Text* RequirementsText = nullptr;

    engine::Event<> OnBuy;

    void SetInfo(const UnlockFieldInfo& info);
    // The grey button: too few coins lead to the coins store, an unmet car to the cars.
    void ResolveRequirements();

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<const BusinessRequirementsResolver> m_Requirements;
    std::optional<UnlockFieldInfo> m_Info;
};

// A bought business: its run, its level and upgrade, who runs it, and the worker at work.
class OpenBusinessField final : public engine::Behaviour, public ProjectUtils::Injectable<OpenBusinessField> {
public:
    static constexpr std::string_view IncomeKey = "GUI/BusinessIncome";
    static constexpr std::string_view AutoIncomeKey = "GUI/BusinessAutoIncome";
    static constexpr std::string_view TimerKey = "GUI/BusinessTimer";
    static constexpr std::string_view CollectKey = "GUI/BusinessCollect";
    static constexpr std::string_view UpgradeDialog = "BusinessUpgrade";

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>, di::Optional<IMarkersPermission>,
                            di::Optional<ProjectUtils::UpdateDispatcher>, di::Optional<BusinessDispatcher>,
                            di::Optional<OpenManagerDialogUserAction>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<IMarkersPermission> markers, di::Optional<ProjectUtils::UpdateDispatcher> updates,
              di::Optional<BusinessDispatcher> dispatcher,
              di::Optional<OpenManagerDialogUserAction> managerDialog);
    ~OpenBusinessField() override;

    engine::widgets::Image* Icon = nullptr;
    engine::widgets::Text* Title = nullptr;
    engine::widgets::Text* TitleIncome = nullptr;
    engine::widgets::Text* Level = nullptr;
    engine::GameObject* NoManagerIcon = nullptr;
    engine::GameObject* ManagerIcon = nullptr;
    engine::GameObject* MegaManagerIcon = nullptr;
    engine::GameObject* AutoCollectIcon = nullptr;
    engine::GameObject* X2Badge = nullptr;
    engine::widgets::Image* Progress = nullptr;
    engine::widgets::Text* ProgressLabel = nullptr;
    engine::widgets::Text* DisabledProgressLabel = nullptr;
    engine::GameObject* ProgressMask = nullptr;
    engine::widgets::Button* CollectButton = nullptr;
    engine::GameObject* Exclamation = nullptr;
    engine::widgets::Button* HireButton = nullptr;
    engine::widgets::Button* HireTextButton = nullptr;
    engine::widgets::Button* UpgradeButton = nullptr;
    BusinessManagerAnimationController* Worker = nullptr;

    engine::Event<> OnUpgrade;
    engine::Event<> OnHireManager;

    // The cell hands over the dialogs, which adds the upgrade button's handler.
    void SetDialogManager(std::shared_ptr<GameView::DialogManager> dialogs);
    void SetInfo(const OpenFieldInfo& info);
    void UpdateIncomeInfo(const IncomeInfo& info);
    void AllowCollect(bool allowed);
    void ActivateManagerPanel();
    void ActivateUpgradePanel();
    void OnBuyManager() { OnHireManager.Invoke(); }

    // A free upgrade of this business: the upgrade dialog opens or refills at the end of the frame.
    void OnFreeUpgrade(const std::string& businessName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class Handler;

    void FillUpgradePanel(UpgradePanel& panel) const;
    void OnUpgradePanelBuy();
    UpgradePanel* FindOpenUpgradePanel() const;

    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
    std::shared_ptr<const IMarkersPermission> m_Markers;
    std::shared_ptr<ProjectUtils::UpdateDispatcher> m_UpdateDispatcher;
    std::shared_ptr<BusinessDispatcher> m_Dispatcher;
    std::shared_ptr<OpenManagerDialogUserAction> m_ManagerDialog;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
    std::shared_ptr<Handler> m_Handler;
    engine::Subscription m_Upgrade;
    engine::Subscription m_Hire;
    engine::Subscription m_HireText;
    engine::Subscription m_PanelBuy;
    engine::Subscription m_PanelClose;
    engine::GameObject* m_Panel = nullptr;
    std::weak_ptr<void> m_PanelLifetime;
    std::optional<OpenFieldInfo> m_Info;
    std::string m_CollectText;
};

}  // namespace BusinessSystem::UI
