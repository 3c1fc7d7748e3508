#pragma once

#include <memory>
#include <vector>

#include "di/Container.h"
#include "di/Deps.h"
#include "di/IInstaller.h"
#include "tutorial/catalogue/StageDefinition.h"
#include "tutorial/controls/BankTutorialController.h"
#include "tutorial/stages/Stage.h"
#include "tutorial/stages/TutorialStarter.h"

namespace Tutorial {

// The passed stages with their save record, and the events dispatcher with every bound handler.
class TutorialBaseInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

// The tutorial engine, its overlay and dialogs, and the catalogue's stages but the bank's.
class TutorialInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;

    // The item lessons' controller with its kinds of items, what ends a lesson when its item is
    // taken, and the timer that spaces their stages.
    static void BindItemsLessons(di::Container& container);
};

// The bank's lessons: their controller, which the bank's screens read, and their stages, after
// every other.
class BankTutorialInstaller final : public di::IInstaller {
public:
    // The lessons deposit 5000 coins for a day at least.
    static BankTutorialSettings Settings();

    void InstallBindings(di::Container& container) override;
};

// Fills the starter with every bound stage in binding order; made at start-up, once every
// installer has run.
class StagesInstaller {
public:
    using Inject = di::Deps<TutorialStarter, std::vector<std::shared_ptr<Stage>>>;
    StagesInstaller(std::shared_ptr<TutorialStarter> starter, std::vector<std::shared_ptr<Stage>> stages);
};

// A stage of the catalogue made with the given script.
std::shared_ptr<Stage> MakeStage(const StageDefinition& definition, std::shared_ptr<IScript> script,
                                 std::shared_ptr<const TutorialProgress> progress);

// Binds, in catalogue order, the stages of that installer that have a script.
void BindStages(di::Container& container, StageInstaller installer);

}  // namespace Tutorial
