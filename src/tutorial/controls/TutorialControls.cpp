/*
 * Lets lessons query and drive businesses, the rocket scene's menus and the speed-up lesson even
 * when the object behind them may be absent. Business calls resolve a place through GetBusiness
 * and menu calls go through Impl; when either gives null, tests answer false, lists come back
 * empty and actions do nothing. The speed-up button asks CouldBeLaunched on each tap, and either
 * launches the lesson or raises its own event.
 */
#include "tutorial/controls/TutorialControls.h"

#include <utility>

#include "values/Assert.h"

namespace Tutorial {

// The manager is an optional dependency, so null is accepted here and handled in GetBusiness.
BusinessTutorialController::BusinessTutorialController(
    std::shared_ptr<BusinessSystem::BusinessManager> businesses)
    : m_Businesses(std::move(businesses)) {}

// Places count from zero: with three businesses, 0 to 2 are valid and 3 gives null. The pointer is
// borrowed from the manager's list, so callers use it at once and don't keep it.
BusinessSystem::Business* BusinessTutorialController::GetBusiness(std::size_t order) const {
    if (!m_Businesses || order >= m_Businesses->Businesses().size()) {
        return nullptr;
    }
    return m_Businesses->Businesses()[order].get();
}

bool BusinessTutorialController::IsBusinessBought(std::size_t order) const {
    const BusinessSystem::Business* business = GetBusiness(order);
    return business && business->IsCompleted();
}

bool BusinessTutorialController::IsBusinessBoughtAndCollectable(std::size_t order) const {
    const BusinessSystem::Business* business = GetBusiness(order);
    return business && business->IsCompleted() && !business->IsAutoCollecting();
}

bool BusinessTutorialController::IsBusinessUpgraded(std::size_t order) const {
    const BusinessSystem::Business* business = GetBusiness(order);
    return business && business->IsUpgraded();
}

bool BusinessTutorialController::BusinessCouldBeBought(std::size_t order) const {
    const BusinessSystem::Business* business = GetBusiness(order);
    return business && business->CouldBuyBusiness();
}

// True whenever BusinessCouldBeBought is, and also when the business can be bought only by way of
// a speed-up.
bool BusinessTutorialController::BusinessCouldBeSpeedUpOrBought(std::size_t order) const {
    const BusinessSystem::Business* business = GetBusiness(order);
    return business && (business->CouldBuyBusiness() || business->CouldSpeedUpAndBuyBusiness());
}

void BusinessTutorialController::UnlockBusiness(std::size_t order) {
    if (BusinessSystem::Business* business = GetBusiness(order)) {
        business->Unlock();
    }
}

void BusinessTutorialController::MakeReadyForCollect(std::size_t order) {
    if (BusinessSystem::Business* business = GetBusiness(order)) {
        business->StopCollecting();
    }
}

// Doesn't report the outcome; IsBusinessUpgraded reads the state afterwards.
void BusinessTutorialController::UpgradeBusiness(std::size_t order) {
    if (BusinessSystem::Business* business = GetBusiness(order)) {
        business->TryToFreeUpgrade();
    }
}

// The function is kept rather than its result, so each ShowBuildMenu sees the quests available at
// that moment.
MetaControls::MetaControls(AvailableQuests availableQuests) : m_AvailableQuests(std::move(availableQuests)) {}

// The controls aren't owned. The pointer and its lifetime token belong together and replace the
// previous pair, so a new scene takes over from the old one.
void MetaControls::SetImpl(Meta::UI::ITutorialMetaControls* controls, std::weak_ptr<void> lifetime) {
    m_Impl = controls;
    m_ImplLifetime = std::move(lifetime);
}

// The raw pointer can't tell that its object has gone; the token can. An empty token counts as
// expired too, so controls handed over without a living owner are never used. Every method asks
// again instead of keeping the result between calls.
Meta::UI::ITutorialMetaControls* MetaControls::Impl() const {
    return m_Impl && !m_ImplLifetime.expired() ? m_Impl : nullptr;
}

// Without a scene this is false, so a lesson waiting for the animation to end isn't held up by a
// missing scene.
bool MetaControls::IsAnimationInProgress() const {
    const Meta::UI::ITutorialMetaControls* impl = Impl();
    return impl && impl->IsAnimationInProgress();
}

void MetaControls::ShowBuildMenu(std::size_t itemIdx, int selectedGradeIndex) {
    Meta::UI::ITutorialMetaControls* impl = Impl();
    // Calling an empty std::function throws, so it is tested before the call below.
    if (!impl || !m_AvailableQuests) {
        return;
    }
    const std::vector<std::string> quests = m_AvailableQuests();
    // The index is checked before the element is read, and a quest with an empty name opens
    // nothing.
    if (itemIdx < quests.size() && !quests[itemIdx].empty()) {
        impl->ShowBuildMenu(quests[itemIdx], selectedGradeIndex);
    }
}

std::vector<engine::widgets::Button*> MetaControls::GetSelectBuildVariantMenu() const {
    const Meta::UI::ITutorialMetaControls* impl = Impl();
    return impl ? impl->GetSelectBuildVariantMenu() : std::vector<engine::widgets::Button*>{};
}

std::vector<engine::widgets::Button*> MetaControls::GetBuildMenu() const {
    const Meta::UI::ITutorialMetaControls* impl = Impl();
    return impl ? impl->GetBuildMenu() : std::vector<engine::widgets::Button*>{};
}

std::vector<engine::widgets::Button*> MetaControls::GetUpgradeMenu() const {
    const Meta::UI::ITutorialMetaControls* impl = Impl();
    return impl ? impl->GetUpgradeMenu() : std::vector<engine::widgets::Button*>{};
}

void MetaControls::ShowSpacePortAnimation() {
    if (Meta::UI::ITutorialMetaControls* impl = Impl()) {
        impl->ShowSpacePortAnimation();
    }
}

SpeedUpTutorial::SpeedUpTutorial(std::shared_ptr<const ProjectUtils::GameState> gameState,
                                 std::shared_ptr<const TutorialProgress> progress,
                                 std::shared_ptr<TutorialStarter> starter, std::string category,
                                 std::string location, std::string stage)
    : m_GameState(std::move(gameState)),
      m_Progress(std::move(progress)),
      m_Starter(std::move(starter)),
      m_Category(std::move(category)),
      m_Location(std::move(location)),
      m_Stage(std::move(stage)) {
    DebugUtils::Assert::IsNotNull(m_GameState);
    DebugUtils::Assert::IsNotNull(m_Progress);
    DebugUtils::Assert::IsNotNull(m_Starter);
    // An empty category would match items that have none, and an empty stage would leave Launch
    // nothing to name.
    DebugUtils::Assert::IsFalse(m_Category.empty());
    DebugUtils::Assert::IsFalse(m_Location.empty());
    DebugUtils::Assert::IsFalse(m_Stage.empty());
}

bool SpeedUpTutorial::CouldBeLaunched(std::string_view itemCategory) const {
    return m_GameState->ShowTutorial && itemCategory == m_Category && !m_Progress->IsRunning() &&
           !m_Progress->IsPassed(m_Stage);
}

// Checks nothing itself; the caller asks CouldBeLaunched first.
void SpeedUpTutorial::Launch() {
    // The stage goes before the location. Both are strings, so swapping them would still compile.
    m_Starter->ForceStartStage(m_Stage, m_Location);
}

void TutorialSpeedUpBehaviour::Activate() {
    // The item is tested before its category is read, and a cell without an item or a lesson falls
    // through to the button's own action.
    if (m_Item && m_Tutorial && m_Tutorial->CouldBeLaunched(m_Item->Category())) {
        m_Tutorial->Launch();
        // Without this return, one tap would both start the lesson and run the normal action.
        return;
    }
    OnActivate.Invoke();
}

}  // namespace Tutorial
