#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/widgets/Text.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/catalogue/TutorialInstallers.h"
#include "tutorial/dialogs/DialogPerformer.h"
#include "tutorial/testing/TutorialWorld.h"

namespace Tutorial::Testing {

// The tutorial world with what the lesson tests read of a run: the messages shown, one by one as
// the player continues them, and stages made from the catalogue's definitions around the test's
// own scripts.
class LessonsWorld : public TutorialWorld {
public:
    // Every message of the stage reads as the stage's name and number, "Collection1".
    void AddTexts(const std::string& stage, int count) {
        for (int i = 1; i <= count; ++i) {
            Table->Add("Tutorial", stage + std::to_string(i), stage + std::to_string(i));
        }
    }

    engine::GameObject* Dialog() { return Container.Resolve<DialogPerformer>()->GetDialog(); }
    bool IsDialogShown() {
        engine::GameObject* dialog = Dialog();
        return dialog && dialog->IsActiveInHierarchy();
    }
    std::string Message() {
        engine::GameObject* dialog = Dialog();
        engine::GameObject* label = dialog ? dialog->Find("Bubble/Message") : nullptr;
        return label ? label->GetComponent<engine::widgets::Text>()->GetText() : "";
    }
    // Continues every message shown, up to the cap, and gives their texts in order.
    std::vector<std::string> ReadMessages(int cap = 20) {
        std::vector<std::string> shown;
        for (int i = 0; i < cap && IsDialogShown(); ++i) {
            shown.push_back(Message());
            // The close-button panels continue with their close button.
            engine::GameObject* control = Dialog()->Find("Bubble/Continue");
            if (!control) {
                control = Dialog()->Find("Bubble/Close");
            }
            if (!control) {
                break;
            }
            Tap(*control);
            Tick(2);
        }
        return shown;
    }
    static std::vector<std::string> Numbered(const std::string& stage, int count) {
        std::vector<std::string> names;
        for (int i = 1; i <= count; ++i) {
            names.push_back(stage + std::to_string(i));
        }
        return names;
    }

    // The catalogue's stage of that name, played by the script given.
    void AddCatalogueStage(const std::string& name, std::shared_ptr<IScript> script) {
        for (const StageDefinition& definition : StagesCatalogue::Stages()) {
            if (definition.Name == name) {
                Starter()->AddStage(MakeStage(definition, std::move(script), Progress()));
                return;
            }
        }
    }
};

}  // namespace Tutorial::Testing
