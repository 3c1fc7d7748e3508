#pragma once

#include <functional>
#include <memory>

#include "di/Deps.h"
#include "di/Optional.h"
#include "rewards/seams/IMainTutorialGuard.h"
#include "shell/tutorial/ITutorialProgress.h"

namespace StoreView {

// The main tutorial's gate: a latch that the end of the tutorial, the save and a life without
// the tutorial set, with the tutorial's own progress as the fallback. The progress is found when
// first asked and held weakly: the tutorial's own handlers hold the gate.
class MainTutorialGuard final : public RewardSystem::IMainTutorialGuard {
public:
    using Progress = std::function<std::shared_ptr<const Tutorial::ITutorialProgress>()>;

    explicit MainTutorialGuard(Progress progress) : m_Find(std::move(progress)) {}
    explicit MainTutorialGuard(const di::Optional<Tutorial::ITutorialProgress>& progress)
        : m_Progress(progress), m_Found(true) {}

    bool IsCompleted() const override {
        if (m_Available) {
            return true;
        }
        const std::shared_ptr<const Tutorial::ITutorialProgress> progress = GetProgress();
        return progress && progress->IsPassed(Tutorial::ITutorialProgress::MainPartEnd);
    }
    void Reset(bool available) override { m_Available = available; }

private:
    std::shared_ptr<const Tutorial::ITutorialProgress> GetProgress() const {
        if (!m_Found) {
            m_Found = true;
            if (m_Find) {
                m_Progress = m_Find();
            }
        }
        return m_Progress.lock();
    }

    bool m_Available = false;
    Progress m_Find;
    mutable std::weak_ptr<const Tutorial::ITutorialProgress> m_Progress;
    mutable bool m_Found = false;
};

}  // namespace StoreView
