/*
 * Binds the intro story's interfaces to single shared instances and turns the story's callbacks
 * into tutorial events. Start and finish each report a step, while finish and skip both end in
 * MarkFinished.
 */
#include "tutorial/plot/PlotTutorialInstaller.h"

#include "frame/game/ISceneBuilder.h"
#include "tutorial/plot/PlotSceneBuilder.h"

namespace Tutorial {

void PlotTutorialInstaller::InstallBindings(di::Container& container) {
    container.Bind<Plot::ICharacterModelInfo>().To<CharacterModelInfo>().AsSingle();
    container.Bind<Plot::ITutorialProgress>().To<PlotTutorialProgress>().AsSingle();
    container.Bind<Plot::ArgumentsProvider>().AsSingle();
    container.Bind<ProjectUtils::ISceneBuilder>().To<Plot::PlotSceneBuilder>().AsSingle();
}

void PlotTutorialInstaller::PlotTutorialProgress::OnStartTutorial() {
    m_EventsDispatcher->OnStepFinished(StageName, StartStep);
}

void PlotTutorialInstaller::PlotTutorialProgress::OnFinishTutorial() {
    m_EventsDispatcher->OnStepFinished(StageName, EndStep);
    MarkFinished();
}

// A finish comes here after its end step, a skip without one, so both pass the stage but only a
// finish reports EndStep.
void PlotTutorialInstaller::PlotTutorialProgress::MarkFinished() {
    m_EventsDispatcher->OnStageMarkedFinished(StageName);
    m_TutorialProgress->MarkStageAsPassed(StageName);
}

}  // namespace Tutorial
