#pragma once

#include <memory>
#include <string>

#include "core/speedup/IPopUpHintManager.h"
#include "core/speedup/PopUpHintLocation.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/Templates.h"
#include "engine/Vector2.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/tween/Tween.h"
#include "frame/objects/Injectable.h"
#include "shell/dialogs/DialogPresenter.h"
#include "shell/scene/SceneOverlays.h"
#include "util/localization/Localization.h"
#include "util/localization/LocalizedString.h"

namespace engine {
class RectTransform;
namespace widgets {
class CanvasGroup;
class Text;
}  // namespace widgets
}  // namespace engine

namespace GameView {

// The hint's fade: in, a stay, out; the object is inactive whenever no fade plays.
class PopUpHintAnimationBehaviour final : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool CouldShow() const;
    bool IsAnimating() const { return m_Animation.IsActive(); }

    engine::widgets::CanvasGroup* m_Target = nullptr;
    float m_ShowDuration = 0.2f;
    float m_StayVisibleDuration = 2.5f;
    bool m_DoNotShowUntilFinish = true;

protected:
    void OnDisable() override;

private:
    engine::tween::Sequence m_Animation;
};

// Where a hint sits beside its source and how its text hugs it, in the hints area's own
// coordinates (origin at its lower-left corner).
struct PopUpHintPlacement {
    static constexpr float Offset = 50.0f;

    static engine::Rect Constraints(engine::Vector2 area);
    static engine::Vector2 MinSize(engine::Vector2 area);
    static engine::Rect Extended(engine::Vector2 area, const engine::Rect& source);
    static engine::Rect ForSource(engine::Vector2 area, const engine::Rect& source,
                                  PopUpHintLocation location);
};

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
    PopUpHintAnimationBehaviour* m_Animation = nullptr;
    std::weak_ptr<void> m_HintLifetime;
    engine::RoutineHandle m_UpdatePositionCoroutine;
};

// Shows a fixed hint from a button.
class PopUpHintShowBehaviour final : public engine::Behaviour,
                                     public ProjectUtils::Injectable<PopUpHintShowBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PopUpHintManager>>;
    void Init(di::Optional<PopUpHintManager> manager) { m_Manager = std::move(manager); }

    void Show();

    engine::RectTransform* m_Source = nullptr;
    PopUpHintLocation m_Location = PopUpHintLocation::Center;
    // A localization key.
    std::string m_Text;

private:
    std::shared_ptr<PopUpHintManager> m_Manager;
};

// Hides the hint when a dialog opens.
class HintHideDialogHandler final : public IDialogHandler {
public:
    using Inject = di::Deps<PopUpHintManager>;
    explicit HintHideDialogHandler(std::shared_ptr<PopUpHintManager> hintManager);

    void OnOpen(engine::GameObject* dialog, engine::GameObject* prevDialog) override;
    void OnClose() override {}

private:
    std::shared_ptr<PopUpHintManager> m_HintManager;
};

// The game scene's hints layer ("Prefabs/HintsLayer"): the area, its one hint "PopUpHint" with
// the fade, and the hint's "Label".
struct HintsLayerTemplate {
    static void Register(engine::Templates& templates);
};

// Hands the hint of the game scene's hints layer to the manager while the scene lasts.
class HintsLayerClient final : public ISceneOverlayClient {
public:
    using Inject = di::Deps<PopUpHintManager>;
    explicit HintsLayerClient(std::shared_ptr<PopUpHintManager> hintManager);

    SceneOverlay Overlay() const override { return SceneOverlay::Hints; }
    void Attach(engine::GameObject& layer, const GameSceneObjects& scene) override;
    void Detach() override;

private:
    std::shared_ptr<PopUpHintManager> m_HintManager;
};

// Hands a scene's own hint object to the manager, in scenes other than the game scene.
class PopUpHintManagerInstallBehaviour final
    : public engine::Behaviour,
      public ProjectUtils::Injectable<PopUpHintManagerInstallBehaviour> {
public:
    using Inject = di::Deps<di::Optional<PopUpHintManager>>;
    void Init(di::Optional<PopUpHintManager> manager);

    PopUpHintAnimationBehaviour* m_Hint = nullptr;
};

}  // namespace GameView
