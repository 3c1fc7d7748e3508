/*
 * Passes pointer events on to whoever set the callbacks, adding the star's own index, and offers
 * small setters for its looks. It decides nothing about selection itself: the row sets the index,
 * the callbacks, the sprite and the selected flag.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/resources/Rgba.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/pointer/IPointerClickHandler.h"
#include "engine/widgets/pointer/IPointerEnterHandler.h"
#include "engine/widgets/pointer/IPointerExitHandler.h"

namespace DialogPanel::RateUs {

// One star of the rating: tells its row of a tap and of the pointer coming and going.
class Star final : public engine::Behaviour,
                   public engine::widgets::IPointerClickHandler,
                   public engine::widgets::IPointerEnterHandler,
                   public engine::widgets::IPointerExitHandler {
public:
    // Empty until the row is enabled and again after it is disabled; the pointer handlers below
    // then do nothing.
    std::function<void(int)> OnStarClick;
    std::function<void(int)> OnStarEnter;
    std::function<void(int)> OnStarExit;
    // Written by the row on a click. It keeps the star lit when the pointer leaves, and GetRate
    // counts from it.
    bool IsSelected = false;
    // Either pointer may be null; the setters then do nothing.
    engine::widgets::Text* StarText = nullptr;
    engine::widgets::Image* Image = nullptr;

    int StarIndex() const { return m_StarIndex; }
    void SetIndex(int index) { m_StarIndex = index; }
    void SetSprite(const std::string& sprite) {
        // Skips the assignment when the sprite is already shown, as happens when the pointer
        // sweeps over the row.
        if (Image && Image->GetSprite() != sprite) {
            Image->SetSprite(sprite);
        }
    }
    void SetColor(engine::Rgba colour) {
        if (Image) {
            Image->SetColour(colour);
        }
    }
    void SetTextActive(bool active) {
        if (StarText) {
            StarText->GetGameObject().SetActive(active);
        }
    }

    void OnPointerClick(const engine::widgets::PointerEventData&) override {
        if (OnStarClick) {
            OnStarClick(m_StarIndex);
        }
    }
    void OnPointerEnter(const engine::widgets::PointerEventData&) override {
        if (OnStarEnter) {
            OnStarEnter(m_StarIndex);
        }
    }
    void OnPointerExit(const engine::widgets::PointerEventData&) override {
        if (OnStarExit) {
            OnStarExit(m_StarIndex);
        }
    }

private:
    // Counted from 0, so the fifth star has index 4.
    int m_StarIndex = 0;
};

}  // namespace DialogPanel::RateUs
