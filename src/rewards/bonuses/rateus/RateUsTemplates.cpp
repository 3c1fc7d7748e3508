/*
 * Builds the rating dialog's object tree in code and wires it together. BuildRateUs creates the
 * root with its presenter and controller, then the four panels, storing each panel, button and
 * star in the fields that the controller, the star row and the invitation read at run time.
 * Register only hands the builder to the template registry under its path.
 */
#include "rewards/bonuses/rateus/RateUsTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/widgets/Button.h"
#include "rewards/bonuses/rateus/RateUsAnimationBehaviour.h"
#include "rewards/bonuses/rateus/RateUsController.h"
#include "shell/dialogs/DialogPresenterBehaviour.h"
#include "shell/dialogs/layer/PanelParts.h"
#include "util/ui/kit/ScreenKit.h"

namespace DialogPanel::RateUs {

namespace {

using engine::GameObject;
namespace Parts = GameView::PanelParts;

// Also used to centre the star row, so a new width moves the stars with it.
constexpr engine::Vector2 PanelSize{340.0f, 320.0f};
constexpr float StarSize = 48.0f;

// Makes a stretched panel with a translated message. The second panel does not use it, since it
// shows the star row in place of a message.
GameObject* Panel(GameObject& root, const char* name, std::string_view messageKey) {
    GameObject* panel = root.CreateChild(name);
    ScreenKit::Stretch(*panel);
    ScreenKit::Translate(*Parts::AddMessage(*panel, 170.0f, 60.0f), messageKey);
    return panel;
}

// The from and to values are fractions of the bottom row: 0.0 to 0.5 and 0.5 to 1.0 put two
// buttons side by side.
engine::widgets::Button* Button(GameObject& panel, const char* name, float from, float to, const char* sprite,
                                std::string_view key) {
    engine::widgets::Button* button = Parts::AddBottomButton(panel, name, from, to, sprite);
    ScreenKit::Translate(*Parts::AddCaption(button->GetGameObject(), 20), key);
    return button;
}

void BuildRateUs(GameObject& root) {
    GameView::DialogPresenterBehaviour* presenter = Parts::BuildRoot(root, PanelSize);
    ScreenKit::Translate(*Parts::AddTitle(root), "RateUs/Title");
    auto* controller = root.AddComponent<RateUsController>();
    // The controller closes the dialog through this pointer; without it Exit would only hide the
    // panels.
    controller->Presenter = presenter;

    GameObject* first = Panel(root, "RateUs1", "RateUs/Enjoy");
    controller->TransitionToRateUs2Dialog.push_back(
        Button(*first, "Yes", 0.0f, 0.5f, "button", "RateUs/Yes"));
    controller->ExitRateUs.push_back(Button(*first, "Later", 0.5f, 1.0f, "button_secondary", "RateUs/Later"));
    controller->RateUs1 = first;

    GameObject* second = root.CreateChild("RateUs2");
    ScreenKit::Stretch(*second);
    GameObject* row = second->CreateChild("Stars");
    // Five stars of 48 take 240 of the 340 width, so the row starts at 50. The extra 30 in height
    // leaves room for the label line, which runs from 52 to 76.
    ScreenKit::PlaceTopLeft(*row, (PanelSize.X - RateUsTemplates::StarsCount * StarSize) / 2.0f, 90.0f,
                            RateUsTemplates::StarsCount * StarSize, StarSize + 30.0f);
    auto* stars = row->AddComponent<RateUsStars>();
    // The highlight colour is left at its default.
    stars->Info = {"rate_star", "rate_star_empty"};
    for (int i = 0; i < RateUsTemplates::StarsCount; ++i) {
        GameObject* cell = row->CreateChild("Star" + std::to_string(i + 1));
        ScreenKit::PlaceTopLeft(*cell, static_cast<float>(i) * StarSize, 0.0f, StarSize, StarSize);
        auto* star = cell->AddComponent<Star>();
        star->Image = ScreenKit::Icon(*cell, "rate_star_empty");
        // The label belongs to the row, not to the star's cell, and spans the full row width. All
        // five labels share one place, so no more than one should be active at a time.
        star->StarText =
            ScreenKit::AddLabel(*row, "Text" + std::to_string(i + 1),
                                {0.0f, StarSize + 4.0f, RateUsTemplates::StarsCount * StarSize, 24.0f},
                                Parts::PanelText.WithSize(16));
        ScreenKit::Translate(*star->StarText, "RateUs/Star" + std::to_string(i + 1));
        // Hidden until the pointer enters its star.
        star->StarText->GetGameObject().SetActive(false);
        // The order of this list gives the stars their indices in RateUsStars::Start, and with
        // them the rate, so the stars must be added from left to right.
        stars->Stars.push_back(star);
    }
    // The invitation over the stars, gone at the first touch of one.
    GameObject* invitation = row->CreateChild("Animation");
    ScreenKit::Stretch(*invitation);
    auto* animation = invitation->AddComponent<RateUsAnimationBehaviour>();
    for (int i = 0; i < RateUsTemplates::StarsCount; ++i) {
        // Separate copies placed exactly over the real stars, so the animation can scale and fade
        // them without touching the row's own images.
        engine::widgets::Image* star =
            ScreenKit::AddIcon(*invitation, "Star" + std::to_string(i + 1),
                               {static_cast<float>(i) * StarSize, 0.0f, StarSize, StarSize}, "rate_star");
        // The copies cover the real stars, so they must let the pointer through; otherwise no star
        // would hear of a touch and the invitation would stay.
        star->SetRaycastTarget(false);
        animation->Stars.push_back(star);
    }
    // Uses the same place as the star labels. The two do not clash, because OnStarEnter hides the
    // invitation before it shows a label.
    engine::widgets::Text* hint = ScreenKit::AddLabel(
        *invitation, "Text", {0.0f, StarSize + 4.0f, RateUsTemplates::StarsCount * StarSize, 24.0f},
        Parts::PanelText.WithSize(16));
    ScreenKit::Translate(*hint, "RateUs/TapStar");
    hint->SetRaycastTarget(false);
    animation->Text = hint;
    // One second over five stars gives each a pop of 0.2 s. The two seconds below make four text
    // fades of 0.5 s, so a round lasts 3 s.
    animation->StarsAnimationDuration = 1.0f;
    animation->PointerAnimationDuration = 2.0f;
    stars->Animation = invitation;

    // A plain picture with a caption and no click handler, in the same span as the real rate
    // button. RateUsStars shows one or the other, so the button seems to light up in place.
    GameObject* gray = second->CreateChild("RateGray");
    Parts::PlaceInBottomRow(*gray, 0.0f, 0.6f);
    ScreenKit::Icon(*gray, "button_disabled");
    ScreenKit::Translate(*Parts::AddCaption(*gray, 20), "RateUs/Rate");
    engine::widgets::Button* rate = Button(*second, "Rate", 0.0f, 0.6f, "button", "RateUs/Rate");
    stars->GrayButton = gray;
    stars->GreenButton = &rate->GetGameObject();
    controller->RateUsButton = rate;
    // ExitRateUs collects the leaving buttons of all four panels, which share one handler.
    controller->ExitRateUs.push_back(Button(*second, "Exit", 0.6f, 1.0f, "button_secondary", "RateUs/Close"));
    controller->Stars = stars;
    controller->RateUs2 = second;

    GameObject* third = Panel(root, "RateUs3", "RateUs/ThankYou");
    controller->ExitRateUs.push_back(Button(*third, "Exit", 0.0f, 1.0f, "button", "RateUs/Close"));
    controller->RateUs3 = third;

    GameObject* fourth = Panel(root, "RateUs4", "RateUs/Sorry");
    // Kept out of ExitRateUs because it has its own handler in the controller.
    controller->CommentButton = Button(*fourth, "Comment", 0.0f, 0.6f, "button", "RateUs/Comment");
    controller->ExitRateUs.push_back(Button(*fourth, "Exit", 0.6f, 1.0f, "button_secondary", "RateUs/Close"));
    controller->RateUs4 = fourth;
}

}  // namespace

void RateUsTemplates::Register(engine::Templates& templates) {
    // Passes the function itself; nothing is built until the template is instantiated.
    templates.Register(std::string(Path), &BuildRateUs);
}

}  // namespace DialogPanel::RateUs
