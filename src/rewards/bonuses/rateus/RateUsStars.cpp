/*
 * Turns the index reported by a star into the look of the whole row. Entering and leaving change
 * only unselected stars, while a click rewrites the selection from which GetRate reads the score.
 * The callbacks are attached while the row is enabled and cleared when it is disabled.
 */
#include "rewards/bonuses/rateus/RateUsStars.h"

namespace DialogPanel::RateUs {

void RateUsStars::Start() {
    if (GreenButton) {
        GreenButton->SetActive(false);
    }
    if (GrayButton) {
        GrayButton->SetActive(true);
    }
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Without this every star would report its default index 0.
        Stars[i]->SetIndex(static_cast<int>(i));
    }
    // Assignment replaces the callbacks, so running this again still leaves one call per event.
    OnEnable();
}

void RateUsStars::OnEnable() {
    for (Star* star : Stars) {
        star->OnStarClick = [this](int i) { OnStarClick(i); };
        star->OnStarEnter = [this](int i) { OnStarEnter(i); };
        star->OnStarExit = [this](int i) { OnStarExit(i); };
    }
}

void RateUsStars::OnDisable() {
    for (Star* star : Stars) {
        star->OnStarClick = nullptr;
        star->OnStarEnter = nullptr;
        star->OnStarExit = nullptr;
    }
}

void RateUsStars::OnStarClick(int index) {
    if (Animation) {
        Animation->SetActive(false);
    }
    // The buttons swap only on the first click; later clicks just change the selection.
    if (!m_Clicked) {
        m_Clicked = true;
        if (GreenButton) {
            GreenButton->SetActive(true);
        }
        if (GrayButton) {
            GrayButton->SetActive(false);
        }
    }
    for (std::size_t i = 0; i < Stars.size(); ++i) {
        // Index 2 selects stars 0 to 2, a rate of 3; a later click on index 0 clears the other
        // two.
        const bool selected = static_cast<int>(i) <= index;
        Stars[i]->IsSelected = selected;
        Stars[i]->SetSprite(selected ? Info.StarSprite : Info.EmptyStarSprite);
        // Removes the highlight tint left by OnStarEnter.
        Stars[i]->SetColor(White);
    }
}

void RateUsStars::OnStarEnter(int index) {
    if (Animation) {
        Animation->SetActive(false);
    }
    if (index >= 0 && static_cast<std::size_t>(index) < Stars.size()) {
        Stars[static_cast<std::size_t>(index)]->SetTextActive(true);
    }
    for (std::size_t i = 0; i < Stars.size() && static_cast<int>(i) <= index; ++i) {
        if (!Stars[i]->IsSelected) {
            Stars[i]->SetSprite(Info.StarSprite);
            Stars[i]->SetColor(Info.HighlightedStarColor);
        }
    }
}

void RateUsStars::OnStarExit(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < Stars.size()) {
        Stars[static_cast<std::size_t>(index)]->SetTextActive(false);
    }
    for (std::size_t i = 0; i < Stars.size() && static_cast<int>(i) <= index; ++i) {
        // With stars 0 and 1 selected, leaving index 3 empties stars 2 and 3 and keeps the first
        // two lit.
        if (!Stars[i]->IsSelected) {
            Stars[i]->SetSprite(Info.EmptyStarSprite);
            Stars[i]->SetColor(White);
        }
    }
}

}  // namespace DialogPanel::RateUs
