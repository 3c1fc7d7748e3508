/*
 * Throttles a changing value into label text. The owner keeps passing the latest value to Update;
 * once more than a step has built up, the value is formatted and, if the text differs, written and
 * followed by a scale tween. Set skips the timer, and both paths share the stored value and the
 * one tween handle.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/TweenManager.h"
#include "engine/widgets/Text.h"

namespace GameTopBar {

// Rewrites a label at most once per step with the latest value, and pops the label each time
// its text changes while counting. Values count as new only when their text differs.
template <class T>
class LabelAnimation {
public:
    static constexpr float Scale = 1.2f;
    using Formatter = std::function<std::string(const T&)>;

    // The first text is written during construction, so the formatter must already be usable here.
    // A null label is accepted and leaves nothing to write or scale.
    LabelAnimation(Formatter formatter, engine::widgets::Text* label, float stepDuration, T value)
        : m_formatter(std::move(formatter)),
          m_label(label),
          m_target(label ? &label->GetRectTransform() : nullptr),
          m_currentValue(std::move(value)),
          m_stepDuration(stepDuration) {
        if (m_label) {
            m_label->SetText(m_formatter(m_currentValue));
        }
    }
    LabelAnimation(const LabelAnimation&) = delete;
    LabelAnimation& operator=(const LabelAnimation&) = delete;
    ~LabelAnimation() { m_tween.Kill(); }

    // Shows the value at once, without a pop.
    void Set(const T& value) {
        Reset();
        if (IsNew(value)) {
            m_currentValue = value;
            WriteText();
        }
    }

    void Update(const T& value, float deltaTime) {
        m_currentTime += deltaTime;
        if (m_currentTime <= m_stepDuration) {
            return;
        }
        // Subtracting the step instead of zeroing the timer keeps the remainder: with a 0.15 step
        // and 0.1 frames, the second call reaches 0.2, fires and carries 0.05 over.
        m_currentTime -= m_stepDuration;
        if (IsNew(value)) {
            m_currentValue = value;
            WriteText();
            Pop();
        }
    }

    void Reset() {
        if (m_tween.IsActive()) {
            m_tween.Kill();
        }
        // A pop stopped halfway does not get to its closing callback, so the scale is restored
        // here.
        if (m_target) {
            m_target->SetLocalScale({1.0f, 1.0f});
        }
    }

    const T& GetCurrentValue() const { return m_currentValue; }
    bool IsPopping() const { return m_tween.IsActive(); }

private:
    bool IsNew(const T& value) const { return m_formatter(value) != m_formatter(m_currentValue); }

    void WriteText() {
        if (m_label) {
            m_label->SetText(m_formatter(m_currentValue));
        }
    }

    void Pop() {
        if (!m_target) {
            return;
        }
        // The previous pop has to end first, or two sequences would scale the same label.
        Reset();
        engine::RectTransform* target = m_target;
        auto& manager = engine::tween::TweenManager::For(m_label->GetEngine());
        m_tween = manager.CreateSequence()
                      .Append(engine::tween::ScaleTo(*target, Scale, m_stepDuration))
                      .AppendCallback([target] {
                          // Captures the rect alone, so the callback does not depend on this
                          // object.
                          target->SetLocalScale({1.0f, 1.0f});
                      })
                      .SetLink(target->GetGameObject());
    }

    Formatter m_formatter;
    engine::widgets::Text* m_label;
    // Null exactly when m_label is null, which lets Pop test only this before using the label.
    engine::RectTransform* m_target;
    T m_currentValue;
    float m_stepDuration;
    float m_currentTime = 0.0f;
    engine::tween::Sequence m_tween;
};

}  // namespace GameTopBar
