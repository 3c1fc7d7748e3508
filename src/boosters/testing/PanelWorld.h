/*
 * Sets up a game scene for booster tests and reads back what the panel shows. The constructor
 * binds a fake clock and a hint recorder into the container, installs the boosters and resolves
 * their manager. A test then changes the clock or the boosters through the members and checks the
 * columns or the recorded hints.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boosters/GameBoostersInstaller.h"
#include "boosters/model/BoosterManager.h"
#include "boosters/views/BoosterPanelTemplates.h"
#include "boosters/views/GameBoosterIndicatorBehaviour.h"
#include "boosters/views/GameBoosterPanelBehaviour.h"
#include "core/speedup/IPopUpHintManager.h"
#include "shell/scene/testing/SceneWorld.h"
#include "util/time/IServerTime.h"
#include "util/time/testing/FakeServerTime.h"

namespace GameBoosters::Testing {

// Remembers every hint asked for.
class RecordingHints final : public GameView::IPopUpHintManager {
public:
    // One call of Show. The fields stand in the order in which Show fills them, so reordering them
    // means changing that line too.
    struct Shown {
        std::string Text;
        engine::RectTransform* Source;
        GameView::PopUpHintLocation Location;
        bool Pinned;
    };

    void Show(const std::string& text, engine::RectTransform* source, GameView::PopUpHintLocation location,
              bool pinToSource) override {
        Hints.push_back({text, source, location, pinToSource});
    }

    // In call order, with repeated hints kept as separate entries.
    std::vector<Shown> Hints;
};

// The game scene with the boosters installed over a clock the test sets, the game's English
// texts and a hint recorder.
class PanelWorld : public GameView::Testing::SceneWorld {
public:
    PanelWorld() {
        LoadGameTexts();
        InstallScene();
        // The container gets the same objects the test holds, so a change to Clock is seen by the
        // code under test. Both members have initializers and therefore exist before this body
        // runs.
        Container.Bind<ProjectUtils::IServerTime>().FromInstance(Clock);
        Container.Bind<GameView::IPopUpHintManager>().FromInstance(Hints);
        Container.Install<ProjectConfig::GameBoostersInstaller>();
        BoosterPanelTemplates::Register(Engine->GetTemplates());
        Boosters = Container.Resolve<BoosterManager>();
    }

    // Searches on each call, so the result follows the scene as it changes; null when the content
    // object or the panel in it is not found.
    GameBoosterPanelBehaviour* Panel() {
        engine::GameObject* content = Find("Canvas/MainView/Content");
        return content ? content->GetComponentInChildren<GameBoosterPanelBehaviour>() : nullptr;
    }
    // The names shown in a column of the panel, top down.
    std::vector<std::string> Column(engine::GameObject* column) {
        // A null column gives an empty list. A child without a view or an indicator is listed as
        // "?", so positions and the count still match the children.
        std::vector<std::string> names;
        for (int i = 0; column && i < column->GetChildCount(); ++i) {
            auto* view = column->GetChild(i)->GetComponent<GameBoosterIndicatorBehaviour>();
            names.push_back(view && view->GetIndicator() ? view->GetIndicator()->Name() : "?");
        }
        return names;
    }
    // Call this and OtherColumns only while Panel() finds a panel, as its result is used directly.
    std::vector<std::string> FirstColumn() { return Column(Panel()->Container.FirstColumn); }
    std::vector<std::string> OtherColumns() { return Column(Panel()->Container.OtherColumns); }

    std::shared_ptr<ProjectUtils::testing::FakeServerTime> Clock =
        std::make_shared<ProjectUtils::testing::FakeServerTime>();
    std::shared_ptr<RecordingHints> Hints = std::make_shared<RecordingHints>();
    std::shared_ptr<BoosterManager> Boosters;
};

}  // namespace GameBoosters::Testing
