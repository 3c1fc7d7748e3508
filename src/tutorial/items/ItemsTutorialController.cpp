/*
 * Runs one item lesson at a time: Start picks the info object that accepts the item, remembers the
 * item and pauses the ticker, and Finish clears all that and resumes it. The info objects hide the
 * differences between inventory items, businesses and the other kinds. Taken items and bought
 * businesses both arrive at ItemsTutorialCompletion by name, which ends the lesson if it was about
 * that item and marks the item's stages as passed. Pause and Resume have to stay paired, and
 * several early returns exist for that.
 */
#include "tutorial/items/ItemsTutorialController.h"

#include <stdexcept>
#include <utility>

#include "economy/layer/BusinessLayer.h"
#include "shell/navigation/InventoryGameLocation.h"
#include "shell/navigation/InventorySection.h"
#include "values/Assert.h"

namespace Tutorial {

namespace {

std::shared_ptr<const GameView::GameLocation> SectionLocation(GameView::InventorySection section,
                                                              std::string_view itemName) {
    return std::make_shared<GameView::InventoryGameLocation>(
        GameView::MakeInventoryLocation(section, std::string(itemName)));
}

}  // namespace

InventoryItemsTutorialInfo::InventoryItemsTutorialInfo(
    std::shared_ptr<const CoreItems::InventoryLibrary> library, std::shared_ptr<const CoreItemsInfo> items)
    : m_Library(std::move(library)), m_Items(std::move(items)) {
    DebugUtils::Assert::IsNotNull(m_Library);
    DebugUtils::Assert::IsNotNull(m_Items);
}

std::string InventoryItemsTutorialInfo::GetCategory(std::string_view itemName) const {
    // An item the library does not know gives an empty category instead of failing.
    const CoreItems::InventoryItemPtr item = m_Library->GetItem(itemName);
    return item ? item->Category : std::string();
}

std::shared_ptr<const GameView::GameLocation> InventoryItemsTutorialInfo::GetLocation(
    std::string_view itemName) const {
    const auto section = GameView::InventorySectionFromName(GetCategory(itemName));
    // A category that names no section falls back to Food, so there is a location to go to in
    // every case.
    return SectionLocation(section.value_or(GameView::InventorySection::Food), itemName);
}

BusinessItemsTutorialInfo::BusinessItemsTutorialInfo(
    std::shared_ptr<const BusinessSystem::BusinessManager> businesses)
    : m_Businesses(std::move(businesses)) {}

// Without a business manager no name is accepted, so the controller never picks this info for a
// lesson.
bool BusinessItemsTutorialInfo::AcceptItem(std::string_view itemName) const {
    return m_Businesses && m_Businesses->GetBusiness(itemName) != nullptr;
}

bool BusinessItemsTutorialInfo::CouldBeActivated(std::string_view itemName) const {
    const BusinessSystem::Business* business = m_Businesses ? m_Businesses->GetBusiness(itemName) : nullptr;
    return business != nullptr && business->CouldBuyBusiness();
}

std::shared_ptr<const GameView::GameLocation> BusinessItemsTutorialInfo::GetLocation(
    std::string_view itemName) const {
    return std::make_shared<BusinessSystem::UI::BusinessGameLocation>(std::string(itemName));
}

// The order of the list counts: InfoOf takes the first info that accepts a name, so inventory wins
// over education, jobs and businesses.
ItemsTutorialController::ItemsTutorialController(std::shared_ptr<InventoryItemsTutorialInfo> inventory,
                                                 std::shared_ptr<EducationItemsTutorialInfo> education,
                                                 std::shared_ptr<JobItemsTutorialInfo> jobs,
                                                 std::shared_ptr<BusinessItemsTutorialInfo> businesses,
                                                 std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                                                 std::shared_ptr<GameView::Ticker> ticker)
    : ItemsTutorialController(
          {std::move(inventory), std::move(education), std::move(jobs), std::move(businesses)},
          std::move(bestJob), std::move(ticker)) {}

ItemsTutorialController::ItemsTutorialController(std::vector<std::shared_ptr<const IItemsTutorialInfo>> infos,
                                                 std::shared_ptr<const GameCore::BestJobInfo> bestJob,
                                                 std::shared_ptr<GameView::Ticker> ticker)
    : m_Infos(std::move(infos)), m_BestJob(std::move(bestJob)), m_Ticker(ticker) {
    DebugUtils::Assert::IsNotNull(m_BestJob);
    // The parameter is tested because the member is only a weak reference: the controller does not
    // keep the ticker alive and has to lock it for each use.
    DebugUtils::Assert::IsNotNull(ticker);
}

void ItemsTutorialController::Start(std::string_view itemName) {
    // Starting the item already being taught changes nothing, and above all does not pause a
    // second time.
    if (m_ItemName && *m_ItemName == itemName) {
        return;
    }
    const IItemsTutorialInfo* info = InfoOf(itemName);
    // A name that no info accepts leaves a running lesson as it was.
    if (!info) {
        return;
    }
    // Another item still taught keeps its one pause: a lesson starts only while none runs, and a
    // second pause would never be resumed.
    const bool wasTeaching = m_Current != nullptr;
    // A plain pointer into m_Infos, which owns the info; an entry must not be removed from that
    // list while its lesson runs.
    m_Current = info;
    m_ItemName = std::string(itemName);
    m_ItemCategory = info->GetCategory(itemName);
    if (auto ticker = m_Ticker.lock(); !wasTeaching && ticker) {
        ticker->Pause();
    }
}

void ItemsTutorialController::Finish() {
    // A second call, or one without a lesson, must not reach Resume, because no pause of this
    // controller would answer to it.
    if (!m_Current) {
        return;
    }
    m_Current = nullptr;
    m_ItemName.reset();
    m_ItemCategory.reset();
    if (auto ticker = m_Ticker.lock()) {
        ticker->Resume();
    }
}

// More than a lesson being set: the item must also be available now, so the answer can turn false
// and true again during one lesson.
bool ItemsTutorialController::IsStarted() const {
    return m_Current && m_ItemName && m_Current->CouldBeActivated(*m_ItemName);
}

bool ItemsTutorialController::CouldBeActivated(std::string_view itemName) const {
    // While a lesson runs, any other item is refused: with A being taught, asking about B gives
    // false even if B could be taken.
    if (m_Current && m_ItemName) {
        return *m_ItemName == itemName && m_Current->CouldBeActivated(itemName);
    }
    const IItemsTutorialInfo* info = InfoOf(itemName);
    return info != nullptr && info->CouldBeActivated(itemName);
}

bool ItemsTutorialController::CouldBeStarted(std::string_view itemName,
                                             std::optional<std::string_view> requiredJobName) const {
    return CouldBeActivated(itemName) && IsActivatedThisOrBetter(requiredJobName);
}

bool ItemsTutorialController::IsActivatedThisOrBetter(std::optional<std::string_view> jobName) const {
    // No job name means no condition. Otherwise it is enough to have had that job or a better one
    // during the current game.
    return !jobName || m_BestJob->WasBetterOrEqualJobInCurrentGame(*jobName);
}

// Null while no lesson runs, so callers have to test the result.
std::shared_ptr<const GameView::GameLocation> ItemsTutorialController::GetTargetLocation() const {
    return m_Current && m_ItemName ? m_Current->GetLocation(*m_ItemName) : nullptr;
}

// A linear search in list order that skips null entries. The result is borrowed from m_Infos.
const IItemsTutorialInfo* ItemsTutorialController::InfoOf(std::string_view itemName) const {
    for (const auto& info : m_Infos) {
        if (info && info->AcceptItem(itemName)) {
            return info.get();
        }
    }
    return nullptr;
}

ItemsTutorialControllerSaveHandler::ItemsTutorialControllerSaveHandler(
    std::shared_ptr<ItemsTutorialController> controller)
    : m_Controller(std::move(controller)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
}

ItemsTutorialCompletion::ItemsTutorialCompletion(std::shared_ptr<ItemsTutorialController> controller,
                                                 std::shared_ptr<TutorialProgress> progress,
                                                 const std::vector<ItemsTutorialStagesGroup>& groups)
    : m_Controller(std::move(controller)), m_Progress(std::move(progress)) {
    DebugUtils::Assert::IsNotNull(m_Controller);
    DebugUtils::Assert::IsNotNull(m_Progress);
    for (const ItemsTutorialStagesGroup& group : groups) {
        // emplace does not overwrite, so a second group for the same item is caught here and stops
        // construction instead of silently losing one group's stages.
        if (!m_Stages.emplace(group.ItemName, group.Stages).second) {
            throw std::invalid_argument("two lessons teach the item " + group.ItemName);
        }
    }
}

void ItemsTutorialCompletion::OnTaken(std::string_view itemName) {
    // The lesson ends before the stages are marked, so code that runs on a passed stage already
    // finds no lesson and the ticker resumed.
    if (m_Controller->ItemName() == itemName) {
        m_Controller->Finish();
    }
    // Done whether or not this item was being taught: taking it early passes its stages as well,
    // so its lesson is not needed later. Items without a group end here.
    auto it = m_Stages.find(itemName);
    if (it == m_Stages.end()) {
        return;
    }
    for (const std::string& stage : it->second) {
        m_Progress->MarkStageAsPassed(stage);
    }
}

// Holds the completion weakly, so this processor does not prolong its life; once it is gone,
// activations are ignored.
ItemsTutorialItemsProcessor::ItemsTutorialItemsProcessor(std::weak_ptr<ItemsTutorialCompletion> completion)
    : m_Completion(std::move(completion)) {}

void ItemsTutorialItemsProcessor::Activate(const GameCore::ItemPtr& item) {
    // The lock keeps the completion alive for the length of the call, and a null item is skipped
    // before its name is read.
    if (auto completion = m_Completion.lock(); completion && item) {
        completion->OnTaken(item->Name());
    }
}

ItemsTutorialBusinessHandler::ItemsTutorialBusinessHandler(std::weak_ptr<ItemsTutorialCompletion> completion)
    : m_Completion(std::move(completion)) {}

// A business is reported by its name, the same key a lesson's group uses for its item.
void ItemsTutorialBusinessHandler::OnBusinessBought(const std::string& businessName) {
    if (auto completion = m_Completion.lock()) {
        completion->OnTaken(businessName);
    }
}

}  // namespace Tutorial
