/*
 * Drives the tabs that switch between the collection screens and the button that counts down a car
 * upgrade. The menu listens to its toggle group, asks Transfer to open the chosen collection and
 * reads back from Transfer which one is open, so the mark follows the screen. UpdateView passes
 * the guard's answers to the tab items, which only switch their own parts on and off. The cooldown
 * button reads its state from CarCooldown and lets a timer refresh the text until nothing remains.
 */
#include "collections/yacht/CollectionSectionMenu.h"

#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/widgets/Toggle.h"
#include "values/Assert.h"

namespace GameCollection {

namespace {

// Parts are optional: a tab or button built without one of them leaves the pointer null.
void ShowPart(engine::GameObject* part, bool shown) {
    if (part != nullptr) {
        part->SetActive(shown);
    }
}

}  // namespace

// The lock depends on isUnlocked alone, while the icon and the button follow shouldShow. A tab
// that is shown but locked, (true, false), therefore has its icon and lock visible and still takes
// taps.
void CollectionSectionMenuItemBehaviour::SetUnlocked(bool shouldShow, bool isUnlocked) {
    ShowPart(Icon, shouldShow);
    ShowPart(Lock, !isUnlocked);
    ShowPart(Badge, isUnlocked);
    if (Button != nullptr) {
        Button->SetInteractable(shouldShow);
    }
}

void CollectionSectionMenuItemBehaviour::ShowHint() {
    // The hint is placed against the button's rectangle, so it needs the button as well as a text
    // and the manager.
    if (!LockHint.empty() && m_Hints && Button != nullptr) {
        m_Hints->Show(LockHint, &Button->GetRectTransform(), GameView::PopUpHintLocation::Bottom, true);
    }
}

void CollectionSectionMenuBehaviour::Init(std::shared_ptr<Transfer> transfer,
                                          std::shared_ptr<const CollectionGuard> guard,
                                          di::Optional<ISimpleCollection> simpleCollection) {
    m_Transfer = std::move(transfer);
    m_Guard = std::move(guard);
    m_SimpleCollection = std::move(simpleCollection);
    // Only the transfer is insisted on, because OnActivate uses it unchecked; UpdateView tests the
    // guard and the simple collection itself.
    DebugUtils::Assert::IsNotNull(m_Transfer);
}

void CollectionSectionMenuBehaviour::Awake() {
    if (Toggles != nullptr) {
        // Toggles must be set by the time this runs, as this is the only place that subscribes.
        // The subscription is kept in a member because the callback captures this.
        m_Activated = Toggles->OnActiveToggleChanged.Subscribe([this](int section) { OnActivate(section); });
    }
}

void CollectionSectionMenuBehaviour::Start() {
    m_Started = true;
    MarkCurrentSection();
    UpdateView(false);
}

void CollectionSectionMenuBehaviour::OnEnable() {
    // Before Start has run this does nothing, since Start sets the mark itself; later enablings
    // mark again, as another collection may have opened meanwhile.
    if (m_Started && m_Transfer) {
        MarkCurrentSection();
    }
}

CollectionSectionMenuBehaviour::CollectionType CollectionSectionMenuBehaviour::OpenedType() const {
    if (!m_Transfer) {
        return CollectionType::None;
    }
    if (m_Transfer->IsCarsCollectionOpened()) {
        return CollectionType::Cars;
    }
    if (m_Transfer->IsHouseCollectionOpened()) {
        return CollectionType::House;
    }
    if (m_Transfer->IsYachtCollectionOpened()) {
        return CollectionType::Yacht;
    }
    return CollectionType::None;
}

void CollectionSectionMenuBehaviour::MarkCurrentSection() {
    if (Toggles == nullptr) {
        return;
    }
    // The enum values double as toggle indices: Cars 0, House 1, Yacht 2. None is -1 and leaves
    // the current mark alone.
    if (const CollectionType opened = OpenedType(); opened != CollectionType::None) {
        Toggles->SetActiveToggleIndex(static_cast<int>(opened));
    }
}

void CollectionSectionMenuBehaviour::OnActivate(int section) {
    switch (static_cast<CollectionType>(section)) {
        case CollectionType::Cars:
            m_Transfer->OpenCarsCollection();
            break;
        case CollectionType::House:
            m_Transfer->OpenHouseCollection();
            break;
        case CollectionType::Yacht:
            // Its art still loading: the mark goes back to what is on screen.
            if (!m_Transfer->OpenYachtCollectionIfAvailable(true)) {
                MarkCurrentSection();
            }
            break;
        default:
            break;
    }
}

void CollectionSectionMenuBehaviour::UpdateView(bool) {
    if (Toggles == nullptr || !m_Guard) {
        return;
    }
    const bool yachtCollected =
        m_SimpleCollection && m_SimpleCollection->IsAnyCollected(SimpleItemCategory::Yacht);
    // Each pair is (show, unlocked), in the order of CollectionType, because the index also picks
    // the toggle. Cars use one answer for both, so an item never shows them with a lock, whereas
    // the yacht counts as unlocked only once one is collected.
    const std::pair<bool, bool> tabs[] = {
        {m_Guard->IsCarsCollectionUnlocked(), m_Guard->IsCarsCollectionUnlocked()},
        {m_Guard->IsSimpleCollectionShouldBeShown(SimpleItemCategory::House),
         m_Guard->IsSimpleCollectionUnlocked(SimpleItemCategory::House)},
        {m_Guard->IsSimpleCollectionShouldBeShown(SimpleItemCategory::Yacht), yachtCollected},
    };
    for (int i = 0; i < static_cast<int>(std::size(tabs)); ++i) {
        engine::widgets::Toggle* toggle = Toggles->GetToggle(i);
        if (toggle == nullptr) {
            continue;
        }
        const auto [show, unlocked] = tabs[i];
        if (auto* item = toggle->GetGameObject().GetComponent<CollectionSectionMenuItemBehaviour>()) {
            item->SetUnlocked(show, unlocked);
        } else {
            // A toggle without an item has no lock to show, so it appears only when both answers
            // are true. With an item, the tab object's own active state is left untouched.
            toggle->GetGameObject().SetActive(show && unlocked);
        }
    }
}

// Splits ticks of 100 ns into days, clock time and fraction. For 937,845,000,000 ticks the
// fraction is 5,000,000 and the seconds 93,784, which is 1 day and 7,384 seconds, giving
// "1.02:03:04.5000000".
std::string CooldownButtonBehaviour::FormatConstant(platform::TimeSpan span) {
    std::int64_t ticks = span.count();
    std::string text;
    // The most negative span has no positive twin: print its magnitude unsigned.
    std::uint64_t magnitude = static_cast<std::uint64_t>(ticks);
    if (ticks < 0) {
        text = "-";
        magnitude = 0 - magnitude;
    }
    constexpr std::uint64_t TicksPerSecond = 10'000'000;
    const std::uint64_t fraction = magnitude % TicksPerSecond;
    std::uint64_t seconds = magnitude / TicksPerSecond;
    const std::uint64_t days = seconds / 86'400;
    seconds %= 86'400;
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof(buffer), "%llu.", static_cast<unsigned long long>(days));
        text += buffer;
    }
    std::snprintf(
        buffer, sizeof(buffer), "%02llu:%02llu:%02llu", static_cast<unsigned long long>(seconds / 3600),
        static_cast<unsigned long long>(seconds / 60 % 60), static_cast<unsigned long long>(seconds % 60));
    text += buffer;
    if (fraction > 0) {
        std::snprintf(buffer, sizeof(buffer), ".%07llu", static_cast<unsigned long long>(fraction));
        text += buffer;
    }
    return text;
}

void CooldownButtonBehaviour::UpdateView(bool) {
    // An active cooldown with no time left does not count as running.
    const bool running = m_Cooldown && m_Cooldown->State() == CarCooldownState::Active &&
                         m_Cooldown->GetRemainingTime() > platform::TimeSpan::zero();
    ShowPart(ActiveObject, running);
    if (running) {
        StartTimer();
    }
}

void CooldownButtonBehaviour::StartTimer() {
    // A timer already under way is left alone, so repeated UpdateView calls do not restart it. The
    // first callback holds its own share of the cooldown; the second needs this object alive.
    if (Timer != nullptr && !Timer->IsStarted()) {
        const std::shared_ptr<const CarCooldown> cooldown = m_Cooldown;
        Timer->SetTimer([cooldown] { return cooldown->GetRemainingTime(); },
                        [this](platform::TimeSpan remaining) { Tick(remaining); });
        Timer->StartTimer();
    }
    if (Label != nullptr) {
        // Written at once, so the label is right before the first tick.
        Label->SetText(FormatConstant(m_Cooldown->GetRemainingTime()));
    }
}

void CooldownButtonBehaviour::Tick(platform::TimeSpan remaining) {
    if (remaining <= platform::TimeSpan::zero()) {
        TimerEndEvent.Invoke();
        ShowPart(ActiveObject, false);
    }
    if (Label != nullptr) {
        Label->SetText(FormatConstant(remaining));
    }
    // Asks the cooldown itself rather than the passed value; with zero left, UpdateView finds it
    // not running and starts no new timer.
    if (m_Cooldown->IsStarted() && m_Cooldown->GetRemainingTime() == platform::TimeSpan::zero()) {
        UpdateView(false);
    }
}

}  // namespace GameCollection
