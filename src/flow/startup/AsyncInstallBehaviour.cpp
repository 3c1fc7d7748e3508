/*
 * Brings the game up in one routine spread over many frames, from an almost empty container to the
 * first scene. Long steps go through the Run overload that takes a routine, which works in time
 * slices and moves the bar; the short ones are written out in the parameterless Run. The order
 * carries dependencies: the installers run before their bindings are resolved, and cached bundles
 * and the save are loaded before the first scene is chosen. The bar, the clock and the list of
 * step values are optional.
 */
#include "flow/startup/AsyncInstallBehaviour.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "flow/install/RootInstaller.h"
#include "flow/scenes/SceneLoader.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/NonLazyRoutine.h"
#include "frame/save/SaveProcessor.h"
#include "frame/services/ServiceManager.h"
#include "frame/session/ApplicationPauseBehaviour.h"
#include "online/bundles/IAssetBundleLoader.h"
#include "util/ui/GameObjectsCacheInitializer.h"

namespace ProjectUtils {

// The number is the bar value the step is heading for, not the current one: InstallBindings with
// 30 logs "InstallBindings init Start (30.0) -->" after the header.
std::string AsyncInstallBehaviour::StartLine(std::string_view name, float progress) {
    return fmt::format("{} {} init Start ({:.1f}) -->", MessageHeader, name, progress);
}

std::string AsyncInstallBehaviour::EndLine(std::string_view name, float progress) {
    return fmt::format("{} {} init End ({:.1f}) <--", MessageHeader, name, progress);
}

void AsyncInstallBehaviour::Start() {
    StartRoutine(Run());
}

void AsyncInstallBehaviour::SetBar(float value) {
    if (m_ProgressBar) {
        m_ProgressBar->SetValue(value);
    }
}

// Called once per numbered step of the start-up, so in a list that starts empty the index equals
// the step number. Without a bar the entry is 0, which keeps the indexes aligned.
void AsyncInstallBehaviour::EndStep() {
    if (m_StepValues) {
        m_StepValues->push_back(m_ProgressBar ? m_ProgressBar->GetValue() : 0.0f);
    }
}

// Without a clock the time stands still at 0, so a slice never runs out and a step does all its
// work in one frame.
double AsyncInstallBehaviour::NowMilliseconds() const {
    return m_Clock ? m_Clock->Now() * 1000.0 : 0.0;
}

// Drives the steps by hand: a yield inside them is only a point where the slice may end, not a
// frame of waiting. The name is a view held across frames, so its text must outlive the routine;
// the callers here pass literals.
engine::Routine AsyncInstallBehaviour::Run(std::string_view nameProcess, engine::Routine steps,
                                           float progress) {
    engine::Log::Info(StartLine(nameProcess, progress));
    const float start = m_ProgressBar ? m_ProgressBar->GetValue() : 0.0f;
    double sliceStart = NowMilliseconds();
    while (steps.MoveNext()) {
        // Whole milliseconds, as the budget is counted: 34 or more ends the slice.
        if (std::floor(NowMilliseconds() - sliceStart) > MillisecondsPerStep) {
            // Moves from the value the previous step left towards this step's target. From 3 to 30
            // with half of the steps done it shows 3 + 27 * 0.5 = 16.5.
            SetBar(start + (progress - start) * steps.GetFraction());
            co_yield engine::NextFrame{};
            // Measured again after the frame, so the time spent outside this routine does not
            // count against the next slice.
            sliceStart = NowMilliseconds();
        }
    }
    SetBar(progress);
    engine::Log::Info(EndLine(nameProcess, progress));
    EndStep();
    co_yield engine::NextFrame{};
}

engine::Routine AsyncInstallBehaviour::Run() {
    di::Container& root = m_Contexts->Root();
    engine::Engine& engine = GetEngine();
    // Resolved before the installers run, so a clock is found only if the root container already
    // has one bound.
    m_Clock = root.TryResolve<platform::IRealClock>();

    // 0: the frame rate and the bug-report center.
    engine.SetTargetFrameRate(60);
    if (m_DiagnosticCenterController) {
        root.Bind<Diagnostics::DiagnosticCenterController>().FromInstance(m_DiagnosticCenterController);
    }
    SetBar(0.0f);
    EndStep();
    co_yield engine::NextFrame{};

    // 1: one empty frame.
    EndStep();
    co_yield engine::NextFrame{};

    // 2: the container's first binding.
    root.Bind<Stub>().AsSingle();
    SetBar(3.0f);
    EndStep();
    co_yield engine::NextFrame{};

    // 3: every installer.
    auto installer = root.Instantiate<RootInstaller>();
    co_yield Run("InstallBindings", installer->InstallBindingsAsync(), 30.0f);

    // 4: the cached versions of the downloaded bundles, before anything reads a balance table.
    engine::Log::Info(StartLine("LoadRemoteResourcesFromCache", 35.0f));
    {
        const float start = m_ProgressBar ? m_ProgressBar->GetValue() : 0.0f;
        const auto loaders = root.ResolveAll<RemoteResourcesSystem::IAssetBundleLoader>();
        for (std::size_t i = 0; i < loaders.size(); ++i) {
            if (!loaders[i]->HasCachedVersion()) {
                continue;
            }
            auto request = loaders[i]->LoadFromCache();
            const auto count = static_cast<float>(loaders.size());
            while (!request->IsFinished()) {
                // The loader's index plus its own progress gives the share done. With a start of
                // 30 and two loaders, the second one half loaded shows 30 + 5 * 1.5 / 2 = 33.75.
                // Loaders without a cached version are skipped but still counted, so the bar jumps
                // over their share.
                SetBar(start + (35.0f - start) * (static_cast<float>(i) + request->GetProgress()) / count);
                co_yield engine::NextFrame{};
            }
            SetBar(start + (35.0f - start) * static_cast<float>(i + 1) / count);
        }
    }
    SetBar(35.0f);
    engine::Log::Info(EndLine("LoadRemoteResourcesFromCache", 35.0f));
    EndStep();
    co_yield engine::NextFrame{};

    // 5 to 7: the eager objects, the save, a dry save.
    co_yield Run("ResolveAllNonLazyBindings", NonLazyRoutine::ResolveNonLazyAsync(root), 50.0f);
    auto saveProcessor = root.Resolve<SaveSystem::SaveProcessor>();
    co_yield Run("LoadGame", saveProcessor->LoadAsync(), 55.0f);
    co_yield Run("WarmingUpSaveProcessor", saveProcessor->WarmingUp(), 60.0f);

    // 8: the project context.
    engine::Log::Info(StartLine("SkipProjectContextInitialization", 61.0f));
    m_Contexts->Project();
    SetBar(61.0f);
    engine::Log::Info(EndLine("SkipProjectContextInitialization", 61.0f));
    EndStep();
    co_yield engine::NextFrame{};

    // 9: this scene's own context.
    engine::Log::Info(StartLine("RunSceneContextInitialization", 62.0f));
    if (m_SceneContext) {
        m_SceneContext();
    }
    SetBar(62.0f);
    engine::Log::Info(EndLine("RunSceneContextInitialization", 62.0f));
    EndStep();
    co_yield engine::NextFrame{};

    // 10: pooled screen objects.
    auto cacheInitializer = root.Resolve<GameObjectsCacheInitializer>();
    co_yield Run("InitGameObjectsCache", cacheInitializer->Init(), 80.0f);

    // 11: the outside services, without a time-out of its own.
    auto services = root.Resolve<ServiceManager>();
    // Asks again each frame and leaves the bar alone, so this step records the same value as the
    // one before. If the services are ready already, no frame is spent.
    while (!services->IsInitialized()) {
        co_yield engine::NextFrame{};
    }
    EndStep();

    // 12: the first scene.
    engine::Log::Info(StartLine("LoadNextScene", 100.0f));
    const float start = m_ProgressBar ? m_ProgressBar->GetValue() : 0.0f;
    // This has to be the same loader that the transfer uses, or the loop below would not see the
    // load it waits for.
    auto loader = root.Resolve<SceneLoader>();
    root.Resolve<SceneTransfer>()->OpenStartScene(true);
    while (loader->IsLoading()) {
        co_yield engine::NextFrame{};
        // Read after the frame has passed. From 80, a load at 0.9 shows 80 + 20 * 0.9 = 98; once
        // it is done the loader reports 1, which gives 100.
        SetBar(start + (100.0f - start) * loader->GetLoadProgress());
    }
    SetBar(100.0f);
    engine::Log::Info(EndLine("LoadNextScene", 100.0f));
    EndStep();
}

}  // namespace ProjectUtils
