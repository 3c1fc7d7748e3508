#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "di/Deps.h"
#include "frame/save/RecordHandler.h"
#include "frame/save/SaveRecord.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

// The passed stages; the running one is never saved.
struct State {
    std::vector<std::string> PassedStages;
};
SAVE_RECORD(State, PassedStages)

// Keeps the passed stages under "Tutorial". They survive a bankruptcy and a hard-mode life.
class SaveHandler final : public SaveSystem::RecordHandler<SaveHandler, State> {
public:
    static constexpr std::string_view SaveKey = "Tutorial";
    using Inject = di::Deps<TutorialProgress>;
    explicit SaveHandler(std::shared_ptr<TutorialProgress> progress);

    State GetState() const;
    void SetState(std::optional<State> state);
    void Restart(const SaveSystem::RestartSettings& settings) override;

private:
    std::shared_ptr<TutorialProgress> m_Progress;
};

}  // namespace Tutorial
