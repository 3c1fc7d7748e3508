/*
 * Joins two inputs of one button: updates, which refresh its look, and pointer clicks, which
 * explain the lock. UpdateView writes the button's interactable flag and OnPointerClick reads it
 * back, so a click is judged by the last update and not by a fresh look at the guard. The tag,
 * sprites and widget pointers are set from outside.
 */
#pragma once

#include <memory>
#include <string>

#include "core/guards/Guard.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/PointerEventData.h"
#include "frame/objects/Injectable.h"
#include "shell/guards/unlock/GuardUnlockInfo.h"
#include "shell/guards/views/GuardViewBase.h"
#include "shell/guards/views/HintSettings.h"

namespace engine {
namespace widgets {
class Image;
class Selectable;
}  // namespace widgets
}  // namespace engine

namespace GameView {

class PopUpHintManager;

// A section button: its icon shows the tag's state, and a tap while locked explains the lock.
class GuardSectionButtonBehaviour final : public GuardViewBase,
                                          public engine::widgets::IPointerClickHandler,
                                          public ProjectUtils::Injectable<GuardSectionButtonBehaviour> {
public:
    using Inject = di::Deps<di::Optional<GameCore::Guard>, di::Optional<GuardUnlockInfo>,
                            di::Optional<PopUpHintManager>>;
    void Init(di::Optional<GameCore::Guard> guard, di::Optional<GuardUnlockInfo> unlockInfo,
              di::Optional<PopUpHintManager> hintsManager);
    void UpdateView(bool animated) override;
    void OnPointerClick(const engine::widgets::PointerEventData& e) override;

    // An empty tag means the section has no lock, so it is open even without a guard.
    bool IsSectionAvailable() const { return m_Tag.empty() || IsTagAvailable(); }

    std::string m_LockedSprite;
    std::string m_UnlockedSprite;
    // May be null, and the update then leaves the icon out.
    engine::widgets::Image* m_Icon = nullptr;
    // A button or a tab.
    engine::widgets::Selectable* m_Button = nullptr;
    HintSettings m_Hint;

private:
    std::shared_ptr<GuardUnlockInfo> m_UnlockInfo;
    std::shared_ptr<PopUpHintManager> m_HintsManager;
};

}  // namespace GameView
