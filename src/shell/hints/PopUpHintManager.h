#pragma once

#include <memory>
#include <string>

#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/Rect.h"
#include "shell/hints/PopUpHintAnimationBehaviour.h"
#include "shell/hints/PopUpHintPlacement.h"
#include "util/localization/Localization.h"

namespace engine {
class RectTransform;
namespace widgets {
class Text;
}  // namespace widgets
}  // namespace engine

namespace GameView {

// The one text bubble of a scene: placed beside a control, kept there while it moves, hidden when a
// dialog opens.
class PopUpHintManager final : public IPopUpHintManager {
public:
    static constexpr float Offset = PopUpHintPlacement::Offset;

    using Interfaces = di::Types<IPopUpHintManager>;
    using Inject = di::Deps<LocalizationUtils::Localization>;
    explicit PopUpHintManager(std::shared_ptr<LocalizationUtils::Localization> localization);

    // Null clears it.
    void SetHint(engine::RectTransform* hint);
    engine::RectTransform* GetHint() const { return m_Hint; }

    void Show(const std::string& text, engine::RectTransform* source, PopUpHintLocation location,
              bool pinToSource) override;
    // In the middle of the whole area.
    void Show(const std::string& text);
    void Hide();
    bool IsVisible() const;

private:
    std::string Translate(const std::string& text) const;
    void Place(engine::RectTransform& source, PopUpHintLocation location);
    void PlaceRect(const engine::Rect& rect, PopUpHintLocation location);
    void StopFollowing();
    engine::Routine Follow(engine::RectTransform* source, std::weak_ptr<void> sourceLifetime,
                           PopUpHintLocation location);

    std::shared_ptr<LocalizationUtils::Localization> m_Localization;
    engine::RectTransform* m_Hint = nullptr;
    engine::RectTransform* m_Space = nullptr;
    engine::widgets::Text* m_Label = nullptr;
    // The label's background when it has one of its own inside the hint: it hugs the text.
    engine::RectTransform* m_Panel = nullptr;
    PopUpHintAnimationBehaviour* m_Animation = nullptr;
    std::weak_ptr<void> m_HintLifetime;
    engine::RoutineHandle m_UpdatePositionCoroutine;
};

}  // namespace GameView
