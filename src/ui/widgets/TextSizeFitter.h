/*
 * Keeps one rectangle the size of another plus padding, through a routine started on enabling and
 * stopped on disabling.
 */
#pragma once

#include "engine/Behaviour.h"
#include "engine/Component.h"
#include "engine/RectTransform.h"
#include "engine/Vector2.h"

// A background that follows a text's rectangle, with padding.
class TextSizeFitter final : public engine::Behaviour {
public:
    // Both rectangles are needed before enabling; otherwise no routine starts.
    engine::RectTransform* m_TextHolderRectTransform = nullptr;
    engine::RectTransform* m_TargetRectTransform = nullptr;
    engine::Vector2 m_ExtraPadding;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Follow();
    bool Differs() const;
};
