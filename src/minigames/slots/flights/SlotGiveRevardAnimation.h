#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/widgets/Image.h"
#include "minigames/slots/flights/SlotRevardForAnimate.h"

namespace SlotsView {

// How a won ticket or star comes to its counter: it pops up over the machine behind a dimmed
// screen, turns and glows, then dives into the counter. Hiding it kills the flight; no end is told
// then.
class SlotGiveRevardAnimation final : public engine::Behaviour {
public:
    static constexpr float DimmedAlpha = 0.7f;
    static constexpr float FadeSeconds = 0.25f;
    static constexpr float PauseSeconds = 0.17f;
    static constexpr float RiseHeight = 100.0f;
    static constexpr float DipHeight = 50.0f;
    static constexpr float SmallScale = 0.2f;

    SlotRevardForAnimate* m_Tiket = nullptr;
    SlotRevardForAnimate* m_Star = nullptr;
    engine::RectTransform* m_TicketTarget = nullptr;
    engine::RectTransform* m_StarTarget = nullptr;
    engine::RectTransform* m_RevardStartPos = nullptr;
    engine::ParticleSystem* m_StartEffect = nullptr;
    engine::ParticleSystem* m_EndEffect = nullptr;
    engine::widgets::Image* m_BackGround = nullptr;

    // Each puts the centre of the rectangle into its point.
    void SetStartPos(const engine::RectTransform& source);
    void SetTicketTarget(const engine::RectTransform& target);
    void SetStarTarget(const engine::RectTransform& target);
    void TicketGiveAnimation();
    void StarGiveAnimation();
    // Told false when the item reaches its counter, true when it is over.
    void SetCompletionHandler(std::function<void(bool)> handler) { m_CompletionHandler = std::move(handler); }
    bool IsPlaying() const { return m_TiketGiveSeq.IsActive() || m_StarGiveSeq.IsActive(); }

protected:
    void OnDisable() override;

private:
    engine::tween::Sequence BuildGiveSeq(SlotRevardForAnimate& item, engine::RectTransform& target,
                                         bool isStar);
    engine::tween::Sequence BuildShowTiketSeq(SlotRevardForAnimate& item);
    engine::tween::Sequence BuildShowStarSeq(SlotRevardForAnimate& item);
    engine::tween::Sequence BuildMoveRevardSeq(SlotRevardForAnimate& item, engine::RectTransform& target);
    engine::tween::Tween FadeBackground(float alpha);
    void OnReachTarget();
    void OnCompleted();

    engine::tween::Sequence m_TiketGiveSeq;
    engine::tween::Sequence m_StarGiveSeq;
    std::function<void(bool)> m_CompletionHandler;
};

}  // namespace SlotsView
