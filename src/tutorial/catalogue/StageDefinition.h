#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tutorial {

// Which of the tutorial's installers binds a stage.
enum class StageInstaller { Tutorial, BankTutorial };

// A stage of the catalogue as its installer makes it: where it may start, what it needs passed,
// whether the next ready stage follows it and whether it runs with the tutorial off.
struct StageDefinition {
    std::string Name;
    std::vector<std::string> Locations;  // empty: every location
    std::optional<std::vector<std::string>> DependentStages;
    bool ContinueStages = true;
    bool ShowAlways = false;
    StageInstaller Installer = StageInstaller::Tutorial;
    // The new-item group the stage belongs to; empty for the others.
    std::string Group;
};

// A new-item group: an intro stage and an activate stage, with an open-section and a
// section-opened stage between them in the long variant.
struct NewItemGroup {
    std::string Name;
    std::string Category;
    int ItemIndex = 0;
    std::optional<std::string> RequiredJobName;
    std::optional<std::string> DependentStage;
    bool IsLongVariant = false;

    std::string ItemName() const;
    std::string IntroStage() const { return Name + "Intro"; }
    std::string OpenSectionStage() const { return Name + "Open"; }
    std::string SectionOpenedStage() const { return Name + "Opened"; }
    std::string ActivateStage() const { return Name + "Activate"; }
    // The gap after the intro before the next stage may nag.
    float IntroNextStageCooldown() const { return IsLongVariant ? 10.0f : 15.0f; }
    std::vector<std::string> GetAllStagesNames() const;
    std::vector<StageDefinition> Stages() const;
};

}  // namespace Tutorial
