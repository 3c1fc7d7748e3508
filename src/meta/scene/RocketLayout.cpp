/*
 * Builds the rocket's objects from one constant table. Each part gets a silhouette, a picture and
 * a lamp, all hidden at first, for other code to show. Two orders are at work: the records follow
 * the table, while the objects are created in DrawOrder. Lamps are listed by picture name, so one
 * lamp object appears under several names.
 */
#include "meta/scene/RocketLayout.h"

#include <iterator>
#include <string>

#include "engine/widgets/Image.h"
#include "meta/scene/SpriteLoader.h"
#include "util/ui/kit/ScreenKit.h"

namespace Meta::UI {

namespace {

using ScreenKit::Rect;

// Place and size are in the rocket's points, measured from its top-left corner.
struct PartLayout {
    const char* Key;
    PartDesign Design;
    MastBuildAnimation Mast;
    bool IsSwitchable;
    bool HasZoom;
    Rect At;  // inside the rocket
};

// In the quests' order; the body is drawn first so windows and cabin sit on it.
constexpr PartLayout Parts[] = {
    {"Nozzles", PartDesign::Both, MastBuildAnimation::Part_1, false, false, {40.0f, 385.0f, 70.0f, 55.0f}},
    {"Body", PartDesign::Both, MastBuildAnimation::Part_2, true, false, {35.0f, 110.0f, 80.0f, 275.0f}},
    {"Fins", PartDesign::Exterior, MastBuildAnimation::Part_3, false, false, {0.0f, 290.0f, 150.0f, 100.0f}},
    {"Windows", PartDesign::Both, MastBuildAnimation::Part_4, true, true, {50.0f, 140.0f, 50.0f, 50.0f}},
    {"Nose", PartDesign::Exterior, MastBuildAnimation::Part_5, false, false, {35.0f, 40.0f, 80.0f, 75.0f}},
    {"AstronomyCabin",
     PartDesign::Interior,
     MastBuildAnimation::Part_6,
     false,
     true,
     {40.0f, 210.0f, 70.0f, 60.0f}},
    {"Antenna", PartDesign::Exterior, MastBuildAnimation::Part_7, false, false, {65.0f, 0.0f, 20.0f, 45.0f}},
};
// Indices into Parts, giving Body, Nozzles, Fins, Nose, Antenna, Windows, AstronomyCabin. Each
// index must appear exactly once: one left out would leave its record blank, and one repeated
// would add a second set of objects.
constexpr int DrawOrder[] = {1, 0, 2, 4, 6, 3, 5};

std::vector<std::string> SpritesOf(const PartLayout& part) {
    // Enough grades for any configuration: the lamps match by picture name.
    std::vector<std::string> sprites;
    // Body gives six names, from Body1_ext to Body3_int, while Fins gives only Fins1 to Fins3. The
    // endings have to agree with the suffixes RocketPartVisualisator adds, or the names would not
    // match.
    for (int grade = 1; grade <= 3; ++grade) {
        const std::string key = std::string(part.Key) + std::to_string(grade);
        if (part.IsSwitchable) {
            sprites.push_back(SpriteLoader::GetSprite(key + "_ext"));
            sprites.push_back(SpriteLoader::GetSprite(key + "_int"));
        } else {
            sprites.push_back(SpriteLoader::GetSprite(key));
        }
    }
    return sprites;
}

}  // namespace

void RocketLayout::Build(engine::GameObject& rocket, std::vector<RocketPartVisualisatorInfo>& parts,
                         std::vector<HighlightedSpriteInfo>& lamps) {
    // Sized up front because the records are filled out of order, index 1 first. Pass an empty
    // vector: existing records would keep their old pictures and gain another pair.
    parts.resize(std::size(Parts));
    for (const int index : DrawOrder) {
        const PartLayout& layout = Parts[index];
        RocketPartVisualisatorInfo& info = parts[static_cast<std::size_t>(index)];
        info.Key = layout.Key;
        info.Design = layout.Design;
        info.MastAnimation = layout.Mast;
        info.IsSwitchable = layout.IsSwitchable;
        info.HasZoomAnimation = layout.HasZoom;
        // For Nozzles this is 40 + 70 / 2 = 75 across and 385 + 55 / 2 = 412.5 down.
        info.HammerPosition = {layout.At.X + layout.At.Width / 2.0f, layout.At.Y + layout.At.Height / 2.0f};

        auto* silhouette = ScreenKit::AddIcon(rocket, std::string(layout.Key) + "Silhouette", layout.At,
                                              SpriteLoader::GetSprite("silhouette"));
        // The drawing takes no pointer input, so presses are left to other objects.
        silhouette->SetRaycastTarget(false);
        silhouette->GetGameObject().SetActive(false);
        auto* picture = ScreenKit::AddIcon(rocket, layout.Key, layout.At);
        picture->SetRaycastTarget(false);
        picture->GetGameObject().SetActive(false);
        info.RocketPartInfo.push_back({picture, silhouette});

        engine::GameObject* lamp = rocket.CreateChild(std::string(layout.Key) + "Lamp");
        // The 14-point lamp sits in the part's top-right corner; for Nozzles its left edge is at
        // 40 + 70 - 14 = 96.
        ScreenKit::PlaceTopLeft(*lamp, layout.At.X + layout.At.Width - 14.0f, layout.At.Y, 14.0f, 14.0f);
        ScreenKit::Icon(*lamp, SpriteLoader::GetSprite("lamp"))->SetRaycastTarget(false);
        lamp->SetActive(false);
        // All names of a part share its one lamp. Five plain parts with three names and two
        // switchable ones with six add 27 entries.
        for (std::string& sprite : SpritesOf(layout)) {
            lamps.push_back({std::move(sprite), lamp});
        }
    }
}

}  // namespace Meta::UI
