/*
 * Draws the widgets of the scenes by walking each root depth first, an object's own graphics
 * before its children. Alpha travels down the walk as an argument, while masks are shared state:
 * the renderer's clip and m_Clips are pushed together before the children and popped together
 * after them. Images go out as sprites, or as meshes when modifiers have to reshape them; other
 * graphics go out as meshes, and texts are laid out with this object as the measure and drawn run
 * by run. When the active scene changes, its emoji are collected first and handed to the renderer
 * in one batch.
 */
#include "render/WidgetRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/EventSystem.h"
#include "engine/widgets/IMeshModifier.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Mask.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIVertex.h"
#include "engine/widgets/text/FontStyle.h"
#include "engine/widgets/text/TextLayout.h"
#include "engine/widgets/text/TextLine.h"
#include "engine/widgets/text/TextRun.h"
#include "engine/widgets/text/VerticalAlignment.h"

namespace engine::render {

namespace {

int StyleBits(widgets::FontStyle style) {
    return (style.Bold ? Renderer::Bold : 0) | (style.Italic ? Renderer::Italic : 0);
}

// Rounds to the nearest whole size, at least 1: 12.5 gives 13 and 0.3 gives 1. Measuring and
// drawing both come through here, so a text is laid out at the size it is drawn at.
int PixelSize(float size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Scales only the alpha, so 128 at 0.5 becomes 64. The product has to stay within 0 to 255 to fit
// the byte.
Rgba Faded(Rgba colour, float alpha) {
    colour.A = static_cast<std::uint8_t>(std::lround(static_cast<float>(colour.A) * alpha));
    return colour;
}

// Rectangles that merely share an edge do not overlap.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.X < b.XMax() && b.X < a.XMax() && a.Y < b.YMax() && b.Y < a.YMax();
}

// A fan around the centre of a rectangle with quarter-circle corners, in canvas units.
void AddRoundedRect(widgets::Mesh& mesh, const Rect& rect, float radius, Rgba colour) {
    // Capped at half the shorter side, so that opposite corners do not cross: a radius of 16 in a
    // 100 x 20 rectangle becomes 10.
    float r = std::min({radius, rect.Width / 2.0f, rect.Height / 2.0f});
    // Past this check both sides are above zero, which the divisions in uv need.
    if (!(r > 0.0f)) {
        mesh.AddQuad(rect, colour);
        return;
    }
    auto uv = [&](Vector2 p) { return Vector2{(p.X - rect.X) / rect.Width, (p.Y - rect.Y) / rect.Height}; };
    Vector2 centre{rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f};
    int first = mesh.AddVertex({centre, colour, uv(centre)});
    // Larger corners get more steps: a radius of 16 takes 8, one of 3 takes the least, 2, and none
    // takes more than 16.
    int segments = std::clamp(static_cast<int>(std::ceil(r / 2.0f)), 2, 16);
    const Vector2 corners[4] = {{rect.XMax() - r, rect.YMax() - r},
                                {rect.X + r, rect.YMax() - r},
                                {rect.X + r, rect.Y + r},
                                {rect.XMax() - r, rect.Y + r}};
    constexpr float Pi = 3.14159265358979f;
    for (int corner = 0; corner < 4; ++corner) {
        float start = corner * (Pi / 2.0f);  // counter-clockwise from the upper right
        for (int i = 0; i <= segments; ++i) {
            float angle = start + (Pi / 2.0f) * static_cast<float>(i) / static_cast<float>(segments);
            Vector2 p{corners[corner].X + r * std::cos(angle), corners[corner].Y + r * std::sin(angle)};
            mesh.AddVertex({p, colour, uv(p)});
        }
    }
    // The mesh may have held vertices before, so the ring is counted from the centre's index. With
    // 8 steps a corner adds 9 points and the ring has 36.
    int ring = static_cast<int>(mesh.GetVertices().size()) - first - 1;
    for (int i = 0; i < ring; ++i) {
        // The remainder joins the last point to the first and closes the outline.
        mesh.AddTriangle(first, first + 1 + i, first + 1 + (i + 1) % ring);
    }
}

// Rectangles that lie apart give a size of zero, never a negative one.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.X, b.X), y0 = std::max(a.Y, b.Y);
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

WidgetRenderer::WidgetRenderer(Renderer& renderer, const Sprites& sprites)
    : m_Renderer(renderer), m_Sprites(sprites) {}

float WidgetRenderer::MeasureWidth(std::string_view text, float size, widgets::FontStyle style) {
    return m_Renderer.MeasureText(text, PixelSize(size), StyleBits(style)).X;
}

float WidgetRenderer::LineHeight(float size) {
    // A fixed sample, so that the height depends on the size alone and not on the text.
    return m_Renderer.MeasureText("Ag", PixelSize(size)).Y;
}

void WidgetRenderer::Draw(SceneManager& scenes) {
    // A scene's first frame draws most of its emoji for the first time.
    if (scenes.GetActiveSceneName() != m_PreparedScene) {
        // Only the latest name is kept, so going to another scene and back collects again.
        m_PreparedScene = scenes.GetActiveSceneName();
        std::vector<Renderer::GlyphBox> glyphs;
        widgets::ForEachRoot(scenes, [&](GameObject& root) { CollectGlyphs(root, glyphs); });
        m_Renderer.PrepareGlyphs(glyphs);
    }
    widgets::ForEachRoot(scenes, [this](GameObject& root) { Draw(root); });
}

// Looks at the same active objects as the drawing does, but heeds neither alpha nor masks, so
// hidden glyphs are collected too. An object that becomes active later is not among them.
void WidgetRenderer::CollectGlyphs(GameObject& object, std::vector<Renderer::GlyphBox>& glyphs) const {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    for (widgets::Image* image : object.GetComponents<widgets::Image>()) {
        if (image->IsEnabled() && !image->GetActiveSprite().empty()) {
            const std::string& glyph = m_Sprites.Get(image->GetActiveSprite()).Glyph;
            if (!glyph.empty()) {
                glyphs.push_back({glyph, widgets::WorldRect(object.GetRectTransform())});
            }
        }
    }
    for (int i = 0; i < object.GetChildCount(); ++i) {
        CollectGlyphs(*object.GetChild(i), glyphs);
    }
}

void WidgetRenderer::Draw(GameObject& root) {
    DrawObject(root, 1.0f);
}

void WidgetRenderer::DrawObject(GameObject& object, float alpha) {
    if (!object.IsActiveSelf() || object.IsDestroyed()) {
        return;
    }
    for (widgets::CanvasGroup* group : object.GetComponents<widgets::CanvasGroup>()) {
        if (group->IsEnabled()) {
            // A group at 0.5 under a parent at 0.5 draws at 0.25, or at 0.5 when it ignores its
            // parents.
            alpha = group->GetIgnoreParentGroups() ? group->GetAlpha() : alpha * group->GetAlpha();
        }
    }
    // Ends the walk for the children as well, whatever groups they have.
    if (alpha <= 0.0f) {
        return;
    }
    Rect rect = widgets::WorldRect(object.GetRectTransform());
    widgets::Mask* mask = nullptr;
    for (widgets::Mask* m : object.GetComponents<widgets::Mask>()) {
        if (m->IsEnabled()) {
            // With several enabled masks the last one counts.
            mask = m;
        }
    }
    // What lies wholly outside the mask above is not drawn at all (a long list keeps its hidden
    // rows' texts out of the texture cache).
    bool visible = m_Clips.empty() || Overlaps(rect, m_Clips.back());
    // A mask can hide its own graphic and still clip its children.
    bool showGraphic = visible && (mask == nullptr || mask->GetShowMaskGraphic());
    // Only the object's own graphics depend on this. Its children are visited regardless, since
    // they may reach outside its rectangle and are tested by their own.
    if (showGraphic) {
        for (widgets::Image* image : object.GetComponents<widgets::Image>()) {
            if (!image->IsEnabled()) {
                continue;
            }
            if (widgets::HasMeshModifiers(object)) {
                widgets::Mesh mesh;
                // False means the sprite is a glyph, which has no mesh here; it is then drawn
                // below without the modifiers.
                if (BuildImageMesh(*image, rect, mesh)) {
                    widgets::ApplyMeshModifiers(object, mesh);
                    DrawMesh(mesh, image->GetTint(), alpha);
                    continue;
                }
            }
            Rect filled = image->FilledRect(rect);
            bool partial = image->GetType() == widgets::Image::ImageType::Filled;
            DrawSprite(image->GetActiveSprite(), rect, Faded(image->GetDrawColour(), alpha),
                       partial ? &filled : nullptr);
        }
        for (widgets::Graphic* graphic : object.GetComponents<widgets::Graphic>()) {
            // Images were drawn in the loop above and would otherwise be drawn a second time.
            if (!graphic->IsEnabled() || dynamic_cast<widgets::Image*>(graphic) != nullptr) {
                continue;
            }
            widgets::Mesh mesh;
            if (graphic->PopulateMesh(rect, mesh)) {
                widgets::ApplyMeshModifiers(object, mesh);
                DrawMesh(mesh, graphic->GetTint(), alpha);
            }
        }
        for (widgets::Text* text : object.GetComponents<widgets::Text>()) {
            if (text->IsEnabled()) {
                DrawText(object, *text, alpha);
            }
        }
    }
    // Pushed only now, so the mask's own graphics are cut by the masks above it but not by itself.
    if (mask != nullptr) {
        m_Renderer.PushClip(rect);
        // Holds the overlap with the masks above, so that testing against the last entry covers
        // them all: 0 to 100 with 50 to 150 inside it leaves 50 to 100.
        m_Clips.push_back(m_Clips.empty() ? rect : Intersect(rect, m_Clips.back()));
    }
    if (SortingGroup::HasSortedChildren(object)) {
        for (GameObject* child : SortingGroup::DrawOrder(object)) {
            DrawObject(*child, alpha);
        }
    } else {
        for (int i = 0; i < object.GetChildCount(); ++i) {
            DrawObject(*object.GetChild(i), alpha);
        }
    }
    // The early returns all come before the push, so both stacks are level again here.
    if (mask != nullptr) {
        m_Renderer.PopClip();
        m_Clips.pop_back();
    }
}

// True with an empty mesh means there is nothing to draw; false asks the caller to draw the sprite
// another way.
bool WidgetRenderer::BuildImageMesh(const widgets::Image& image, const Rect& rect,
                                    widgets::Mesh& mesh) const {
    Rect area = image.FilledRect(rect);
    if (area.Width <= 0.0f || area.Height <= 0.0f) {
        return true;  // nothing to draw, but nothing to fall back to either
    }
    const std::string& name = image.GetActiveSprite();
    if (name.empty()) {
        mesh.AddQuad(area, image.GetColour());
        return true;
    }
    const SpriteInfo& sprite = m_Sprites.Get(name);
    if (!sprite.Glyph.empty()) {
        return false;
    }
    Rgba fill = widgets::Multiply(sprite.Colour, image.GetColour());
    if (sprite.Shape == "rounded") {
        AddRoundedRect(mesh, area, CornerRadius, fill);
    } else if (sprite.Shape == "circle") {
        // Half the shorter side, so an area of 40 x 20 becomes a pill with round ends and not an
        // ellipse.
        AddRoundedRect(mesh, area, std::min(area.Width, area.Height) / 2.0f, fill);
    } else {
        mesh.AddQuad(area, fill);
    }
    return true;
}

void WidgetRenderer::DrawMesh(const widgets::Mesh& mesh, Rgba tint, float alpha) {
    if (mesh.IsEmpty()) {
        return;
    }
    // A member, so its memory is reused from mesh to mesh; the contents count only until the call
    // below.
    m_Vertices.clear();
    for (const widgets::UIVertex& v : mesh.GetVertices()) {
        // Tint and fading come after the modifiers, so vertices they added are tinted and faded as
        // well.
        m_Vertices.push_back({v.Position, Faded(widgets::Multiply(v.Colour, tint), alpha)});
    }
    m_Renderer.FillTriangles(m_Vertices, mesh.GetIndices());
}

void WidgetRenderer::DrawSprite(const std::string& name, const Rect& rect, Rgba colour,
                                const Rect* fillClip) {
    if (colour.A == 0 || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return;
    }
    if (name.empty()) {
        m_Renderer.FillRect(fillClip != nullptr ? *fillClip : rect, colour);
        return;
    }
    const SpriteInfo& sprite = m_Sprites.Get(name);
    if (!sprite.Glyph.empty()) {
        // A partly filled glyph is placed in the full rectangle and cut by a clip, so its size
        // does not change with the fill.
        if (fillClip != nullptr)
            m_Renderer.PushClip(*fillClip);
        m_Renderer.DrawGlyph(sprite.Glyph, rect, widgets::Multiply(sprite.Colour, colour));
        if (fillClip != nullptr)
            m_Renderer.PopClip();
        return;
    }
    Rgba fill = widgets::Multiply(sprite.Colour, colour);
    // Shapes are drawn to the filled part itself, unlike glyphs, so a half-filled rounded one has
    // round corners at its cut edge too.
    const Rect& area = fillClip != nullptr ? *fillClip : rect;
    if (area.Width <= 0.0f || area.Height <= 0.0f) {
        return;
    }
    if (sprite.Shape == "rounded") {
        m_Renderer.FillRoundedRect(area, CornerRadius, fill);
    } else if (sprite.Shape == "circle") {
        m_Renderer.FillRoundedRect(area, std::min(area.Width, area.Height) / 2.0f, fill);
    } else {
        m_Renderer.FillRect(area, fill);
    }
}

void WidgetRenderer::DrawText(GameObject& object, widgets::Text& text, float alpha) {
    const RectTransform& rt = object.GetRectTransform();
    Rect rect = widgets::WorldRect(rt);
    const widgets::TextLayout& layout = text.GetLayout(*this, rt.GetRect().Width);
    float top = rect.YMax();
    // The y axis points up, so the text starts at the rectangle's upper edge and moves down by
    // subtracting. A layout 60 high in a rectangle of 100 starts 20 lower for Middle and 40 lower
    // for Bottom; one that is too tall gives a negative shift and reaches above the edge.
    switch (text.GetVerticalAlignment()) {
        case widgets::VerticalAlignment::Top:
            break;
        case widgets::VerticalAlignment::Middle:
            top -= (rect.Height - layout.Size.Y) / 2.0f;
            break;
        case widgets::VerticalAlignment::Bottom:
            top -= rect.Height - layout.Size.Y;
            break;
    }
    for (const widgets::TextLine& line : layout.Lines) {
        float bottom = top - line.Top - line.Height;
        for (const widgets::TextRun& run : line.Runs) {
            float x = rect.X + run.X;
            if (!run.Sprite.empty()) {
                float size = run.Size;
                // A sprite in the text is a square centred in the line's height. Of the run's
                // colour only the alpha is passed on, multiplied into the fading.
                DrawSprite(run.Sprite, {x, bottom + (line.Height - size) / 2.0f, size, size},
                           Faded({}, alpha * run.Colour.A / 255.0f), nullptr);
            } else {
                // Smaller runs sit on the line's bottom.
                m_Renderer.DrawText(run.Text, {x, bottom}, PixelSize(run.Size), Faded(run.Colour, alpha),
                                    StyleBits(run.Style));
            }
        }
    }
}

}  // namespace engine::render
