#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/model/Business.h"
#include "economy/model/BusinessManager.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "frame/game/GameState.h"
#include "frame/objects/Injectable.h"
#include "meta/scene/TutorialMetaControlsBehaviour.h"
#include "shell/navigation/GameNavigator.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"
#include "ui/items/cells/IItemComponent.h"
#include "ui/items/model/Item.h"

namespace Tutorial {

// The businesses as the business lessons name them: by their place in the catalogue. A place past
// the end names none: tests answer false and actions do nothing.
class BusinessTutorialController {
public:
    using Inject = di::Deps<di::Optional<BusinessSystem::BusinessManager>>;
    explicit BusinessTutorialController(std::shared_ptr<BusinessSystem::BusinessManager> businesses);

    BusinessSystem::Business* GetBusiness(std::size_t order) const;
    bool IsBusinessBought(std::size_t order) const;
    // Bought and not collecting by itself.
    bool IsBusinessBoughtAndCollectable(std::size_t order) const;
    bool IsBusinessUpgraded(std::size_t order) const;
    bool BusinessCouldBeBought(std::size_t order) const;
    bool BusinessCouldBeSpeedUpOrBought(std::size_t order) const;
    void UnlockBusiness(std::size_t order);
    // Clears the running collection, so that the lesson can start one.
    void MakeReadyForCollect(std::size_t order);
    void UpgradeBusiness(std::size_t order);

private:
    std::shared_ptr<BusinessSystem::BusinessManager> m_Businesses;
};

// The rocket scene's menus for the rocket lessons, while a scene has handed them over.
class MetaControls final : public Meta::UI::ITutorialMetaControlsHost {
public:
    using AvailableQuests = std::function<std::vector<std::string>()>;
    explicit MetaControls(AvailableQuests availableQuests);

    void SetImpl(Meta::UI::ITutorialMetaControls* controls, std::weak_ptr<void> lifetime) override;

    bool IsAnimationInProgress() const;
    // The itemIdx-th new quest available, with the grade at selectedGradeIndex.
    void ShowBuildMenu(std::size_t itemIdx, int selectedGradeIndex);
    std::vector<engine::widgets::Button*> GetSelectBuildVariantMenu() const;
    std::vector<engine::widgets::Button*> GetBuildMenu() const;
    std::vector<engine::widgets::Button*> GetUpgradeMenu() const;
    void ShowSpacePortAnimation();

private:
    // None before the scene was first shown, or once its object has gone.
    Meta::UI::ITutorialMetaControls* Impl() const;

    AvailableQuests m_AvailableQuests;
    Meta::UI::ITutorialMetaControls* m_Impl = nullptr;
    std::weak_ptr<void> m_ImplLifetime;
};

// Back to the main screen.
class Navigator {
public:
    using Inject = di::Deps<di::Optional<GameView::GameNavigator>>;
    explicit Navigator(std::shared_ptr<GameView::GameNavigator> navigator)
        : m_Navigator(std::move(navigator)) {}

    void OpenMainLayer() {
        if (m_Navigator) {
            m_Navigator->OpenMainLayer();
        }
    }

private:
    std::shared_ptr<GameView::GameNavigator> m_Navigator;
};

// A lesson forced to start from an item's speed-up button.
class ISpeedUpTutorial {
public:
    virtual ~ISpeedUpTutorial() = default;
    virtual bool CouldBeLaunched(std::string_view itemCategory) const = 0;
    virtual void Launch() = 0;
};

// Not registered in this game.
class SpeedUpTutorial final : public ISpeedUpTutorial {
public:
    SpeedUpTutorial(std::shared_ptr<const ProjectUtils::GameState> gameState,
                    std::shared_ptr<const TutorialProgress> progress,
                    std::shared_ptr<TutorialStarter> starter, std::string category, std::string location,
                    std::string stage);

    // With the tutorial on, for an item of the category, while no stage runs and the stage is not passed.
    bool CouldBeLaunched(std::string_view itemCategory) const override;
    void Launch() override;

private:
    std::shared_ptr<const ProjectUtils::GameState> m_GameState;
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<TutorialStarter> m_Starter;
    std::string m_Category;
    std::string m_Location;
    std::string m_Stage;
};

// On an item cell's speed-up button: the speed-up lesson when it may start for the item, the
// button's own action otherwise. Not on any cell, as the lesson is not registered.
class TutorialSpeedUpBehaviour final : public engine::Behaviour,
                                       public ItemsView::IItemComponent,
                                       public ProjectUtils::Injectable<TutorialSpeedUpBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ISpeedUpTutorial>>;
    void Init(di::Optional<ISpeedUpTutorial> tutorial) { m_Tutorial = std::move(tutorial); }

    // The button's normal action.
    engine::Event<> OnActivate;

    void SetItem(ItemsView::ItemPtr item) override { m_Item = std::move(item); }
    void Activate();

private:
    std::shared_ptr<ISpeedUpTutorial> m_Tutorial;
    ItemsView::ItemPtr m_Item;
};

}  // namespace Tutorial
