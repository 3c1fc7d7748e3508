/*
 * Declares the views, the cell source, the list and the navigator that make up the business layer.
 * Dependencies arrive through Init, and all but the game object factory are optional, so each
 * class also handles having no manager. Public pointers such as Label and Mark are set by the
 * template that builds the object; Start then draws the first state and UpdateView each later one.
 * The list and its factory share one manager, which holds the businesses.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "economy/buying/BusinessRequirementsResolver.h"
#include "economy/layer/IMarkersPermission.h"
#include "economy/layer/UIBusinessInfo.h"
#include "economy/model/BusinessManager.h"
#include "economy/model/IBusinessBooster.h"
#include "economy/model/ICurrencyController.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogManager.h"
#include "shell/scene/layers/GameLayer.h"
#include "shell/scene/layers/GameLocation.h"
#include "shell/scene/layers/IGameLayerNavigator.h"
#include "util/localization/Localization.h"
#include "util/time/cooldown/IServerTime.h"
#include "util/ui/IItemsFactory.h"
#include "util/ui/LazyListBehaviour.h"
#include "util/views/IUpdateComponent.h"

namespace BusinessSystem::UI {

// The total the bought businesses pay a run, boosted, above the list.
class GlobalIncome final : public engine::Behaviour,
                           public ProjectUtils::IUpdateComponent,
                           public ProjectUtils::Injectable<GlobalIncome> {
public:
    static constexpr std::string_view IncomeKey = "GUI/BusinessTotalIncome";
    // Chosen when at least one business is bought and either the booster auto-collects or every
    // bought business has a manager or mega manager.
    static constexpr std::string_view AutoIncomeKey = "GUI/BusinessTotalAutoIncome";

    using Inject = di::Deps<di::Optional<BusinessManager>, di::Optional<LocalizationUtils::Localization>>;
    void Init(di::Optional<BusinessManager> manager,
              di::Optional<LocalizationUtils::Localization> localization);

    // Set by the layer template; while it is null UpdateView does nothing.
    engine::widgets::Text* Label = nullptr;

    void UpdateView(bool animated) override;

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
    std::shared_ptr<const LocalizationUtils::Localization> m_Localization;
};

// The mark that some bought business waits for a tap to start its run.
class BusinessExclamation final : public engine::Behaviour,
                                  public ProjectUtils::IUpdateComponent,
                                  public ProjectUtils::Injectable<BusinessExclamation> {
public:
    using Inject = di::Deps<di::Optional<BusinessManager>, di::Optional<IMarkersPermission>>;
    void Init(di::Optional<BusinessManager> manager, di::Optional<IMarkersPermission> markers) {
        m_Manager = std::move(manager);
        m_Markers = std::move(markers);
    }

    // A child of the object that carries this component, so hiding it leaves the component active
    // to show it again.
    engine::GameObject* Mark = nullptr;

    void UpdateView(bool animated) override;

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
    // May be null, which UpdateView takes as permission.
    std::shared_ptr<const IMarkersPermission> m_Markers;
};

// Starts every idle run at once for a video, while some run is idle.
class BusinessCollectAllItemBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::IUpdateComponent,
      public ProjectUtils::Injectable<BusinessCollectAllItemBehaviour> {
public:
    using Inject = di::Deps<di::Optional<BusinessManager>>;
    void Init(di::Optional<BusinessManager> manager) { m_Manager = std::move(manager); }

    // Switching these two panels is all this class does: one is shown and the other hidden, and
    // without a manager the locked one shows.
    engine::GameObject* ActivePanel = nullptr;
    engine::GameObject* LockedPanel = nullptr;

    void UpdateView(bool animated) override;

protected:
    void Start() override { UpdateView(false); }

private:
    std::shared_ptr<const BusinessManager> m_Manager;
};

// The cells of the chain: one business a row, made when it scrolls in, destroyed when it leaves.
class BusinessCellsFactory final : public ProjectUtils::IItemsFactory<std::string> {
public:
    // The cell template is registered under this same constant, so a changed path stays in step on
    // both sides.
    static constexpr std::string_view CellPath = "Prefabs/BusinessCell";
    // The template derives the visible part from this: 176 less 8 gives a back of 168, and the 8
    // left over is the gap between rows.
    static constexpr float CellHeight = 176.0f;

    BusinessCellsFactory(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
                         std::shared_ptr<BusinessManager> manager, UIBusinessInfo::Services services,
                         std::shared_ptr<GameView::DialogManager> dialogs)
        : m_Objects(std::move(objects)),
          m_Manager(std::move(manager)),
          m_Services(std::move(services)),
          m_Dialogs(std::move(dialogs)) {}

    // The same for each key, and equal to the height Create gives the cell; if the two differed,
    // rows would overlap or leave gaps.
    float GetHeight(const std::string&) override { return CellHeight; }
    engine::GameObject* Create(const std::string& key, float width) override;
    // The factory keeps no cell back for reuse: each Create makes a new one.
    bool Release(engine::GameObject*, const std::string&) override { return false; }

private:
    std::shared_ptr<ProjectUtils::IGameObjectFactory> m_Objects;
    std::shared_ptr<BusinessManager> m_Manager;
    UIBusinessInfo::Services m_Services;
    std::shared_ptr<GameView::DialogManager> m_Dialogs;
};

// The business layer's list: it opens on the first business not bought, and again each time the
// layer shows; a chain rebuilt by a new life is listed afresh.
class BusinessInitializer final : public ProjectUtils::LazyListBehaviour<std::string>,
                                  public ProjectUtils::IUpdateComponent,
                                  public ProjectUtils::Injectable<BusinessInitializer> {
public:
    using Inject = di::Deps<ProjectUtils::IGameObjectFactory, di::Optional<BusinessManager>,
                            di::Optional<LocalizationUtils::Localization>, di::Optional<ICurrencyController>,
                            di::Optional<IBusinessBooster>, di::Optional<BusinessRequirementsResolver>,
                            di::Optional<ServerCooldown::IServerTime>, di::Optional<GameView::DialogManager>>;
    // Has to run before the list needs cells, because it installs the factory that makes them.
    void Init(std::shared_ptr<ProjectUtils::IGameObjectFactory> objects,
              di::Optional<BusinessManager> manager,
              di::Optional<LocalizationUtils::Localization> localization,
              di::Optional<ICurrencyController> coins, di::Optional<IBusinessBooster> booster,
              di::Optional<BusinessRequirementsResolver> requirements,
              di::Optional<ServerCooldown::IServerTime> serverTime,
              di::Optional<GameView::DialogManager> dialogs);

    // An unknown name does nothing.
    void FocusOnItem(const std::string& businessName);
    // The first business not bought, the last one when all are.
    int GetFocusIndex() const;
    void UpdateView(bool animated) override;

protected:
    void OnEnable() override;

private:
    // The manager's businesses as plain addresses in chain order, empty without a manager.
    std::vector<const Business*> CurrentChain() const;
    void Rebuild();

    std::shared_ptr<BusinessManager> m_Manager;
    // Compared with CurrentChain() by address and order, and not dereferenced or owned here. New
    // business objects under the same keys therefore still count as a new chain.
    std::vector<const Business*> m_Listed;
};

// Where to go in the business layer: one business of the chain.
class BusinessGameLocation final : public GameView::GameLocation {
public:
    // An empty item is accepted and names the layer alone: the navigator then leaves the list
    // where it is.
    explicit BusinessGameLocation(std::string item)
        : GameLocation(GameView::GameLayer::Business), m_Item(std::move(item)) {}
    const std::string& Item() const { return m_Item; }

private:
    std::string m_Item;
};

// Holds no state: each call looks for the list under the transform it is given, so no pointer to a
// layer outlives that layer.
class BusinessLayerNavigator final : public GameView::IGameLayerNavigator {
public:
    std::vector<GameView::GameLayer> GetLayers() const override { return {GameView::GameLayer::Business}; }
    void OpenLocation(engine::RectTransform& transform, GameView::GameLayerState state,
                      const GameView::GameLocation& location) override;
};

}  // namespace BusinessSystem::UI
