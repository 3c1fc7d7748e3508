#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/Injectable.h"
#include "rewards/animation/RewardAnimationLauncher.h"
#include "rewards/model/IReward.h"
#include "rewards/seams/IRewardsListView.h"
#include "rewards/texts/RewardFormatter.h"
#include "shell/views/SharedViewParts.h"
#include "store/activation/ActivationDispatcher.h"
#include "store/activation/IActivationHandler.h"
#include "store/items/IStoreItem.h"
#include "store/items/ItemsFactory.h"
#include "store/view/StoreItemTexts.h"
#include "util/localization/Localization.h"
#include "util/views/IUpdateComponent.h"

namespace StoreView {

using StoreItemsIntegration::ItemStatus;
using StoreItemPtr = std::shared_ptr<IStoreItem>;

// A screen component that shows something of one store item.
class IStoreItemComponent {
public:
    virtual ~IStoreItemComponent() = default;
    virtual void SetItem(const StoreItemPtr& item) = 0;
};

struct StoreItemsHelper {
    // Every store item component of the object and its children, inactive ones included.
    static void SetItem(engine::GameObject& object, const StoreItemPtr& item);
};

// The common part: keeps the item, shows it at once and again at every screen update.
class StoreItemComponent : public engine::Behaviour,
                           public IStoreItemComponent,
                           public ProjectUtils::IUpdateComponent {
public:
    void SetItem(const StoreItemPtr& item) override {
        m_Item = item;
        UpdateView(false);
    }
    const StoreItemPtr& GetItem() const { return m_Item; }

protected:
    StoreItemPtr m_Item;
};

// Makes the store item of its name when it starts and hands it to the components of its object.
class StoreItemProviderBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::Injectable<StoreItemProviderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<StoreItemsIntegration::ItemsFactory> factory) { m_Factory = std::move(factory); }

    std::string m_ItemName;

    // A new store item of the name at each call; none without the store.
    StoreItemPtr GetItem() const { return m_Factory ? m_Factory->CreateItem(m_ItemName) : nullptr; }

protected:
    void Start() override;

private:
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_Factory;
};

// The store's buy button in another screen's cell: it makes the store item of the name the cell
// hands it, and hands that to the button's views.
class StoreItemHolderBehaviour final : public engine::Behaviour,
                                       public GameView::IStoreItemHolder,
                                       public ProjectUtils::Injectable<StoreItemHolderBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemsIntegration::ItemsFactory>>;
    void Init(di::Optional<StoreItemsIntegration::ItemsFactory> factory) { m_Factory = std::move(factory); }

    void SetItemName(std::string_view itemName) override;
    const StoreItemPtr& GetItem() const { return m_Item; }

private:
    std::shared_ptr<const StoreItemsIntegration::ItemsFactory> m_Factory;
    std::string m_ItemName;
    StoreItemPtr m_Item;
};

// The buy button's target.
class StoreItemActivationBehaviour final : public StoreItemComponent {
public:
    void Activate();
    void UpdateView(bool) override {}
};

// The price while it can be paid or while the balance falls short; nothing else.
class StoreItemPriceBehaviour final : public StoreItemComponent {
public:
    engine::Event<std::string> m_OnTextChanged;
    void UpdateView(bool animated) override;
};

// The struck-out price of a discount, while the item is ready.
class StoreItemDiscountPriceBehaviour final : public StoreItemComponent {
public:
    engine::Event<std::string> m_OnTextChanged;
    void UpdateView(bool animated) override;
};

// The saving in percent; 0 without an item or while its price loads.
class StoreItemDiscountPercentsBehaviour final : public StoreItemComponent {
public:
    engine::Event<std::string> m_OnTextChanged;
    std::string m_Format = "-{}%";
    std::uint32_t Percents() const;
    void UpdateView(bool animated) override;
};

// Targets shown, invisible targets hidden while a discount is on offer; the reverse otherwise.
class StoreItemDiscountVisibilityBehaviour final : public StoreItemComponent {
public:
    std::vector<engine::GameObject*> m_Targets;
    std::vector<engine::GameObject*> m_InvisibleTargets;
    void UpdateView(bool animated) override;
};

// One object per status: those of the item's status are shown, the others hidden.
class StoreItemStatusBehaviour final : public StoreItemComponent {
public:
    struct Target {
        ItemStatus m_Status = ItemStatus::Ready;
        engine::GameObject* m_Target = nullptr;
    };
    std::vector<Target> m_Targets;
    void UpdateView(bool animated) override;
};

// A graphic coloured by the item's status.
class StoreItemStatusColorBehaviour final : public StoreItemComponent {
public:
    struct Variant {
        ItemStatus Status = ItemStatus::Ready;
        engine::Rgba Color;
    };
    std::vector<Variant> m_ColorVariants;
    engine::Rgba m_DefaultColor{0xFF, 0xFF, 0xFF, 0xFF};
    engine::widgets::Graphic* m_Target = nullptr;
    void UpdateView(bool animated) override;
};

// The item's text from the store's formatter chain, in the style.
class StoreItemRewardFormatterBehaviour final
    : public StoreItemComponent,
      public ProjectUtils::Injectable<StoreItemRewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ItemFormatter>>;
    void Init(di::Optional<ItemFormatter> formatter) { m_Formatter = std::move(formatter); }

    engine::widgets::Text* m_Label = nullptr;
    std::string m_Style;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const ItemFormatter> m_Formatter;
};

// The old reward of a discounted item, shown only when there is one.
class StoreItemOldRewardFormatterBehaviour final
    : public StoreItemComponent,
      public ProjectUtils::Injectable<StoreItemOldRewardFormatterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardSystem::RewardFormatter>>;
    void Init(di::Optional<RewardSystem::RewardFormatter> formatter) { m_Formatter = std::move(formatter); }

    engine::widgets::Text* m_Label = nullptr;
    std::string m_Style;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
};

// Hands the item's main reward to the reward lists under its object, which the screens the store
// cannot see draw, once per item given.
class StoreItemRewardsListFillerBehaviour final : public StoreItemComponent {
public:
    void SetItem(const StoreItemPtr& item) override;
    void UpdateView(bool) override {}
};

// The lines of a kit: one per part of its bundle, the rest hidden.
class BestOfferRewardBehaviour final : public StoreItemComponent,
                                       public ProjectUtils::Injectable<BestOfferRewardBehaviour> {
public:
    using Inject = di::Deps<di::Optional<RewardSystem::RewardFormatter>>;
    void Init(di::Optional<RewardSystem::RewardFormatter> formatter) { m_Formatter = std::move(formatter); }

    std::vector<engine::widgets::Text*> m_RewardLines;
    std::string m_Style;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const RewardSystem::RewardFormatter> m_Formatter;
};

// The title of the item.
class StoreItemTextBehaviour final : public StoreItemComponent,
                                     public ProjectUtils::Injectable<StoreItemTextBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemsGlossary>>;
    void Init(di::Optional<StoreItemsGlossary> glossary) { m_Glossary = std::move(glossary); }

    engine::widgets::Text* m_Label = nullptr;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const StoreItemsGlossary> m_Glossary;
};

// The item's icon, shown only when the atlas has one.
class StoreItemIconBehaviour final : public StoreItemComponent,
                                     public ProjectUtils::Injectable<StoreItemIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemIconSpriteAtlas>>;
    void Init(di::Optional<StoreItemIconSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Image = nullptr;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const StoreItemIconSpriteAtlas> m_Atlas;
};

// The icon of the item's main reward, shown only when the atlas has one.
class StoreItemRewardIconBehaviour final : public StoreItemComponent,
                                           public ProjectUtils::Injectable<StoreItemRewardIconBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemRewardIconSpriteAtlas>>;
    void Init(di::Optional<StoreItemRewardIconSpriteAtlas> atlas) { m_Atlas = std::move(atlas); }

    engine::widgets::Image* m_Image = nullptr;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const StoreItemRewardIconSpriteAtlas> m_Atlas;
};

// The reward's box is hidden for items whose reward says it all (no ads, immortality).
class StoreItemRewardVisibilityBehaviour final : public StoreItemComponent {
public:
    engine::GameObject* m_RewardContainer = nullptr;
    void UpdateView(bool animated) override;
};

// Shown while the item's additional reward is of the kind, alone or in its bundle.
class StoreItemRewardIndicatorBehaviour final : public StoreItemComponent {
public:
    enum class RewardType { Stars = 0, NoAds = 1 };
    RewardType m_RewardType = RewardType::Stars;
    void UpdateView(bool animated) override;
};

// The levels of the investments, as the businesses keep them.
class IInvestmentLevels {
public:
    virtual ~IInvestmentLevels() = default;
    // 0 for a name that is no investment.
    virtual std::uint32_t GetLevel(std::string_view investmentName) const = 0;
};

// Shown while the investment of the item's name has a level, which its label tells.
class StoreItemInvestmentCounterBehaviour final
    : public StoreItemComponent,
      public ProjectUtils::Injectable<StoreItemInvestmentCounterBehaviour> {
public:
    using Inject = di::Deps<di::Optional<IInvestmentLevels>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<IInvestmentLevels> levels,
              di::Optional<LocalizationUtils::Localization> localization) {
        m_Levels = std::move(levels);
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    std::string m_Format = "{0}";
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const IInvestmentLevels> m_Levels;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// While shown, the item's main reward flies to its counters once the store grants that item.
class RewardAnimationPurchaseLauncherBehaviour final
    : public StoreItemComponent,
      public StoreItemsActivation::IActivationHandler,
      public ProjectUtils::Injectable<RewardAnimationPurchaseLauncherBehaviour> {
public:
    using Inject = di::Deps<di::Optional<StoreItemsActivation::ActivationDispatcher>,
                            di::Optional<RewardSystem::RewardAnimationLauncher>>;
    void Init(di::Optional<StoreItemsActivation::ActivationDispatcher> dispatcher,
              di::Optional<RewardSystem::RewardAnimationLauncher> launcher) {
        m_Dispatcher = std::move(dispatcher);
        m_Launcher = std::move(launcher);
    }

    engine::RectTransform* m_Source = nullptr;

    void UpdateView(bool) override {}
    void OnActivated(const StoreItems::Item& item) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<StoreItemsActivation::ActivationDispatcher> m_Dispatcher;
    std::shared_ptr<RewardSystem::RewardAnimationLauncher> m_Launcher;
};

}  // namespace StoreView
