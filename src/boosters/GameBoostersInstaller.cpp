/*
 * Binds the booster registry and all that reads or drives it, and implements the indicators of the
 * panel. One BoosterManager is shared by the adapters, guards, indicators and the clock handler,
 * so a grant shows in all of them without copying. The FromMethod factories run when something is
 * resolved, not while installing, so they may name types bound further down. The order of bindings
 * to one interface does matter, as ResolveAll returns them in that order. Indicators ask the
 * manager for their timer again only when its revision has moved.
 */
#include "boosters/GameBoostersInstaller.h"

#include "boosters/changes/GameBoostersChangeDetector.h"
#include "boosters/changes/GameBoostersChangeDetectorController.h"
#include "boosters/changes/GameBoostersChangeDetectorSessionTask.h"
#include "boosters/income/IncomeBooster.h"
#include "boosters/income/PaymentsBoosterAdapter.h"
#include "boosters/income/WelfareBooster.h"
#include "boosters/income/WelfareBoosterAdapter.h"
#include "boosters/model/AdsHandler.h"
#include "boosters/model/BoosterNames.h"
#include "boosters/save/SaveHandler.h"
#include "boosters/views/BoosterIndicatorFormatter.h"
#include "boosters/views/BoosterIndicatorSpriteAtlas.h"
#include "boosters/views/BoosterPanelClient.h"
#include "boosters/views/BoosterPanelTemplates.h"
#include "core/payments/IPaymentsBooster.h"
#include "core/payments/PaymentsCategory.h"
#include "core/welfare/IWelfareBooster.h"
#include "frame/IUpdateDispatcher.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "frame/session/ISessionTask.h"
#include "shell/scene/ISceneOverlayClient.h"

namespace ProjectConfig {

using namespace GameBoosters;

GameBoostersInstaller::BoosterIndicator::BoosterIndicator(std::string name,
                                                          std::shared_ptr<GameView::IPopUpHintManager> hints,
                                                          std::shared_ptr<const BoosterManager> boosters,
                                                          std::shared_ptr<GameView::DialogManager> dialogs)
    : m_Name(std::move(name)),
      m_Hints(std::move(hints)),
      m_Boosters(std::move(boosters)),
      m_Dialogs(std::move(dialogs)) {}

// The held revision starts empty, which differs from any number, so the first call looks the timer
// up. A null answer is held as well. With revision 5 held, further calls at 5 reuse the pointer,
// and the first call at 6 asks again. This relies on the registry changing its revision whenever a
// timer may be added, moved or removed; otherwise the pointer could dangle.
const Timer* GameBoostersInstaller::BoosterIndicator::HeldTimer() const {
    if (m_HeldRevision != m_Boosters->Revision()) {
        m_Timer = m_Boosters->GetTimer(m_Name);
        m_HeldRevision = m_Boosters->Revision();
    }
    return m_Timer;
}

bool GameBoostersInstaller::BoosterIndicator::IsPaused() const {
    const Timer* timer = HeldTimer();
    // Status is read from the timer at each call; only the pointer is held, so a pause shows even
    // while the revision stands. No timer counts as not paused.
    return timer && timer->GetStatus() == TimerStatus::Paused;
}

// An unlimited booster has no time left to show.
platform::TimeSpan GameBoostersInstaller::BoosterIndicator::GetTimeRemain() const {
    const Timer* timer = HeldTimer();
    return timer ? timer->GetTimeRemain() : platform::TimeSpan::zero();
}

void GameBoostersInstaller::BoosterIndicator::OnClick(engine::RectTransform* source) {
    // The pause is tested first, so a paused time machine shows the hint and does not open its
    // dialog. Hints and dialogs may both be null, and the click then does nothing, as it does for
    // the other boosters while they run.
    if (IsPaused()) {
        if (m_Hints) {
            m_Hints->Show(std::string(NoConnectionKey), source, GameView::PopUpHintLocation::Right, true);
        }
    } else if (m_Name == BoosterNames::TimeMachine && m_Dialogs) {
        m_Dialogs->Open(TimeMachineDialog);
    }
}

std::vector<std::shared_ptr<IBoosterIndicator>>
GameBoostersInstaller::BoosterIndicatorsSet::GetActiveIndicators() const {
    std::vector<std::shared_ptr<IBoosterIndicator>> active;
    for (const auto& indicator : m_Indicators) {
        // Strictly above zero: boosters that ran out, were never granted or are unlimited report
        // zero and drop out, while a paused one with time left stays. The order of the indicators
        // is kept.
        if (indicator->GetTimeRemain() > platform::TimeSpan::zero()) {
            active.push_back(indicator);
        }
    }
    return active;
}

void GameBoostersInstaller::InstallBindings(di::Container& container) {
    container.Bind<BoosterManager>().AsSingle();
    // Both interfaces resolve to the manager bound above; a binding of their own would give the
    // game view a second registry without the grants.
    container.Bind<GameView::IBoosterManager>().To<BoosterManager>().FromResolve();
    container.Bind<GameView::IBoosterTimeManager>().To<BoosterManager>().FromResolve();
    // Single, so that the adapters below share one multiplier of each kind.
    container.Bind<WelfareBooster>().AsSingle();
    container.Bind<IncomeBooster>().AsSingle();
    for (const GameCore::WelfareType type :
         {GameCore::WelfareType::Health, GameCore::WelfareType::Happiness, GameCore::WelfareType::LifeTime}) {
        // The type is captured by value because the factory runs long after the loop variable is
        // gone.
        container.Bind<GameCore::IWelfareBooster>()
            .FromMethod([type](di::Container& c) {
                return std::make_shared<WelfareBoosterAdapter>(type, c.Resolve<WelfareBooster>());
            })
            .AsCached();
    }
    using Category = PaymentsSystem::PaymentsCategory;
    // A braced list in a range-for needs one element type; the conversion makes sure of it for the
    // last entry.
    for (const std::string_view category :
         {Category::Job, Category::Business, Category::Investment, std::string_view(Category::Pets)}) {
        container.Bind<PaymentsSystem::IPaymentsBooster>()
            .FromMethod([category](di::Container& c) {
                return std::make_shared<PaymentsBoosterAdapter>(std::string(category),
                                                                c.Resolve<IncomeBooster>());
            })
            .AsCached();
    }
    container.Bind<SaveSystem::ISaveHandler>().To<GameBoosters::SaveHandler>().AsSingle();
    container.Bind<TimeUtils::IServerTimeHandler>()
        .FromMethod(
            [](di::Container& c) { return std::make_shared<ServerTimeHandler>(c.Resolve<BoosterManager>()); })
        .AsSingle();
    for (const std::string_view name : BoosterNames::GetAllBoosters()) {
        // A guard holds no more than its name and the shared manager, so a fresh one for each
        // resolve gives the same answers.
        container.Bind<GameCore::IGuard>()
            .FromMethod([name](di::Container& c) {
                return std::make_shared<BoosterGuard>(std::string(name), c.Resolve<BoosterManager>());
            })
            .AsTransient();
    }
    for (const std::string_view name : IndicatedBoosters) {
        container.Bind<IBoosterIndicator>()
            .FromMethod([name](di::Container& c) {
                // Hints and dialogs are optional, so the indicators can also be built in a
                // container that has no screens; the manager is required.
                return std::make_shared<BoosterIndicator>(
                    std::string(name), c.TryResolve<GameView::IPopUpHintManager>(),
                    c.Resolve<BoosterManager>(), c.TryResolve<GameView::DialogManager>());
            })
            .AsCached();
    }
    container.Bind<IBoosterIndicatorsSet>()
        .FromMethod([](di::Container& c) {
            // The set is kept once built, so it holds the indicators bound by the time it is first
            // resolved, in the order of IndicatedBoosters.
            return std::make_shared<BoosterIndicatorsSet>(c.ResolveAll<IBoosterIndicator>(),
                                                          c.Resolve<BoosterManager>());
        })
        .AsSingle();
    container.Bind<IBoosterIndicatorSpriteAtlas>().To<BoosterIndicatorSpriteAtlas>().AsSingle();
    container.Bind<IBoosterIndicatorFormatter>().To<BoosterIndicatorFormatter>().AsSingle();
    // No advertisements run yet; they find the hold here.
    container.Bind<AdsHandler>().AsSingle();
    container.Bind<GameBoostersChangeDetector>().AsSingle();
    // One object behind all three contracts, so posts and finished saves reach the same
    // controller.
    container
        .Bind<GameBoostersChangeDetectorController, ProjectUtils::IUpdateDispatcher::IObserver,
              SaveSystem::IPostSaveHandler>()
        .To<GameBoostersChangeDetectorController>()
        .AsSingle();
    container.Bind<ProjectUtils::ISessionTask>().To<GameBoostersChangeDetectorSessionTask>().AsSingle();
    container.Bind<GameView::ISceneOverlayClient>().To<BoosterPanelClient>().AsSingle();
    ProjectUtils::BindTemplates<BoosterPanelTemplates>(container);
}

}  // namespace ProjectConfig
