/*
 * Lets screens open and shut guards by counting, turns a guard tag into text on how to unlock it,
 * and applies both to buttons and views. A GuardLocationBehaviour moves the counter of its
 * LocationGuard and then posts an update, on which the views read their guard again. Unlock text
 * goes from the infos bound by name through GuardUnlockInfo to a pop-up hint or an information
 * dialog; where there is no text, nothing is shown.
 */
#include "shell/hints/LocationGuards.h"

#include <stdexcept>
#include <utility>

#include "engine/GameObject.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "shell/hints/PopUpHint.h"
#include "values/Assert.h"

namespace GameView {

// Starting at 1 keeps the guard open until a screen takes the count down: 1 goes to 0 and shuts
// it, and back to 1 when that screen is disabled.
LocationGuard::LocationGuard(std::string tag, bool available)
    : m_Tag(std::move(tag)), m_Counter(available ? 1 : 0) {
    DebugUtils::Assert::IsNotEmpty(m_Tag);
}

void GuardLocationBehaviour::Init(di::Optional<ProjectUtils::UpdateDispatcher> dispatcher,
                                  std::vector<std::shared_ptr<LocationGuard>> guards) {
    m_Dispatcher = std::move(dispatcher);
    m_Guard = nullptr;
    for (auto& guard : guards) {
        // The first guard with this tag wins; with none, m_Guard stays null and only the update
        // post is left.
        if (guard && guard->Tag() == m_Tag) {
            m_Guard = guard;
            break;
        }
    }
    // An enabling before the injection moved nothing; this one counts for it.
    if (IsActiveAndEnabled()) {
        SetAvailable(m_IsAvailable);
    }
}

void GuardLocationBehaviour::SetAvailable(bool value) {
    if (m_Guard) {
        m_Guard->SetAvailable(value);
    }
    // Posted after the counter has moved, so that views woken by it read the new state.
    if (m_Dispatcher) {
        m_Dispatcher->Post();
    }
}

JobGuardUnlockInfo::JobGuardUnlockInfo(std::shared_ptr<const LocalizationUtils::Localization> localization,
                                       GameCore::JobGuardInfo info)
    : m_Localization(std::move(localization)), m_Info(std::move(info)) {
    DebugUtils::Assert::IsNotNull(m_Localization);
}

std::optional<std::string> JobGuardUnlockInfo::GetUnlockDescription() const {
    // An untranslated title falls back to the raw job name.
    const std::string job =
        m_Localization->Translate("ItemsTitles/" + m_Info.JobName).value_or(m_Info.JobName);
    const TextUtils::NamedArg argument{"Job", TextUtils::FormatArg(job)};
    // A tag of Shop asks for GUI/ShopGuardMsg first; without it the general key is tried, and if
    // that is missing too the result is empty and callers show nothing.
    if (auto text = m_Localization->Format("GUI/" + m_Info.Tag + "GuardMsg", {argument})) {
        return text;
    }
    return m_Localization->Format(FallbackKey, {argument});
}

GuardUnlockInfo::GuardUnlockInfo(std::vector<std::shared_ptr<IGuardUnlockInfo>> infos) {
    for (auto& info : infos) {
        if (!info) {
            continue;
        }
        // Copied before the move: once info has been handed to emplace, the duplicate error can no
        // longer take the name from it.
        const std::string name = info->Name();
        if (!m_Infos.emplace(name, std::move(info)).second) {
            throw std::invalid_argument("Two unlock infos for the guard " + name);
        }
    }
}

std::optional<std::string> GuardUnlockInfo::GetUnlockDescription(const std::string& name) const {
    auto it = m_Infos.find(name);
    if (it == m_Infos.end()) {
        return std::nullopt;
    }
    return it->second->GetUnlockDescription();
}

UnlockDialogManager::UnlockDialogManager(std::shared_ptr<IInfoDialogManager> dialogManager,
                                         std::shared_ptr<GuardUnlockInfo> unlockInfo,
                                         std::string unlockDialogName)
    : m_DialogManager(std::move(dialogManager)),
      m_UnlockInfo(std::move(unlockInfo)),
      m_UnlockDialogName(std::move(unlockDialogName)) {
    DebugUtils::Assert::IsNotNull(m_UnlockInfo);
    DebugUtils::Assert::IsNotEmpty(m_UnlockDialogName);
}

void UnlockDialogManager::Show(const std::string& itemName,
                               const std::optional<std::string>& customDialogName) {
    // The dialog manager may be null and Show then does nothing; the constructor asserts only the
    // other two arguments.
    if (!m_DialogManager || !m_UnlockInfo) {
        return;
    }
    if (auto description = m_UnlockInfo->GetUnlockDescription(itemName)) {
        m_DialogManager->Info(customDialogName.value_or(m_UnlockDialogName), *description);
    }
}

void GuardButtonBehaviour::Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
                                di::Optional<PopUpHintManager> hintsManager) {
    m_Guard = std::move(guard);
    m_UnlockInfo = std::move(unlockInfo);
    m_HintsManager = std::move(hintsManager);
}

void GuardButtonBehaviour::Activate() {
    // Reads the guard at the tap itself, not from the last update, so a guard that has just opened
    // counts at once. No guard means locked.
    if (m_Guard && m_Guard->IsAvailable(m_Tag)) {
        m_OnAvailable.Invoke();
        return;
    }
    if (!m_UnlockInfo || !m_HintsManager) {
        return;
    }
    if (auto description = m_UnlockInfo->GetUnlockDescription(m_Tag)) {
        m_HintsManager->Show(*description, &GetRectTransform(), m_HintLocation, true);
    }
}

void GuardButtonWithPlusBehaviour::UpdateView(bool) {
    const bool available = IsTagAvailable();
    if (m_Button) {
        m_Button->SetInteractable(available);
    }
    if (m_PlusIcon) {
        m_PlusIcon->SetActive(available);
    }
}

void GuardSectionButtonBehaviour::Init(di::Optional<GameCore::Guard> guard,
                                       di::Optional<GuardUnlockInfo> unlockInfo,
                                       di::Optional<PopUpHintManager> hintsManager) {
    m_Guard = std::move(guard);
    m_UnlockInfo = std::move(unlockInfo);
    m_HintsManager = std::move(hintsManager);
}

void GuardSectionButtonBehaviour::UpdateView(bool) {
    const bool available = IsSectionAvailable();
    if (m_Button) {
        m_Button->SetInteractable(available);
    }
    if (m_Icon) {
        const std::string& sprite = available ? m_UnlockedSprite : m_LockedSprite;
        m_Icon->SetSprite(sprite);
        m_Icon->GetGameObject().SetActive(!sprite.empty());
    }
}

void GuardSectionButtonBehaviour::OnPointerClick(const engine::widgets::PointerEventData&) {
    // Relies on UpdateView having set the flag beforehand.
    if (!m_Button || m_Button->GetInteractable() || !m_UnlockInfo || !m_HintsManager) {
        return;
    }
    auto description = m_UnlockInfo->GetUnlockDescription(m_Tag);
    if (!description) {
        return;
    }
    // Three cases: centred on this button, beside the chosen source, or unpinned over the hint
    // area when a custom setting names no source.
    if (!m_Hint.Custom) {
        m_HintsManager->Show(*description, &GetRectTransform(), PopUpHintLocation::Center, true);
    } else if (m_Hint.Source) {
        m_HintsManager->Show(*description, m_Hint.Source, m_Hint.Location, true);
    } else {
        m_HintsManager->Show(*description);
    }
}

void GuardStateBehaviour::UpdateView(bool) {
    const bool available = IsTagAvailable();
    if (m_AvailableState) {
        m_AvailableState->SetActive(available);
    }
    if (m_LockedState) {
        m_LockedState->SetActive(!available);
    }
}

void GuardVisibilityBehaviour::UpdateView(bool) {
    if (m_Target) {
        // With the flag false the target shows while open (true != false); with it true, while
        // locked (false != true).
        m_Target->SetActive(IsTagAvailable() != m_VisibleWhenNotAvailable);
    }
}

}  // namespace GameView
