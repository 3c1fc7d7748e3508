#pragma once

#include <memory>
#include <vector>

#include "di/Container.h"
#include "di/IInstaller.h"
#include "rewards/bonuses/survey/Question.h"

namespace SurveySystem {

// The two-question survey after the job "Job3.4". No list installs it: the game does not run it.
class SurveyInstaller final : public di::IInstaller {
public:
    static constexpr const char* TargetJobName = "Job3.4";

    static std::vector<std::shared_ptr<Question>> Questions();
    void InstallBindings(di::Container& container) override;
};

// The survey's dialogs through the game's dialog manager, for a container with the survey.
class SurveyDialogsInstaller final : public di::IInstaller {
public:
    void InstallBindings(di::Container& container) override;
};

}  // namespace SurveySystem
