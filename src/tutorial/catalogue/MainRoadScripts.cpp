/*
 * Maps each main road stage name to a factory that makes its script. Seven fixed stages are listed
 * by hand, and each new-item group of the catalogue adds two or four more. Factories builds the
 * table once; a factory resolves its script's dependencies from the container only when it is
 * called, so the table itself holds no services.
 */
#include "tutorial/catalogue/MainRoadScripts.h"

#include <cstdint>
#include <memory>

#include "core/best/BestJobInfo.h"
#include "tutorial/catalogue/StagesCatalogue.h"
#include "tutorial/controls/TutorialControls.h"
#include "tutorial/items/CoreItemsInfo.h"
#include "tutorial/items/ItemsTutorialController.h"
#include "tutorial/items/TutorialTimer.h"
#include "tutorial/scripts/BusinessStageScripts.h"
#include "tutorial/scripts/InfoStageScript.h"
#include "tutorial/scripts/NewItemStageScripts.h"
#include "tutorial/scripts/VizoradoStageScripts.h"
#include "tutorial/stages/TutorialProgress.h"

namespace Tutorial {

namespace {

using RoadScriptsMap = MainRoadScripts::Map;

// The gap after the money machine's intro before its button is pointed at.
constexpr float RoadVizoradoIntroCooldown = 15.0f;
constexpr std::uint32_t RoadMainPartMessages = 1;
constexpr std::uint32_t RoadMainPartEndMessages = 3;

// Adds a group's stages under names derived from its own. A short group called "Car" gives
// "CarIntro" and "CarActivate" with a gap of 15 after the intro; a long one adds "CarOpen" and
// "CarOpened" and has a gap of 10.
void AddRoadItemGroup(RoadScriptsMap& scripts, const NewItemGroup& group) {
    const std::string item = group.ItemName();
    // The lambdas capture copies of the name, gap and job, never the group, because they stay in a
    // static table long after this call and its reference are gone.
    scripts.emplace(group.IntroStage(), [item, gap = group.IntroNextStageCooldown(),
                                         job = group.RequiredJobName](di::Container& context) {
        return std::make_shared<NewItemIntroStageScript>(context.Resolve<ItemsTutorialController>(), item,
                                                         context.Resolve<TutorialTimer>(), gap, job);
    });
    if (group.IsLongVariant) {
        // The script is told the name of the section-opened stage, which is the key registered
        // just below. Both must keep coming from SectionOpenedStage, or the script would refer to
        // a stage this table lacks.
        scripts.emplace(
            group.OpenSectionStage(), [item, next = group.SectionOpenedStage()](di::Container& context) {
                return std::make_shared<NewItemOpenSectionStageScript>(
                    context.Resolve<ItemsTutorialController>(), context.Resolve<TutorialProgress>(),
                    context.Resolve<TutorialTimer>(), item, next);
            });
        scripts.emplace(group.SectionOpenedStage(), [item](di::Container& context) {
            return std::make_shared<NewItemSectionOpenedStageScript>(
                context.Resolve<ItemsTutorialController>(), item, context.Resolve<TutorialTimer>());
        });
    }
    // Both variants end with this same script. Its work includes opening the section, so the short
    // variant needs no separate stage for that.
    scripts.emplace(group.ActivateStage(), [item](di::Container& context) {
        return std::make_shared<NewItemOpenSectionAndActivateStageScript>(
            context.Resolve<ItemsTutorialController>(), context.Resolve<TutorialTimer>(), item);
    });
}

std::shared_ptr<IScript> RoadMainPartScript(di::Container& context) {
    auto items = context.Resolve<CoreItemsInfo>();
    // The condition is a closure, so the job's state is read whenever the script asks and not when
    // it is made. The captured pointer keeps the items info alive as long as the script holds the
    // closure.
    return std::make_shared<InfoStageScript>(
        [items, job = std::string(StagesCatalogue::VizoradoRequiredJobName)] { return items->IsActive(job); },
        RoadMainPartMessages);
}

std::shared_ptr<IScript> RoadMainPartEndScript(di::Container& context) {
    auto businesses = context.Resolve<BusinessTutorialController>();
    // Index 0 is the first business, so buying a later one alone does not meet this condition.
    return std::make_shared<InfoStageScript>([businesses] { return businesses->IsBusinessBought(0); },
                                             RoadMainPartEndMessages);
}

std::shared_ptr<IScript> RoadVizoradoIntroScript(di::Container& context) {
    return std::make_shared<VizoradoIntroStageScript>(
        context.Resolve<CoreItemsInfo>(), std::string(StagesCatalogue::VizoradoRequiredJobName),
        context.Resolve<TutorialTimer>(), RoadVizoradoIntroCooldown,
        context.Resolve<GameCore::BestJobInfo>());
}

std::shared_ptr<IScript> RoadVizoradoOpenSectionScript(di::Container& context) {
    // The name passed last is also the key of the stage registered in Factories; renaming that
    // stage means changing both.
    return std::make_shared<VizoradoOpenSectionStageScript>(context.Resolve<TutorialProgress>(),
                                                            context.Resolve<TutorialTimer>(), "Vizorado");
}

// Takes the container only to match the factory signature, as this script needs nothing from it.
std::shared_ptr<IScript> RoadVizoradoScript(di::Container&) {
    return std::make_shared<VizoradoStageScript>();
}

std::shared_ptr<IScript> RoadBusinessCollectScript(di::Container& context) {
    return std::make_shared<BusinessCollectStageScript>(context.Resolve<BusinessTutorialController>());
}

std::shared_ptr<IScript> RoadBusinessUpgradeScript(di::Container& context) {
    return std::make_shared<BusinessUpgradeStageScript>(context.Resolve<BusinessTutorialController>());
}

}  // namespace

const MainRoadScripts::Map& MainRoadScripts::Factories() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid. The language makes this initialization run once even when threads race to it.
    static const Map scripts = [] {
        Map all{
            {"MainPart", &RoadMainPartScript},
            {"VizoradoIntro", &RoadVizoradoIntroScript},
            {"VizoradoOpenSection", &RoadVizoradoOpenSectionScript},
            {"Vizorado", &RoadVizoradoScript},
            {"BusinessCollect", &RoadBusinessCollectScript},
            {"BusinessUpgrade", &RoadBusinessUpgradeScript},
            {"MainPartEnd", &RoadMainPartEndScript},
        };
        // Groups come after the fixed stages, and emplace leaves an existing key alone. A group
        // named "Vizorado" would therefore not replace the "VizoradoIntro" factory above, and its
        // own intro would be dropped silently, so group names must not produce a name already
        // taken.
        for (const NewItemGroup& group : StagesCatalogue::NewItemGroups()) {
            AddRoadItemGroup(all, group);
        }
        return all;
    }();
    return scripts;
}

}  // namespace Tutorial
