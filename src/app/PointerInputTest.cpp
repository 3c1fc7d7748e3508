/*
 * Feeds hand-made SDL events to PointerInput and checks the pointer events that come out. Small
 * builders fill in just the fields that the translation reads, a table of windows covers the
 * mapping to the canvas, and the remaining tests follow sequences of presses, wheel turns and
 * touches. PointerInput remembers earlier events, so each test makes its own, and the order of
 * calls within a test is part of what it checks.
 */
#include "app/PointerInput.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using engine::PointerEvent;
using engine::Vector2;

// The canvas has the same size as several of the windows below, which makes the scale 1 there and
// leaves only the flip of Y.
constexpr Vector2 Canvas{390.0f, 844.0f};

// The defaults describe a left click of an ordinary mouse; passing SDL_TOUCH_MOUSEID as which
// makes it an event that SDL derived from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse builders, x and y are fractions of the window from 0 to 1, as SDL reports
// touches.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The whole-number y loses the fraction, so 0.5 notches become 0 there. A test with half a notch
// therefore passes only if the translation reads preciseY.
SDL_Event Wheel(int x, int y, float notches, Uint32 direction = SDL_MOUSEWHEEL_NORMAL, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = which;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = direction;
    return e;
}

struct MappingCase {
    const char* Name;
    Vector2 Window;
    Vector2 Point;   // window coordinates, origin top-left
    Vector2 Expect;  // canvas space, origin bottom-left
};

class WindowToCanvasTest : public ::testing::TestWithParam<MappingCase> {};

// One input takes both events, which works because the mouse's press and the fingers' slots are
// kept apart.
TEST_P(WindowToCanvasTest, MouseAndFingerLandOnTheSameCanvasPoint) {
    const MappingCase& c = GetParam();
    PointerInput input;
    // The mouse takes whole pixels, so the table's points must be whole numbers, or the mouse and
    // the finger would be sent to different places.
    auto mouse = input.Translate(
        MouseButton(SDL_MOUSEBUTTONDOWN, static_cast<int>(c.Point.X), static_cast<int>(c.Point.Y)), c.Window,
        Canvas);
    ASSERT_TRUE(mouse);
    EXPECT_NEAR(mouse->X, c.Expect.X, 0.01f);
    EXPECT_NEAR(mouse->Y, c.Expect.Y, 0.01f);

    // Divided by the window size here and multiplied by it again in the translation, which may
    // round a little; hence the tolerance of 0.01.
    auto finger = input.Translate(Finger(SDL_FINGERDOWN, 7, c.Point.X / c.Window.X, c.Point.Y / c.Window.Y),
                                  c.Window, Canvas);
    ASSERT_TRUE(finger);
    EXPECT_NEAR(finger->X, c.Expect.X, 0.01f);
    EXPECT_NEAR(finger->Y, c.Expect.Y, 0.01f);
}

// In "Half" the scale is 195 / 390 = 0.5, so (50, 100) becomes 100 across and 200 down, and the
// flip gives 844 - 200 = 644. In "WideInLeftBar" the point is left of the canvas: 105 - 305 =
// -200. "WideHalf" has 800 - 195 = 605 to share between its bars and expects the left one to be a
// whole 302: (352 - 302) / 0.5 = 100. The last argument names each case, and gtest needs those
// names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Windows, WindowToCanvasTest,
                         ::testing::Values(MappingCase{"ExactTopLeft", {390, 844}, {0, 0}, {0, 844}},
                                           MappingCase{"ExactBottomRight", {390, 844}, {390, 844}, {390, 0}},
                                           MappingCase{"ExactInside", {390, 844}, {100, 200}, {100, 644}},
                                           MappingCase{"Double", {780, 1688}, {200, 400}, {100, 644}},
                                           MappingCase{"Half", {195, 422}, {50, 100}, {100, 644}},
                                           // wide: bars of 305 on the left and right
                                           MappingCase{"WideCanvasLeftEdge", {1000, 844}, {305, 0}, {0, 844}},
                                           MappingCase{"WideCentre", {1000, 844}, {500, 422}, {195, 422}},
                                           MappingCase{
                                               "WideCanvasRightEdge", {1000, 844}, {695, 844}, {390, 0}},
                                           MappingCase{"WideInLeftBar", {1000, 844}, {105, 422}, {-200, 422}},
                                           // tall: bars of 78 above and below
                                           MappingCase{"TallCanvasTop", {390, 1000}, {195, 78}, {195, 844}},
                                           MappingCase{"TallCentre", {390, 1000}, {195, 500}, {195, 422}},
                                           MappingCase{"TallCanvasBottom", {390, 1000}, {0, 922}, {0, 0}},
                                           // wide and scaled: scale 0.5, bars of 302
                                           MappingCase{"WideHalf", {800, 422}, {352, 211}, {100, 422}}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PointerInputTest, MouseClickAndDragWithTheLeftButton) {
    PointerInput input;
    Vector2 window{390, 844};
    // Sent before the press on purpose: the same kind of event gives a Move once the button is
    // down.
    EXPECT_FALSE(input.Translate(MouseMotion(10, 10), window, Canvas)) << "no hover";
    auto down = input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20), window, Canvas);
    auto move = input.Translate(MouseMotion(30, 40), window, Canvas);
    auto up = input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 50, 60), window, Canvas);
    ASSERT_TRUE(down && move && up);
    EXPECT_EQ(down->Type, PointerEvent::Kind::Down);
    EXPECT_EQ(move->Type, PointerEvent::Kind::Move);
    EXPECT_EQ(up->Type, PointerEvent::Kind::Up);
    EXPECT_EQ(down->PointerId, PointerInput::MousePointerId);
    EXPECT_FLOAT_EQ(move->X, 30);
    // Y is flipped: 844 - 40 = 804.
    EXPECT_FLOAT_EQ(move->Y, 804);
    EXPECT_FALSE(input.Translate(MouseMotion(70, 80), window, Canvas)) << "released";
}

// The wheel scrolls where the mouse stands, pressed or not, away from the player above zero.
TEST(PointerInputTest, TheWheelScrollsUnderTheMouse) {
    // No button is pressed in this test, so the scroll events show that the wheel doesn't need
    // one.
    PointerInput input;
    Vector2 window{390, 844};
    auto away = input.Translate(Wheel(30, 40, 1.0f), window, Canvas);
    ASSERT_TRUE(away);
    EXPECT_EQ(away->Type, PointerEvent::Kind::Scroll);
    EXPECT_EQ(away->PointerId, PointerInput::MousePointerId);
    EXPECT_FLOAT_EQ(away->X, 30);
    EXPECT_FLOAT_EQ(away->Y, 804);
    EXPECT_FLOAT_EQ(away->ScrollY, 1.0f);
    // A flipped wheel has its sign turned round, so 0.5 comes out as -0.5.
    auto natural = input.Translate(Wheel(30, 40, 0.5f, SDL_MOUSEWHEEL_FLIPPED), window, Canvas);
    ASSERT_TRUE(natural);
    EXPECT_FLOAT_EQ(natural->ScrollY, -0.5f);
    EXPECT_FALSE(input.Translate(Wheel(30, 40, 0.0f), window, Canvas)) << "sideways only";
    EXPECT_FALSE(
        input.Translate(Wheel(30, 40, 1.0f, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), window, Canvas));
    // Scrolling must leave the press alone, or the next plain motion would count as a drag.
    EXPECT_FALSE(input.IsMousePressed());
}

TEST(PointerInputTest, IgnoresOtherButtonsStrayReleasesAndMouseMadeFromTouches) {
    PointerInput input;
    Vector2 window{390, 844};
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_RIGHT), window, Canvas));
    // Must come before the real press further down, while there is nothing to release.
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 1, 1), window, Canvas)) << "up without down";
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                                 window, Canvas));
    EXPECT_FALSE(input.IsMousePressed());
    // From here a left press is held, so the right button's release that follows has something it
    // could wrongly end.
    ASSERT_TRUE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), window, Canvas));
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 1, 1, SDL_BUTTON_RIGHT), window, Canvas));
    EXPECT_TRUE(input.IsMousePressed());
}

// The numbers SDL gives to fingers are large and arbitrary here, to show that the pointer ids come
// from the slots and not from them.
TEST(PointerInputTest, FingersGetSmallFreeIds) {
    PointerInput input;
    Vector2 window{390, 844};
    auto a = input.Translate(Finger(SDL_FINGERDOWN, 1001, 0.1f, 0.1f), window, Canvas);
    auto b = input.Translate(Finger(SDL_FINGERDOWN, 2002, 0.5f, 0.5f), window, Canvas);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->PointerId, 1);
    EXPECT_EQ(b->PointerId, 2);
    // The second finger keeps its id while it moves, and lifting the first one afterwards frees
    // only id 1.
    auto bMove = input.Translate(Finger(SDL_FINGERMOTION, 2002, 0.6f, 0.5f), window, Canvas);
    ASSERT_TRUE(bMove);
    EXPECT_EQ(bMove->PointerId, 2);
    EXPECT_EQ(bMove->Type, PointerEvent::Kind::Move);
    auto aUp = input.Translate(Finger(SDL_FINGERUP, 1001, 0.1f, 0.1f), window, Canvas);
    ASSERT_TRUE(aUp);
    EXPECT_EQ(aUp->Type, PointerEvent::Kind::Up);
    EXPECT_EQ(aUp->PointerId, 1);
    // A new finger takes slot 0, left by 1001, so the ids in use are 1 for 3003 and 2 for 2002.
    auto c = input.Translate(Finger(SDL_FINGERDOWN, 3003, 0.2f, 0.2f), window, Canvas);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->PointerId, 1) << "the freed id is reused";
    // Finger 1001 is looked up by its own number, not by its old slot, so its late motion isn't
    // taken for that of 3003, which now holds pointer 1.
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERMOTION, 1001, 0.1f, 0.1f), window, Canvas))
        << "lifted finger";
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 4004, 0.1f, 0.1f), window, Canvas)) << "unknown finger";
}

// A window can have no size, for instance while minimised. No canvas fits in it, so both a click
// and a touch give an empty result instead of a position computed from a zero scale.
TEST(PointerInputTest, WindowWithoutAreaGivesNoEvents) {
    PointerInput input;
    EXPECT_FALSE(input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1), {0, 0}, Canvas));
    EXPECT_FALSE(input.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), {0, 0}, Canvas));
}

}  // namespace
}  // namespace app
