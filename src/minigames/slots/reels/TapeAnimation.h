#pragma once

#include <vector>

#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "minigames/slots/reels/SlotsSymbolIconBehaviour.h"
#include "minigames/slots/reels/TapeAnimationTypes.h"

namespace SlotsView {

// One reel: a strip of icons that scrolls through a spin's phases and comes to rest on the drawn
// symbol. The strip moves by less than one icon; each whole icon passed, the icon that left at
// one end comes back at the other.
class TapeAnimation {
public:
    // What a spin toward a symbol will do: the whole icons to pass and the faster sequence that
    // covers them and the way back.
    struct SpinPlan {
        int Steps = 0;
        int Distance = 0;
        float Target = 0.0f;
        TapeAnimationSequence Sequence;
    };

    // The icons as the strip's children top to bottom, at least two.
    TapeAnimation(engine::RectTransform& tape, std::vector<SlotsSymbolIconBehaviour*> symbols);
    ~TapeAnimation();
    TapeAnimation(const TapeAnimation&) = delete;
    TapeAnimation& operator=(const TapeAnimation&) = delete;

    // At once, without motion.
    void SetSymbol(int symbolIndex);
    void Animate(int symbolIndex, const TapeAnimationConfig& config);
    // Cuts a running spin short; nothing while idle.
    void ForceStop(int symbolIndex, float duration);
    // Leaves the strip where it is.
    void StopAnimation();
    bool IsAnimating() const;

    void SetBlurSpeedRange(SpeedRange range) { m_SpeedBlurRange = range; }
    TapeAnimationDirection MoveDirection() const { return m_MoveDirection; }
    void SetMoveDirection(TapeAnimationDirection direction) { m_MoveDirection = direction; }

    SpinPlan PlanSpin(int symbolIndex, const TapeAnimationConfig& config) const;
    // The smallest whole distance from distance on that ends steps icons on, n icons on the strip.
    static int EvaluateSpinDistance(float distance, int steps, int count);
    // The first icon that puts symbolIndex in the window.
    int EvaluateFirstSymbolIndex(int symbolIndex) const;
    int EvaluateStepsCountToward(int firstSymbolIndex) const;
    int GetFirstSymbolIndex() const { return m_FirstSymbolIndex; }
    // The icon in the window.
    int GetPointedSymbolIndex() const;
    float GetTapeOffset() const { return m_TapeOffset; }
    float GetZeroTapeOffset() const;

private:
    int Count() const { return static_cast<int>(m_Symbols.size()); }
    void ShiftSymbolsForward();
    void LayOut();
    void ResetTapeOffset();
    void SetTapeOffset(float offset);
    void SetBlur(float alpha);

    engine::RectTransform& m_Tape;
    std::vector<SlotsSymbolIconBehaviour*> m_Symbols;
    float m_SymbolsHeight = 0.0f;
    int m_FirstSymbolIndex = 0;
    engine::tween::Sequence m_Animation;
    float m_TapeOffset = 0.0f;
    SpeedRange m_SpeedBlurRange{0.0f, 0.0f};
    TapeAnimationDirection m_MoveDirection = TapeAnimationDirection::Down;
};

}  // namespace SlotsView
