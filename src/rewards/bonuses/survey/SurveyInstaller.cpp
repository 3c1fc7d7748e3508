/*
 * Defines the survey's questions and wires its parts into a container. The job processor starts
 * the shared Survey, the task and session work with the dialogs, and the dispatcher passes
 * completion to the bound handlers. The dialogs have an installer of their own, so the survey can
 * be installed with another ISurveyDialogs implementation.
 */
#include "rewards/bonuses/survey/SurveyInstaller.h"

#include "core/items/ICategoryItemsProcessor.h"
#include "frame/objects/IGameObjectFactory.h"
#include "frame/objects/TemplateSource.h"
#include "frame/save/ISaveHandler.h"
#include "rewards/bonuses/survey/StatisticsSurveyHandler.h"
#include "rewards/bonuses/survey/Survey.h"
#include "rewards/bonuses/survey/SurveyActivateJobItemsProcessor.h"
#include "rewards/bonuses/survey/SurveyDialogs.h"
#include "rewards/bonuses/survey/SurveyDispatcher.h"
#include "rewards/bonuses/survey/SurveyQuestionFormatter.h"
#include "rewards/bonuses/survey/SurveySaveHandler.h"
#include "rewards/bonuses/survey/SurveySession.h"
#include "rewards/bonuses/survey/SurveyShowDialogTask.h"
#include "rewards/bonuses/survey/SurveySummary.h"
#include "rewards/bonuses/survey/SurveySummaryBuilder.h"
#include "rewards/bonuses/survey/SurveyTemplates.h"
#include "rewards/bonuses/survey/SurveyVariantItemsFactory.h"
#include "shell/tasks/ITask.h"

namespace SurveySystem {

// Order carries meaning: the last question is the one IsFinalQuestion recognises, and an answer's
// position is the index that SelectAnswer stores. The age ranges include both ends and must
// neither overlap nor leave gaps: 17 falls in 13-17, 18 in 18-24, 65 in 45-65 and 66 in the open
// range.
std::vector<std::shared_ptr<Question>> SurveyInstaller::Questions() {
    return {std::make_shared<Question>(
                QuestionIdentifiers::Gender,
                std::vector<Variant>{Gender::Male, Gender::Female, Gender::NonBinary, SkipVariant{}}),
            std::make_shared<Question>(
                QuestionIdentifiers::Age,
                std::vector<Variant>{AgeRange::Between(13, 17), AgeRange::Between(18, 24),
                                     AgeRange::Between(25, 34), AgeRange::Between(35, 44),
                                     AgeRange::Between(45, 65), AgeRange::Over(66), SkipVariant{}})};
}

void SurveyInstaller::InstallBindings(di::Container& container) {
    // Has to be a single instance: the job processor starts it and the statistics handler reads
    // its answers, so separate copies would leave the handler with unanswered questions.
    container.Bind<Survey>().FromMethod([] { return std::make_shared<Survey>(Questions()); }).AsSingle();
    container.Bind<SurveyDispatcher>().AsSingle();
    container.Bind<SurveySession>().AsSingle();
    container.Bind<GameTasks::ITask>().To<SurveyShowDialogTask>().AsSingle();
    // Made by a lambda because the target job's name is a plain string, which the container could
    // not pick by type.
    container.Bind<GameCore::ICategoryItemsProcessor>()
        .FromMethod([](di::Container& context) {
            return std::make_shared<SurveyActivateJobItemsProcessor>(context.Resolve<Survey>(),
                                                                     TargetJobName);
        })
        .AsSingle();
    // Both handlers go under ISurveyHandler, and SurveyDispatcher receives them as a vector;
    // another reaction to completion needs just one more binding.
    container.Bind<ISurveyHandler>().To<StatisticsSurveyHandler>().AsSingle();
    container.Bind<ISurveyHandler>().To<SurveySummaryBuilder>().AsSingle();
    container.Bind<SurveyQuestionFormatter>().AsSingle();
    container.Bind<SurveyVariantItemsFactory>()
        .FromMethod([](di::Container& context) {
            // IGameObjectFactory must be available in the container by the time this lambda runs.
            return std::make_shared<SurveyVariantItemsFactory>(
                context.Resolve<ProjectUtils::IGameObjectFactory>(),
                std::string(SurveyTemplates::VariantItemPath),
                std::string(SurveyTemplates::SkipVariantItemPath));
        })
        .AsSingle();
    container.Bind<SurveySummary>().AsSingle();
    container.Bind<SaveSystem::ISaveHandler>().To<SurveySaveHandler>().AsSingle();
    ProjectUtils::BindTemplates<SurveyTemplates>(container);
}

void SurveyDialogsInstaller::InstallBindings(di::Container& container) {
    container.Bind<ISurveyDialogs>().To<SurveyDialogs>().AsSingle();
}

}  // namespace SurveySystem
