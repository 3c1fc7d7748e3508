#include "flow/newgame/ControllerDelegate.h"

namespace NewGame {

ControllerDelegate::ControllerDelegate(std::shared_ptr<ProjectUtils::GameStarter> starter,
                                       std::shared_ptr<NameGenerator> generator,
                                       std::shared_ptr<ProjectUtils::SceneTransfer> transfer,
                                       std::shared_ptr<const platform::ISettings> settings,
                                       ProjectUtils::DevelopmentTools tools)
    : m_Starter(std::move(starter)),
      m_Generator(std::move(generator)),
      m_Transfer(std::move(transfer)),
      m_DevelopmentAccessCode(tools.AccessCode(settings->GetString(DevelopmentAccessCodeSetting))) {}

Controller::TutorialState ControllerDelegate::GetTutorialState() const {
    return m_Starter->IsTutorialForced() ? Controller::TutorialState::Forced
                                         : Controller::TutorialState::Unwanted;
}

bool ControllerDelegate::IsDevelopmentCode(const std::string& name) const {
    return !m_DevelopmentAccessCode.empty() && name == m_DevelopmentAccessCode;
}

void ControllerDelegate::Start(const std::string& name, const std::string& model, bool showTutorial) {
    bool developmentMode = IsDevelopmentCode(name);
    m_Starter->Start(developmentMode ? m_Generator->Generate() : name, model, showTutorial, developmentMode);
    m_Transfer->OpenStartScene(true);
}

}  // namespace NewGame
