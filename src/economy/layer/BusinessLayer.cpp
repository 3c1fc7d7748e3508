/*
 * Keeps the business layer's widgets and its scrolling list in step with the business manager. The
 * header and collect-all views work out what they show from the manager on each UpdateView and
 * keep no result between calls. The list compares the chain it last listed with the manager's
 * current one, rebuilds on a difference, and gets its rows from the cells factory, which binds a
 * cell to one business by key. The navigator finds that list under the layer's object and moves it
 * to a named business.
 */
#include "economy/layer/BusinessLayer.h"

#include <algorithm>

#include "economy/layer/BusinessFields.h"
#include "economy/layer/UIBusiness.h"
#include "engine/RectTransform.h"
#include "shell/tutorial/TutorialMarkerBehaviour.h"

namespace BusinessSystem::UI {

void GlobalIncome::Init(di::Optional<BusinessManager> manager,
                        di::Optional<LocalizationUtils::Localization> localization) {
    m_Manager = std::move(manager);
    m_Localization = std::move(localization);
}

void GlobalIncome::UpdateView(bool) {
    if (!Label || !m_Manager) {
        return;
    }
    double total = 0.0;
    bool anyBought = false;
    // One bought business with neither manager nor mega manager turns this false. With nothing
    // bought it stays true, which is why anyBought is tested as well.
    bool allManaged = true;
    for (const auto& business : m_Manager->Businesses()) {
        if (business->Status() != BusinessStatus::Bought) {
            continue;
        }
        anyBought = true;
        total += business->GetBalance().Income();
        allManaged = allManaged && (business->HasManager() || business->HasMegaManager());
    }
    const auto& booster = m_Manager->BusinessBooster();
    // The multiplier applies once to the sum: incomes of 100 and 50 with a multiplier of 2 show
    // 300. No booster counts as 1.
    total *= booster ? booster->GetBoosterMultiplier() : 1.0;
    const bool auto_ = anyBought && ((booster && booster->HasAutoCollectBooster()) || allManaged);
    const std::string value = UIBusinessInfo::FormatCoinsValue(m_Localization.get(), total);
    const std::string_view key = auto_ ? AutoIncomeKey : IncomeKey;
    // Falls back to the bare amount when there is no localization or Format returns nothing.
    Label->SetText(m_Localization ? m_Localization->Format(key, {TextUtils::FormatArg(value)}).value_or(value)
                                  : value);
}

// Without an injected markers permission the mark is allowed; without a manager it is hidden.
void BusinessExclamation::UpdateView(bool) {
    ShowIf(Mark, m_Manager && m_Manager->IsAvailableToStartCollecting() &&
                     (!m_Markers || m_Markers->IsMarkersAllowed()));
}

void BusinessCollectAllItemBehaviour::UpdateView(bool) {
    const bool available = m_Manager && m_Manager->IsAvailableToStartCollecting();
    ShowIf(ActivePanel, available);
    ShowIf(LockedPanel, !available);
}

engine::GameObject* BusinessCellsFactory::Create(const std::string& key, float width) {
    // Looked up before the object is made, so an unknown key leaves no orphan cell behind.
    Business* business = m_Manager ? m_Manager->GetBusiness(key) : nullptr;
    if (!business) {
        return nullptr;
    }
    engine::GameObject* cell = m_Objects->Create(CellPath, nullptr);
    if (!cell) {
        return nullptr;
    }
    // Named after its business, so the tutorial and tests find it.
    cell->SetName(key);
    cell->GetRectTransform().SetSizeDelta({width, CellHeight});
    if (auto* view = cell->GetComponent<UIBusiness>()) {
        view->Bind(std::make_shared<UIBusinessInfo>(*business, m_Services), m_Dialogs);
    }
    auto* binder = cell->GetComponent<BusinessInitializerBehaviour>();
    if (!binder) {
        binder = cell->AddComponent<BusinessInitializerBehaviour>();
    }
    binder->SetBusiness(business);
    // The cell template tags its markers with patterns such as "{0}.Collect"; the key given here
    // ties them to this row.
    for (auto* marker : cell->GetComponentsInChildren<Tutorial::TutorialMarkerBehaviour>(true)) {
        marker->SetItem(key);
    }
    return cell;
}

void BusinessInitializer::Init(
    std::shared_ptr<ProjectUtils::IGameObjectFactory> objects, di::Optional<BusinessManager> manager,
    di::Optional<LocalizationUtils::Localization> localization, di::Optional<ICurrencyController> coins,
    di::Optional<IBusinessBooster> booster, di::Optional<BusinessRequirementsResolver> requirements,
    di::Optional<ServerCooldown::IServerTime> serverTime, di::Optional<GameView::DialogManager> dialogs) {
    // Stored first and then copied into the factory, so the list and its cells work on the same
    // manager.
    m_Manager = std::move(manager);
    UIBusinessInfo::Services services{std::move(localization), std::move(coins), std::move(booster),
                                      std::move(requirements), std::move(serverTime)};
    SetFactory(std::make_shared<BusinessCellsFactory>(std::move(objects), m_Manager, std::move(services),
                                                      std::move(dialogs)));
}

std::vector<const Business*> BusinessInitializer::CurrentChain() const {
    std::vector<const Business*> chain;
    if (m_Manager) {
        for (const auto& business : m_Manager->Businesses()) {
            chain.push_back(business.get());
        }
    }
    return chain;
}

// With five businesses of which the first two are completed the result is 2; with all five
// completed it is 4. The empty chain is answered first, since size less one would give -1.
int BusinessInitializer::GetFocusIndex() const {
    if (!m_Manager || m_Manager->Businesses().empty()) {
        return 0;
    }
    const auto& businesses = m_Manager->Businesses();
    const auto first = std::find_if(businesses.begin(), businesses.end(),
                                    [](const auto& business) { return !business->IsCompleted(); });
    return first == businesses.end() ? static_cast<int>(businesses.size()) - 1
                                     : static_cast<int>(first - businesses.begin());
}

void BusinessInitializer::Rebuild() {
    m_Listed = CurrentChain();
    SetItems(m_Manager ? m_Manager->BusinessKeys() : std::vector<std::string>{}, GetFocusIndex());
}

void BusinessInitializer::OnEnable() {
    // An empty list is rebuilt even when the snapshots agree, as two empty ones do.
    if (m_Listed != CurrentChain() || GetItemsCount() == 0) {
        Rebuild();
    } else {
        LazyListBehaviour::OnEnable();
        FocusOnItemWithIndex(GetFocusIndex());
    }
}

void BusinessInitializer::UpdateView(bool) {
    // Without this test each update post would set the items and the focus again.
    if (m_Listed != CurrentChain()) {
        Rebuild();
    }
}

void BusinessInitializer::FocusOnItem(const std::string& businessName) {
    if (!m_Manager || m_Manager->GetBusiness(businessName) == nullptr) {
        return;
    }
    FocusOnItemWithKey(businessName);
}

void BusinessLayerNavigator::OpenLocation(engine::RectTransform& transform, GameView::GameLayerState,
                                          const GameView::GameLocation& location) {
    // A location of another type gives null here, and an empty item names no row; in both cases
    // the list stays where it is.
    const auto* business = dynamic_cast<const BusinessGameLocation*>(&location);
    if (!business || business->Item().empty()) {
        return;
    }
    if (auto* list = transform.GetGameObject().GetComponentInChildren<BusinessInitializer>(true)) {
        list->FocusOnItem(business->Item());
    }
}

}  // namespace BusinessSystem::UI
