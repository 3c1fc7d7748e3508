#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/guards/IGuard.h"
#include "di/Container.h"
#include "shell/guards/unlock/IGuardUnlockInfo.h"

namespace Tutorial {

// A main-screen feature the tutorial introduces: the stage that opens it, and the ordinary rule
// that opens it without the tutorial (a job reached, or an item of a section held).
struct TutorialGuardInfo {
    TutorialGuardInfo(std::string tag, std::string unlockOnStage, std::optional<std::string> requiredJob,
                      std::optional<std::string> requiredSection);

    std::string Tag;
    std::string UnlockOnStage;
    std::optional<std::string> RequiredSection;
    std::optional<std::string> RequiredJob;
};

// The tutorial's guards over the features it introduces, with their unlock texts. Bound after the
// boosters' guards, so "Business" answers here; "Business" and "Vizorado" have no other guard.
class TutorialGuards {
public:
    static constexpr std::string_view VizoradoRequiredJobName = "Job1.3";
    static constexpr std::string_view BusinessRequiredJobName = "AdditionalJob1.2";

    // In the order of registration.
    static std::span<const TutorialGuardInfo> GuardInfo();

    static std::vector<std::shared_ptr<GameCore::IGuard>> CreateTutorialGuard(di::Container& container);
    static std::shared_ptr<GameCore::IGuard> CreateNormalGuard(di::Container& container,
                                                               const TutorialGuardInfo& info);
    // None for "Lovers" and "Accommodation", which are always open.
    static std::vector<std::shared_ptr<GameView::IGuardUnlockInfo>> CreateGuardUnlockInfo(
        di::Container& container);

    static void Bind(di::Container& container);
};

}  // namespace Tutorial
