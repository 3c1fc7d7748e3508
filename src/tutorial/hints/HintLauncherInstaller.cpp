/*
 * Wires the idle hints into the container: the cooldown and follower of the next job's items, the
 * launch entries, the sequence factories, the launcher and the overlay client. The launch manager
 * picks among the entries and starts a hint through the launcher, which asks the sequence factory
 * for a sequence by name. Launcher and launch manager are shared singles, so the overlay client
 * works on the same launcher that the manager starts hints with. A sequence can be registered by
 * name without having a launch entry.
 */
#include "tutorial/hints/HintLauncherInstaller.h"

#include <string>

#include "engine/PointerReleaseTracker.h"
#include "frame/IUpdateDispatcher.h"
#include "platform/Clocks.h"
#include "shell/dialogs/DialogEventsDispatcher.h"
#include "shell/scene/ISceneOverlayClient.h"
#include "tutorial/hints/GoalsHint.h"
#include "tutorial/hints/HintEntries.h"
#include "tutorial/hints/HintsController.h"
#include "tutorial/hints/HintsControllerClient.h"
#include "tutorial/hints/HintsNames.h"
#include "tutorial/hints/TutorialHints.h"
#include "tutorial/stages/TutorialEventsDispatcher.h"

namespace Tutorial {

namespace {

// Adapts a sequence type to a named factory. The name is copied into a string, while the container
// is captured by reference, and T is instantiated inside the call, so one launch's progress cannot
// leak into the next.
template <class T>
std::shared_ptr<IHintsSequenceFactory> SequenceOf(di::Container& container, std::string_view name) {
    // The container owns the factory, so it outlives every call.
    return std::make_shared<NamedHintsSequenceFactory>(
        std::string(name),
        [&container]() -> std::shared_ptr<IHintsSequence> { return container.Instantiate<T>(); });
}

}  // namespace

void HintLauncherInstaller::InstallBindings(di::Container& container) {
    // What the next job asks for, followed on every screen update; its category hints are
    // registered by name only.
    container.Bind<JobRequirementsHintCooldown>()
        .FromMethod([](di::Container& context) {
            // Held weakly so that the cooldown does not keep the clock alive; once the clock is
            // gone, the time reads as 0.0.
            std::weak_ptr<const platform::ILocalClock> clock = context.Resolve<platform::ILocalClock>();
            JobRequirementsHintCooldown::Durations durations;
            for (const auto& [type, seconds] : HintsTiming::GetJobRequirementsHintCooldownDurations()) {
                durations[type] = seconds;
            }
            return std::make_shared<JobRequirementsHintCooldown>(
                [clock] {
                    auto owner = clock.lock();
                    return owner ? static_cast<double>(owner->UnixSeconds()) : 0.0;
                },
                std::move(durations));
        })
        .AsSingle();
    container.Bind<JobRequirementsManager>().AsSingle();
    container.Bind<JobRequirementsBuilder>().AsSingle();
    // Resolves to the manager bound above rather than a second one, so the instance that receives
    // screen updates is the one the hints read their requirements from.
    container.Bind<ProjectUtils::IUpdateDispatcher::IObserver>().To<JobRequirementsManager>().FromResolve();
    container.Bind<GoalsHintLaunchInfo>().AsSingle();
    container.Bind<ItemTutorialHintLaunchInfo>().AsSingle();
    container.Bind<VizoradoTutorialHintLaunchInfo>().AsSingle();
    container.Bind<HintsSequenceFactory>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<HintsSequenceFactory>(SequenceFactories(context));
        })
        .AsSingle();
    container.Bind<HintsSequenceLauncher>().AsSingle();
    container.Bind<IHintsSequenceLauncher>().To<HintsSequenceLauncher>().FromResolve();
    container.Bind<HintsLaunchManager>()
        .FromMethod([](di::Container& context) {
            auto launcher = context.Resolve<HintsSequenceLauncher>();
            std::weak_ptr<HintsSequenceLauncher> released = launcher;
            // The manager already gets the launcher itself; the callback keeps just a weak
            // reference and reports no release once the launcher is gone.
            return std::make_shared<HintsLaunchManager>(launcher, LaunchEntries(context), [released] {
                auto owner = released.lock();
                return owner && owner->WasPointerReleasedThisFrame();
            });
        })
        .AsSingle();
    container.Bind<GameView::ISceneOverlayClient>()
        .FromMethod([](di::Container& context) -> std::shared_ptr<GameView::ISceneOverlayClient> {
            // The two dispatchers are optional. HintsControllerBehaviour tests each for null
            // before registering with it.
            return std::make_shared<HintsControllerClient>(
                context.Resolve<HintsSequenceLauncher>(), context.Resolve<HintsLaunchManager>(),
                context.TryResolve<GameView::DialogEventsDispatcher>(),
                context.TryResolve<TutorialEventsDispatcher>());
        })
        .AsSingle();
}

std::vector<std::shared_ptr<IHintLaunchInfo>> HintLauncherInstaller::LaunchEntries(di::Container& container) {
    // The order is behaviour: on a tie goals win over the item tutorial, and the item tutorial
    // over the Vizorado one.
    return {container.Resolve<GoalsHintLaunchInfo>(), container.Resolve<ItemTutorialHintLaunchInfo>(),
            container.Resolve<VizoradoTutorialHintLaunchInfo>()};
}

std::vector<std::shared_ptr<IHintsSequenceFactory>> HintLauncherInstaller::SequenceFactories(
    di::Container& container) {
    // The first six factories serve one fixed name each, and the last serves a name per inventory
    // category. Its manager is resolved inside the lambda, when first needed, but its targets pool
    // is resolved right here.
    return {SequenceOf<StoreHintsSequence>(container, HintsNames::Store),
            SequenceOf<MiniGamesHintsSequence>(container, HintsNames::MiniGames),
            SequenceOf<BusinessHintsSequence>(container, HintsNames::Business),
            SequenceOf<GoalsHintsSequence>(container, HintsNames::Goals),
            SequenceOf<ItemTutorialHintSequence>(container, HintsNames::ItemTutorial),
            SequenceOf<VizoradoTutorialHintSequence>(container, HintsNames::VizoradoTutorial),
            std::make_shared<JobRequirementsHintsSequenceFactory>(
                [&container] { return container.Resolve<JobRequirementsManager>(); },
                container.Resolve<TargetsPool>())};
}

}  // namespace Tutorial
