#pragma once

#include <memory>
#include <string>
#include <vector>

#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Behaviour.h"
#include "engine/widgets/Button.h"
#include "frame/objects/Injectable.h"
#include "meta/scene/GradeButton.h"

namespace Meta::UI {

class MetaLogic;

// What the rocket lessons open and point at in the scene.
class ITutorialMetaControls {
public:
    virtual ~ITutorialMetaControls() = default;
    virtual bool IsAnimationInProgress() const = 0;
    // Opens the quest's grade panel and selects the grade at the index.
    virtual void ShowBuildMenu(const std::string& itemId, int selectedGradeIndex) = 0;
    virtual std::vector<engine::widgets::Button*> GetSelectBuildVariantMenu() const = 0;
    virtual std::vector<engine::widgets::Button*> GetBuildMenu() const = 0;
    virtual std::vector<engine::widgets::Button*> GetUpgradeMenu() const = 0;
    virtual void ShowSpacePortAnimation() = 0;
};

// The tutorial's way into the rocket scene; implemented by the tutorial, told of each scene's
// controls as it starts. The lifetime ends with the scene's object.
class ITutorialMetaControlsHost {
public:
    virtual ~ITutorialMetaControlsHost() = default;
    virtual void SetImpl(ITutorialMetaControls* controls, std::weak_ptr<void> lifetime) = 0;
};

// The scene's controls for the lessons: a quest's build menu with a grade chosen, and the buttons
// of the build, grade and upgrade menus.
class TutorialMetaControlsBehaviour final : public engine::Behaviour, public ITutorialMetaControls {
public:
    MetaLogic* m_MetaLogic = nullptr;
    engine::GameObject* m_BuildButtons = nullptr;
    engine::GameObject* m_BuildVariants = nullptr;
    engine::GameObject* m_UpgradeItems = nullptr;

    bool IsAnimationInProgress() const override;
    void ShowBuildMenu(const std::string& itemId, int selectedGradeIndex) override;
    void SelectBuildVariant(int index);
    std::vector<GradeButton*> GetBuildVariantsItems() const;
    std::vector<engine::widgets::Button*> GetSelectBuildVariantMenu() const override;
    std::vector<engine::widgets::Button*> GetBuildMenu() const override;
    std::vector<engine::widgets::Button*> GetUpgradeMenu() const override;
    void ShowSpacePortAnimation() override;
};

// Hands the scene's controls to the tutorial when the scene starts.
class TutorialMetaControlsInstallBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<TutorialMetaControlsInstallBehaviour> {
public:
    using Inject = di::Deps<di::Optional<ITutorialMetaControlsHost>>;
    void Init(di::Optional<ITutorialMetaControlsHost> host) { m_Host = std::move(host); }

    TutorialMetaControlsBehaviour* m_Controls = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<ITutorialMetaControlsHost> m_Host;
};

}  // namespace Meta::UI
