#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "di/Deps.h"
#include "flow/GameStarter.h"
#include "flow/newgame/Controller.h"
#include "flow/newgame/names/NameGenerator.h"
#include "flow/scenes/SceneTransfer.h"
#include "frame/game/DevelopmentTools.h"
#include "platform/Settings.h"

namespace NewGame {

// Starts a life from the new-game scene and opens its first scene. A name equal to the
// development access code (a setting, empty by default, never shown) starts the life in
// development mode under a generated name; a build without the development tools refuses it.
class ControllerDelegate final : public Controller::IDelegate {
public:
    static constexpr std::string_view DevelopmentAccessCodeSetting = "DevelopmentAccessCode";

    using Inject =
        di::Deps<ProjectUtils::GameStarter, NameGenerator, ProjectUtils::SceneTransfer, platform::ISettings>;

    ControllerDelegate(std::shared_ptr<ProjectUtils::GameStarter> starter,
                       std::shared_ptr<NameGenerator> generator,
                       std::shared_ptr<ProjectUtils::SceneTransfer> transfer,
                       std::shared_ptr<const platform::ISettings> settings,
                       ProjectUtils::DevelopmentTools tools = ProjectUtils::DevelopmentTools());

    Controller::TutorialState GetTutorialState() const override;
    std::string GenerateRandomName() override { return m_Generator->Generate(); }
    void Start(const std::string& name, const std::string& model, bool showTutorial) override;

    bool IsDevelopmentCode(const std::string& name) const;

private:
    std::shared_ptr<ProjectUtils::GameStarter> m_Starter;
    std::shared_ptr<NameGenerator> m_Generator;
    std::shared_ptr<ProjectUtils::SceneTransfer> m_Transfer;
    std::string m_DevelopmentAccessCode;
};

}  // namespace NewGame
