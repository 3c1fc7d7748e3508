#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/gameover/GameOverInfo.h"
#include "core/gameover/GameOverReasonFormatter.h"
#include "core/gameover/IQuestsProgressInfo.h"
#include "di/Deps.h"
#include "di/Optional.h"
#include "engine/Component.h"
#include "engine/SceneManager.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "frame/game/ISceneBuilder.h"
#include "frame/objects/Injectable.h"
#include "util/text/IFormatContext.h"

namespace GameView {

// A bar of the finished life: the value over its maximum, highlighted when the value ran out.
class GameOverProgressBarBehaviour final : public engine::Behaviour {
public:
    struct ProgressBar {
        engine::widgets::Image* m_Slider = nullptr;
        std::string m_NormalSprite;
        std::string m_HighlightedSprite;
        engine::GameObject* m_HighlightedIndicator = nullptr;
    };
    struct ProgressLabel {
        engine::widgets::Text* m_Text = nullptr;
        engine::Rgba m_NormalColor{0xFF, 0xFF, 0xFF, 0xFF};
        engine::Rgba m_HighlightedColor{0xFF, 0x00, 0x00, 0xFF};
    };

    ProgressBar m_ProgressBar;
    ProgressLabel m_ProgressLabel;
    // Shows what is missing instead of what is left.
    bool m_IsInverted = false;

    void Set(std::uint32_t value, std::uint32_t max);
};

// The game-over scene's main component: the bars, the reason and the hard-mode panel, read once.
class GameOverBehaviour final : public engine::Behaviour, public ProjectUtils::Injectable<GameOverBehaviour> {
public:
    using Inject =
        di::Deps<di::Optional<GameCore::GameOverInfo>, di::Optional<GameCore::GameOverReasonFormatter>,
                 di::Optional<TextUtils::IFormatContext>>;
    void Init(di::Optional<GameCore::GameOverInfo> info,
              di::Optional<GameCore::GameOverReasonFormatter> formatter,
              di::Optional<TextUtils::IFormatContext> formatContext);

    // Each may be absent.
    engine::widgets::Text* m_ProgressLabel = nullptr;
    GameOverProgressBarBehaviour* m_HealthBar = nullptr;
    GameOverProgressBarBehaviour* m_HappinessBar = nullptr;
    GameOverProgressBarBehaviour* m_AgeBar = nullptr;
    engine::GameObject* m_HardModePanel = nullptr;
    engine::widgets::Text* m_ReasonLabel = nullptr;

private:
    std::string FormatProgress(double progress) const;

    std::shared_ptr<GameCore::GameOverReasonFormatter> m_ReasonFormatter;
    std::shared_ptr<TextUtils::IFormatContext> m_FormatContext;
};

// The rocket's progress as a whole percentage; nothing without the meta game.
class LoadRocketProgress final : public engine::Behaviour,
                                 public ProjectUtils::Injectable<LoadRocketProgress> {
public:
    using Inject = di::Deps<di::Optional<MetaGame::IQuestsProgressInfo>>;
    void Init(di::Optional<MetaGame::IQuestsProgressInfo> metaInfo) { m_MetaInfo = std::move(metaInfo); }

    engine::widgets::Text* m_rocketProgress = nullptr;

protected:
    void Start() override;

private:
    std::shared_ptr<MetaGame::IQuestsProgressInfo> m_MetaInfo;
};

// The screens of the game-over scene.
class GameOverSceneBuilder final : public ProjectUtils::ISceneBuilder {
public:
    static constexpr std::string_view SceneName_ = "GameOverScene";

    std::string_view SceneName() const override { return SceneName_; }
    void Build(engine::Scene& scene) override;
};

}  // namespace GameView
