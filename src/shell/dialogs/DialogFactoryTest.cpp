/*
 * Checks the name-to-path table filled from StandardDialogTemplates, and that the object factory
 * is asked just for names in it. A stand-alone object factory records the requested paths and
 * makes nothing, so no real templates are needed.
 */
#include "shell/dialogs/DialogFactory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/game/GameState.h"
#include "shell/dialogs/standard/StandardDialogTemplates.h"

namespace GameView {
namespace {

using ::testing::ElementsAre;

TEST(DialogFactoryTest, OnlyRegisteredNamesHaveAPath) {
    class NoObjects final : public ProjectUtils::IGameObjectFactory {
    public:
        using IGameObjectFactory::Create;
        engine::GameObject* Create(std::string_view path, engine::GameObject*) override {
            Asked.emplace_back(path);
            // Null for a known path as well, so the result of Create cannot tell known from
            // unknown names; Asked does.
            return nullptr;
        }
        std::vector<std::string> Asked;
    };
    auto objects = std::make_shared<NoObjects>();
    DialogFactory factory(objects);
    factory.SetResourcesPath(std::make_shared<ProjectUtils::GameState>(), StandardDialogTemplates::Dialogs);
    EXPECT_EQ(factory.GetResourcesPath("Confirm"), "Prefabs/StandardConfirmDialogPanel");
    EXPECT_EQ(factory.GetResourcesPath("ConfirmItem"), "Prefabs/ConfirmItemDialogPanel");
    for (const ProjectUtils::DialogTemplate& dialog : StandardDialogTemplates::Dialogs) {
        EXPECT_EQ(factory.GetResourcesPath(dialog.Name), std::string(dialog.Path)) << dialog.Name;
    }
    // Dialogs of features whose templates are not given.
    for (std::string_view name : {"Settings", "Offer", "RateUs", "GameOver", "Restart"}) {
        EXPECT_EQ(factory.GetResourcesPath(name), std::nullopt) << name;
        EXPECT_EQ(factory.Create(name), nullptr) << name;
    }
    EXPECT_TRUE(objects->Asked.empty());  // an unregistered name never reaches the templates
    EXPECT_EQ(factory.GetResourcesPath("NoSuchDialog"), std::nullopt);
    // Null again, but this time from the object factory: the recorded path below proves that the
    // name was found.
    EXPECT_EQ(factory.Create("Info"), nullptr);
    EXPECT_THAT(objects->Asked, ElementsAre("Prefabs/StandardInfoDialogPanel"));
}

}  // namespace
}  // namespace GameView
