#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "boosters/income/WelfareBooster.h"
#include "core/guards/IGuard.h"
#include "core/welfare/WelfareType.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/resources/Rgba.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/navigation/GameNavigator.h"
#include "shell/scene/layers/GameViewLayersContainerBehaviour.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "store/view/ItemsPages.h"
#include "store/view/StoreRowFactories.h"
#include "util/buttons/ToggleGroupBehaviour.h"
#include "util/localization/Localization.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace StoreView {

using StoreList = ProjectUtils::LazyListBehaviour<StoreRow>;

// The store window's paged list: a tab per page, and two lists that take turns, so a page switch
// fills the list off screen and shows it in place of the other.
class StoreViewPagesListBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<StoreViewPagesListBehaviour> {
public:
    static constexpr float AnimatedScrollDuration = 0.2f;

    using Inject = di::Deps<ItemsPagesBuilder, ProjectUtils::IGameObjectFactory, ItemsFactory>;
    void Init(std::shared_ptr<ItemsPagesBuilder> builder,
              std::shared_ptr<ProjectUtils::IGameObjectFactory> objects, std::shared_ptr<ItemsFactory> rows);

    // Set with the screen.
    ProjectUtils::ToggleGroupBehaviour* m_Menu = nullptr;
    engine::GameObject* m_ItemsListContainer = nullptr;
    std::string m_ItemsListPrefab;
    // Each tab's picture, "StoreTabs/{its page's default section}"; the tabs past the last page hide.
    std::vector<engine::widgets::Image*> m_TabIcons;

    // From the tab of the page: the current page scrolls to its default section.
    void OpenPage(int page);
    void OpenSection(StoreSection section, bool animated);

    int CurrentPage() const { return m_Page; }
    StoreList* CurrentList() const { return m_CurrentList; }
    bool IsScrolling() const { return m_Animation.IsActive(); }
    const ItemsPagesBuilder* Pages() const { return m_ItemsBuilder.get(); }

protected:
    void Awake() override;
    void OnDisable() override { StopAnimation(); }

private:
    bool IsValidState() const { return m_ItemsListContainer != nullptr && !m_ItemsListPrefab.empty(); }
    void UpdateList(int page, StoreSection section, bool animated);
    void UpdateCurrentList(StoreSection section, bool animated);
    void SwitchPage(int page, StoreSection section);
    StoreList* GetOrCreateNextList();
    StoreList* CreateList();
    void StopAnimation();

    std::shared_ptr<ItemsPagesBuilder> m_ItemsBuilder;
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_ObjectFactory;
    std::shared_ptr<ItemsFactory> m_ItemsFactory;
    GameView::GameViewLayersContainerBehaviour* m_Container = nullptr;
    StoreList* m_FirstList = nullptr;
    StoreList* m_SecondList = nullptr;
    StoreList* m_CurrentList = nullptr;
    engine::tween::Tween m_Animation;
    int m_Page = 0;
};

// One list that always shows the page of its section; it refreshes each time it shows.
class StoreViewItemsListBehaviour final : public engine::Behaviour,
                                          public ProjectUtils::Injectable<StoreViewItemsListBehaviour> {
public:
    static constexpr float AnimatedScrollDuration = 0.2f;

    using Inject = di::Deps<PageBuilders, ItemsFactory>;
    void Init(PageBuilders builders, std::shared_ptr<ItemsFactory> rows);

    // Set with the screen.
    StoreSection m_Section = StoreSection::BestOffers;
    StoreList* m_List = nullptr;

    void OpenSection(StoreSection section, bool animated);

protected:
    void OnEnable() override;
    void OnDisable() override { StopAnimation(); }

private:
    void StopAnimation();

    PageBuilders m_Builders;
    std::shared_ptr<IItemsPageListBuilder> m_Builder;
    std::shared_ptr<ItemsFactory> m_Rows;
    bool m_Initialised = false;
    engine::tween::Tween m_Animation;
};

// A header row: the section's title and its icons.
class StoreViewSectionBehaviour final : public engine::Behaviour,
                                        public ProjectUtils::Injectable<StoreViewSectionBehaviour> {
public:
    struct SpriteInfo {
        StoreSection Section = StoreSection::BestOffers;
        std::string Sprite;
    };

    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    engine::widgets::Image* m_LeftIcon = nullptr;
    engine::widgets::Image* m_RightIcon = nullptr;
    std::vector<SpriteInfo> m_Sprites;

    void SetSection(StoreSection section) {
        UpdateLabel(section);
        UpdateIcons(section);
    }
    // "GUI/{section}", else "Store/{section}"; empty when neither has a text.
    void UpdateLabel(StoreSection section);
    void UpdateIcons(StoreSection section);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The look of one tab of the page menu.
class StoreViewSectionButtonBehaviour final : public engine::Behaviour {
public:
    struct LabelState {
        int Size = 18;
        engine::Rgba Color;
    };

    engine::GameObject* m_Indicator = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    LabelState m_ToggleOnState;
    LabelState m_ToggleOffState;
    std::optional<bool> m_IsOn;

    void SetState(bool isOn);
    bool IsOn() const { return m_State; }

protected:
    void Start() override { SetState(m_IsOn.value_or(false)); }

private:
    bool m_State = false;
};

// A text row.
class StoreViewDescriptionBehaviour final : public engine::Behaviour,
                                            public ProjectUtils::Injectable<StoreViewDescriptionBehaviour> {
public:
    using Inject = di::Deps<di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<LocalizationUtils::Localization> localization) {
        m_Localization = std::move(localization);
    }

    engine::widgets::Text* m_Label = nullptr;
    void SetDescription(const Description& description);

private:
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// Opens the store layer at the location's section; the current layer scrolls there.
class StoreLayerNavigator final : public GameView::IGameLayerNavigator {
public:
    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Store}; }
    void OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                      const GameView::GameLocation& location) override;
};

// A welfare store is shut while a booster keeps its value from falling.
class WelfareStoreGuard final : public GameCore::IGuard {
public:
    WelfareStoreGuard(std::shared_ptr<const GameBoosters::WelfareBooster> booster, GameCore::WelfareType type)
        : m_WelfareBooster(std::move(booster)), m_Type(type), m_Tag(GetTag(type)) {}

    // "HealthStore", "HappinessStore", "LifeTimeStore"; empty for another type.
    static std::string GetTag(GameCore::WelfareType type);

    const std::string& Tag() const override { return m_Tag; }
    bool IsAvailable() const override {
        return !m_WelfareBooster || !m_WelfareBooster->IsIrreducible(m_Type);
    }

private:
    std::shared_ptr<const GameBoosters::WelfareBooster> m_WelfareBooster;
    GameCore::WelfareType m_Type;
    std::string m_Tag;
};

// Closes an open welfare store, and goes back to the main view, once a booster makes it useless.
class WelfareStoreCloseBehaviour final : public engine::Behaviour,
                                         public ProjectUtils::IUpdateComponent,
                                         public ProjectUtils::Injectable<WelfareStoreCloseBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameBoosters::WelfareBooster>, di::Optional<GameView::GameNavigator>,
                            di::Optional<GameView::DialogManager>>;
    void Init(di::Optional<GameBoosters::WelfareBooster> booster,
              di::Optional<GameView::GameNavigator> navigator,
              di::Optional<GameView::DialogManager> dialogs) {
        m_Booster = std::move(booster);
        m_Navigator = std::move(navigator);
        m_DialogManager = std::move(dialogs);
    }

    GameCore::WelfareType m_StoreType = GameCore::WelfareType::Health;
    void UpdateView(bool animated) override;

private:
    std::shared_ptr<const GameBoosters::WelfareBooster> m_Booster;
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
    std::shared_ptr<GameView::DialogManager> m_DialogManager;
};

}  // namespace StoreView
