/*
 * Switches one running game through ten languages and prints every goal's task and reward in each,
 * reusing the same formatter objects throughout. The checks therefore also depend on the
 * formatters following the language selected at the time of each Print. A last pass in English
 * compares a few goals with their exact wording.
 */
#include <gtest/gtest.h>

#include <string>

#include "flow/testing/NewLifeTest.h"
#include "tutorial/goals/Goals.h"
#include "tutorial/goals/GoalsTexts.h"
#include "util/localization/LanguageSelector.h"

namespace ProjectUtils {
namespace {

using GoalsTextsFlowTest = Testing::NewLifeTest;

// Every goal prints a task and every shown goal a reward in every language of the game, with the
// placeholders filled.
TEST_F(GoalsTextsFlowTest, EveryGoalHasItsTaskAndRewardTextInEveryLanguage) {
    auto selector = Game->Game->GetContexts().Root().Resolve<LocalizationUtils::LanguageSelector>();
    auto tasks = Resolve<GoalsSystem::GoalsTaskFormatter>();
    auto rewards = Resolve<GoalsSystem::GoalsRewardFormatter>();
    auto goals = Resolve<GoalsSystem::GoalsList>();
    for (const char* language : {"en", "es", "pt-BR", "de", "fr", "ru", "tr", "ja", "ko", "zh-Hans"}) {
        selector->SelectLanguage(language);
        for (const auto& goal : *goals) {
            // Print may give no task at all; the empty string in its place makes that case fail
            // the check below with the language and goal named.
            const std::string task = tasks->Print(*goal).value_or(std::string());
            const std::string reward = rewards->Print(*goal);
            EXPECT_FALSE(task.empty()) << language << " " << goal->Name();
            // The rocket's exterior goal shows nowhere with its reward.
            if (goal->Group() != GoalsSystem::GoalGroup::Unspecified) {
                EXPECT_FALSE(reward.empty()) << language << " " << goal->Name();
            }
            for (const std::string& text : {task, reward}) {
                // An empty reward, allowed above for the Unspecified group, passes both searches,
                // since find gives npos on an empty string.
                EXPECT_EQ(text.find('{'), std::string::npos)
                    << language << " " << goal->Name() << ": " << text;
                EXPECT_EQ(text.find("Goals/"), std::string::npos)
                    << language << " " << goal->Name() << ": " << text;
            }
        }
    }
    // The loop leaves the last language, zh-Hans, selected, so English has to be chosen again
    // before the exact texts are compared.
    selector->SelectLanguage("en");
    EXPECT_EQ(tasks->Print(*goals->Find("Goal24")), "Open 2 bank deposits");
    EXPECT_EQ(tasks->Print(*goals->Find("Goal3")), "Upgrade businesses 5 times");
    EXPECT_EQ(tasks->Print(*goals->Find("Goal7")), "Buy a hot dog cart");
    EXPECT_EQ(tasks->Print(*goals->Find("GlobalGoal4")), "Collect every upgraded car");
    EXPECT_EQ(rewards->Print(*goals->Find("Goal33")), "The rocket's first upgrade");
}

}  // namespace
}  // namespace ProjectUtils
