#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "di/Deps.h"
#include "shell/tutorial/ITutorialProgress.h"
#include "tutorial/stages/TutorialProgress.h"
#include "tutorial/stages/TutorialStarter.h"

namespace Tutorial {

// What the screens learn of the passed stages. A stage that is not in the list cannot be played,
// so it reads as passed and the feature it gates stays open; the saved progress holds only the
// stages really passed.
class TutorialProgressInfo final : public ITutorialProgress {
public:
    using Inject = di::Deps<TutorialProgress, TutorialStarter>;
    TutorialProgressInfo(std::shared_ptr<const TutorialProgress> progress,
                         std::shared_ptr<const TutorialStarter> starter);

    bool IsPassed(std::string_view stage) const override;
    bool IsRunning() const override { return m_Progress->IsRunning(); }
    bool IsStageRunning(std::string_view stage) const override { return m_Progress->IsRunning(stage); }
    // Stages are only ever added to the starter, so the two counts together only grow.
    std::uint64_t Revision() const override {
        return m_Progress->Revision() + (static_cast<std::uint64_t>(m_Starter->GetStages().size()) << 32U);
    }

private:
    std::shared_ptr<const TutorialProgress> m_Progress;
    std::shared_ptr<const TutorialStarter> m_Starter;
};

}  // namespace Tutorial
