/*
 * Holds one table of guarded sections and derives from it both the guards and the texts that tell
 * how to unlock them. Each row names a tutorial stage and, if needed, a job or a section; the job
 * or section selects a normal guard, which is then wrapped in a tutorial guard together with the
 * stage. The unlock texts follow the same rows, so a new row reaches both. Bind registers the two
 * creators with the container, which calls them to get the whole sets.
 */
#include "tutorial/guards/TutorialGuards.h"

#include <utility>

#include "core/best/BestJobInfo.h"
#include "core/catalogue/JobLibrary.h"
#include "core/guards/BusinessGuard.h"
#include "core/guards/GuardStub.h"
#include "core/guards/InventoryGuard.h"
#include "core/guards/JobGuard.h"
#include "core/guards/JobGuardInfo.h"
#include "core/items/Inventory.h"
#include "core/items/ItemsNames.h"
#include "core/payments/IBusinessManager.h"
#include "frame/game/GameState.h"
#include "shell/guards/unlock/FixedGuardUnlockInfo.h"
#include "shell/guards/unlock/JobGuardUnlockInfo.h"
#include "tutorial/stages/TutorialGuard.h"
#include "tutorial/stages/TutorialProgress.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

// The required section is appended: "Pets" gives the key "Tutorial/UnlockOnPets".
constexpr const char* UnlockKeyPrefix = "Tutorial/UnlockOn";

// The columns are tag, stage, required job and required section, in the constructor's order. The
// last two have the same type, so swapping them compiles but selects another kind of guard.
std::vector<TutorialGuardInfo> MakeGuardInfo() {
    using ItemsDefinition::ItemsNames;
    const std::string vizoradoJob(TutorialGuards::VizoradoRequiredJobName);
    return {
        {"Marital", "Wishes", ItemsNames::Job(0, 5), std::nullopt},
        {"Lovers", "Wishes", std::nullopt, std::nullopt},
        {"Transport", "Wishes", ItemsNames::Job(0, 5), std::nullopt},
        {"Bank", "BankIntro", std::nullopt, "Pets"},
        {"Vizorado", "VizoradoIntro", vizoradoJob, std::nullopt},
        {"Goals", "BusinessActivate", std::nullopt, "Business"},
        {"EndlessFortune", "EducationActivate", std::nullopt, "Education"},
        {"Food", "FoodIntro", ItemsNames::Job(0, 0), std::nullopt},
        {"Clothes", "ClothesIntro", ItemsNames::Job(0, 1), std::nullopt},
        {"Job", "Job1Intro", std::nullopt, "Accommodation"},
        {"Education", "EducationIntro", vizoradoJob, std::nullopt},
        {"Pets", "BankIntro", std::nullopt, "Marital"},
        {"FriendshipTree", "BankIntro", std::nullopt, "Pets"},
        {"Business", "BusinessIntro", std::string(TutorialGuards::BusinessRequiredJobName), std::nullopt},
        {"Accommodation", "AccommodationIntro", std::nullopt, std::nullopt},
    };
}

GameCore::JobGuardInfo JobInfoOf(di::Container& container, const TutorialGuardInfo& info) {
    // Reads RequiredJob without a check, so callers must make sure that it is set.
    return GameCore::JobGuardInfo(info.Tag, *container.Resolve<CoreItems::JobLibrary>(), *info.RequiredJob);
}

}  // namespace

TutorialGuardInfo::TutorialGuardInfo(std::string tag, std::string unlockOnStage,
                                     std::optional<std::string> requiredJob,
                                     std::optional<std::string> requiredSection)
    : Tag(std::move(tag)),
      UnlockOnStage(std::move(unlockOnStage)),
      RequiredSection(std::move(requiredSection)),
      RequiredJob(std::move(requiredJob)) {
    // Checks the members, as the parameters have already been moved from.
    DebugUtils::Assert::IsTrue(!Tag.empty());
    DebugUtils::Assert::IsTrue(!UnlockOnStage.empty());
}

std::span<const TutorialGuardInfo> TutorialGuards::GuardInfo() {
    // Built on the first call and kept until the program ends, so the span and the references
    // taken from it stay valid.
    static const std::vector<TutorialGuardInfo> infos = MakeGuardInfo();
    return infos;
}

std::shared_ptr<GameCore::IGuard> TutorialGuards::CreateNormalGuard(di::Container& container,
                                                                    const TutorialGuardInfo& info) {
    // The first match wins: a job, then the business section, then another section, else a stub.
    // So Marital gets a job guard, Goals a business guard, Bank an inventory guard and Lovers the
    // stub.
    if (info.RequiredJob) {
        return std::make_shared<GameCore::JobGuard>(JobInfoOf(container, info),
                                                    container.Resolve<GameCore::BestJobInfo>(),
                                                    container.Resolve<GameCore::Inventory>(),
                                                    container.TryResolve<PaymentsSystem::IBusinessManager>());
    }
    // An empty optional compares unequal to the text, so no check is needed first. The test must
    // precede the general one, which would otherwise build an inventory guard for a section named
    // "Business".
    if (info.RequiredSection == "Business") {
        return std::make_shared<GameCore::BusinessGuard>(
            info.Tag, container.TryResolve<PaymentsSystem::IBusinessManager>());
    }
    // Bank requires "Pets" and so looks at "Marital" in the inventory; Job requires
    // "Accommodation" and uses that name as it is.
    if (info.RequiredSection) {
        // The pets have no section of their own: the marital one stands for them.
        const std::string section = *info.RequiredSection == "Pets" ? "Marital" : *info.RequiredSection;
        return std::make_shared<GameCore::InventoryGuard>(info.Tag,
                                                          container.Resolve<GameCore::BestJobInfo>(),
                                                          container.Resolve<GameCore::Inventory>(), section);
    }
    return std::make_shared<GameCore::GuardStub>(info.Tag);
}

std::vector<std::shared_ptr<GameCore::IGuard>> TutorialGuards::CreateTutorialGuard(di::Container& container) {
    // Resolved once and shared by all the guards made below.
    const auto progress = container.Resolve<TutorialProgress>();
    const auto gameState = container.Resolve<ProjectUtils::GameState>();
    std::vector<std::shared_ptr<GameCore::IGuard>> guards;
    for (const TutorialGuardInfo& info : GuardInfo()) {
        // The normal guard is built even for rows that require nothing, so each tutorial guard has
        // one to wrap.
        guards.push_back(std::make_shared<TutorialGuard>(
            info.Tag, info.UnlockOnStage, CreateNormalGuard(container, info), progress, gameState));
    }
    return guards;
}

std::vector<std::shared_ptr<GameView::IGuardUnlockInfo>> TutorialGuards::CreateGuardUnlockInfo(
    di::Container& container) {
    const auto localization = container.Resolve<LocalizationUtils::Localization>();
    std::vector<std::shared_ptr<GameView::IGuardUnlockInfo>> infos;
    for (const TutorialGuardInfo& info : GuardInfo()) {
        // Tested in the same order as in CreateNormalGuard, so the text names the requirement that
        // the guard checks. Rows with neither, Lovers and Accommodation, get no text: 15 guards,
        // 13 infos.
        if (info.RequiredJob) {
            infos.push_back(
                std::make_shared<GameView::JobGuardUnlockInfo>(localization, JobInfoOf(container, info)));
        } else if (info.RequiredSection) {
            // The section's name is used unchanged here, without the step from "Pets" to
            // "Marital", so Bank and FriendshipTree speak of the pets.
            infos.push_back(std::make_shared<GameView::FixedGuardUnlockInfo>(
                info.Tag,
                LocalizationUtils::LocalizedString(localization, UnlockKeyPrefix + *info.RequiredSection)));
        }
    }
    return infos;
}

void TutorialGuards::Bind(di::Container& container) {
    // Each method returns a whole vector, so one binding supplies all the guards; what the rows
    // need is resolved when the method runs, not here.
    container.Bind<GameCore::IGuard>().FromMethodMultiple(&CreateTutorialGuard).AsCached();
    container.Bind<GameView::IGuardUnlockInfo>().FromMethodMultiple(&CreateGuardUnlockInfo).AsCached();
}

}  // namespace Tutorial
