/*
 * Draws rectangles, triangles, text and emoji through SDL, given in canvas coordinates that the
 * letterbox turns into output pixels. A frame runs from BeginFrame to EndFrame. Without a kept
 * picture the drawing calls paint at once. With one they are recorded as commands, and EndFrame
 * compares these with the commands behind the picture: equal ones reuse the texture, ones that
 * line up can repaint just the changed area, others repaint everything. Both ways share the clip
 * stack and a canvas clear that is held back until something is drawn. Text textures, text
 * measures and glyph sizes are cached across frames.
 */
#include "render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"

namespace engine::render {

namespace {

SDL_Color ToSdl(Rgba c) {
    return SDL_Color{c.R, c.G, c.B, c.A};
}

void SetDrawColour(SDL_Renderer* renderer, Rgba c) {
    SDL_SetRenderDrawColor(renderer, c.R, c.G, c.B, c.A);
}

SDL_FRect ToSdl(const Rect& r) {
    return SDL_FRect{r.X, r.Y, r.Width, r.Height};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer, Options options)
    : m_Renderer(renderer),
      m_Options(std::move(options)),
      m_CanvasSize(m_Options.CanvasSize),
      m_Fills(renderer),
      m_Shapes(renderer, m_Fills) {
    if (m_Renderer == nullptr) {
        throw RenderError("No SDL renderer to draw with");
    }
    // StoreCached returns the entry it has just put at the front of the list. With a capacity of 0
    // its eviction loop would remove that entry too, so at least one is kept.
    m_Options.TextureCacheCapacity = std::max<std::size_t>(m_Options.TextureCacheCapacity, 1);
    if (TTF_Init() != 0) {
        throw RenderError(fmt::format("Cannot start the font library: {}", TTF_GetError()));
    }
    std::vector<FontFace> faces{{m_Options.FontPath}};
    faces.insert(faces.end(), m_Options.FallbackFonts.begin(), m_Options.FallbackFonts.end());
    faces.push_back({m_Options.EmojiFontPath, 0, EmojiNativeSize});
    m_Text = std::make_unique<FontChain>(std::move(faces));
    // Opening one size up front turns a missing text font into an error at start-up, not a blank UI.
    if (m_Text->TextFont(16, Plain) == nullptr) {
        // The destructor does not run when the constructor throws, so this path gives back what
        // was set up. The font chain goes first, because SDL_ttf must still be running when fonts
        // are closed.
        m_Text.reset();
        TTF_Quit();
        throw RenderError(fmt::format("Cannot open the text font '{}': {} (it comes with fonts-dejavu-core)",
                                      m_Options.FontPath, TTF_GetError()));
    }
    // Unlike the text font, this one may be missing: m_EmojiFont stays null, m_EmojiGlyphs is not
    // made, and DrawGlyph and PrepareGlyphs return early.
    m_EmojiFont = TTF_OpenFont(m_Options.EmojiFontPath.c_str(), EmojiNativeSize);
    if (m_EmojiFont == nullptr) {
        Log::Warning(fmt::format("Cannot open the emoji font '{}': {}; emoji are not drawn",
                                 m_Options.EmojiFontPath, TTF_GetError()));
    }
    if (m_EmojiFont != nullptr) {
        m_EmojiGlyphs = std::make_unique<EmojiGlyphs>(m_Options.EmojiFontPath, m_EmojiFont);
    }
    m_ScaledGlyphs = std::make_unique<ScaledGlyphs>(m_Renderer, m_EmojiFont, ScaledGlyphs::DefaultCapacity,
                                                    m_EmojiGlyphs.get());
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
}

// Teardown goes from users to what they use. The scaled glyphs were given m_EmojiGlyphs and
// m_EmojiFont as plain pointers, and the emoji glyphs were given the font, so both go before
// TTF_CloseFont. TTF_Quit comes last. The SDL renderer itself is not destroyed here.
Renderer::~Renderer() {
    DestroyPicture();
    ClearCache();
    m_ScaledGlyphs.reset();
    m_EmojiGlyphs.reset();
    m_Text.reset();
    if (m_EmojiFont != nullptr) {
        TTF_CloseFont(m_EmojiFont);
    }
    TTF_Quit();
}

// A failed size query counts as a 0x0 output, which gives an empty fit that the drawing methods
// skip. The letterbox is refreshed for recorded frames too, because MeasureText and PrepareGlyphs
// need the scale before EndFrame.
void Renderer::FitCanvas(int& width, int& height) {
    width = 0;
    height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0) {
        width = height = 0;
    }
    m_Letterbox = Letterbox::Fit({static_cast<float>(width), static_cast<float>(height)}, m_CanvasSize);
}

void Renderer::BeginFrame() {
    int width = 0;
    int height = 0;
    FitCanvas(width, height);
    // Whether the frame is recorded is settled here, so a picture turned on halfway through a
    // frame takes effect with the next one.
    m_Recording = m_KeepPicture;
    if (m_Recording) {
        m_Frame.Width = width;
        m_Frame.Height = height;
        m_Frame.Canvas = m_CanvasSize;
        m_Frame.TextGeneration = m_TextGeneration;
        m_Frame.Commands.clear();
        return;
    }
    PaintFrameStart(width, height);
}

// Paints the bars and makes the canvas the outermost clip. A 390x844 canvas in a 1000x844 output
// gives the clip {305, 0, 390, 844}; the left bar is {0, 0, 305, 844}, the right one {695, 0, 305,
// 844}, and the other two have no height and are skipped.
void Renderer::PaintFrameStart(int width, int height) {
    // The last frame's clip is still set in SDL. Left there, it would cut off the bars, which lie
    // outside the canvas.
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SetDrawColour(m_Renderer, LetterboxColour);
    m_Clips.clear();
    m_CanvasClearPending = false;
    if (m_Letterbox.IsEmpty()) {
        SDL_RenderClear(m_Renderer);
        return;
    }
    Rect canvas = m_Letterbox.CanvasRectInOutput();
    SDL_Rect clip{static_cast<int>(canvas.X), static_cast<int>(canvas.Y),
                  static_cast<int>(std::lround(canvas.Width)), static_cast<int>(std::lround(canvas.Height))};
    // The bars now, the canvas only when the frame's drawing does not begin by covering it: an
    // opaque background would otherwise write every pixel twice.
    const SDL_Rect bars[4] = {{0, 0, width, clip.y},
                              {0, clip.y + clip.h, width, height - clip.y - clip.h},
                              {0, clip.y, clip.x, clip.h},
                              {clip.x + clip.w, clip.y, width - clip.x - clip.w, clip.h}};
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_NONE);
    for (const SDL_Rect& bar : bars) {
        // The bars of the same output are in the kept picture already.
        if (bar.w > 0 && bar.h > 0 && !m_DrawingPart) {
            SDL_RenderFillRect(m_Renderer, &bar);
        }
    }
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    SetClip(clip);
    m_CanvasClip = {static_cast<float>(clip.x), static_cast<float>(clip.y), static_cast<float>(clip.w),
                    static_cast<float>(clip.h)};
    // A method that paints on the canvas has to settle this flag before its first pixel, usually
    // through ClearCanvasIfPending; a clear that came later would wipe out what it drew.
    m_CanvasClearPending = true;
}

// m_Recording is turned off before the replay, since the commands run through the same public
// methods, which would otherwise append to the list being walked. A frame that drew nothing still
// gets its canvas cleared here. Prepared glyphs are dropped last, once the replay has had its
// chance to use them.
void Renderer::EndFrame() {
    if (m_Recording) {
        m_Recording = false;
        DrawRecorded();
    }
    ClearCanvasIfPending();
    if (m_EmojiGlyphs) {
        m_EmojiGlyphs->DropPrepared();
    }
}

void Renderer::SetKeepsPicture(bool keep) {
    m_KeepPicture = keep;
    if (!keep) {
        DestroyPicture();
    }
}

// A new texture starts without usable content, so the valid flag falls together with the old
// texture and the next picture is painted in full.
void Renderer::DestroyPicture() {
    if (m_PictureTexture != nullptr) {
        SDL_DestroyTexture(m_PictureTexture);
        m_PictureTexture = nullptr;
    }
    m_PictureWidth = m_PictureHeight = 0;
    m_PictureValid = false;
}

// Returns the texture for this size, replacing one of another size. Null means there is no
// picture: either the output has no area, or creation failed, in which case m_KeepPicture is
// turned off so that later frames paint directly instead of trying again.
SDL_Texture* Renderer::PictureTexture(int width, int height) {
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    if (m_PictureTexture != nullptr && m_PictureWidth == width && m_PictureHeight == height) {
        return m_PictureTexture;
    }
    DestroyPicture();
    // The window's own format: drawing into the picture blends exactly as drawing into the window.
    SDL_Window* window = SDL_RenderGetWindow(m_Renderer);
    std::uint32_t format =
        window != nullptr ? SDL_GetWindowPixelFormat(window) : std::uint32_t{SDL_PIXELFORMAT_UNKNOWN};
    if (format != SDL_PIXELFORMAT_UNKNOWN) {
        m_PictureTexture = SDL_CreateTexture(m_Renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (m_PictureTexture == nullptr) {
        m_PictureTexture =
            SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    }
    if (m_PictureTexture == nullptr) {
        Log::Warning(fmt::format("Cannot keep the frame's picture, drawing every frame: {}", SDL_GetError()));
        m_KeepPicture = false;
        return nullptr;
    }
    // The copy to the window must replace its pixels, not mix with what an earlier frame left
    // there.
    SDL_SetTextureBlendMode(m_PictureTexture, SDL_BLENDMODE_NONE);
    m_PictureWidth = width;
    m_PictureHeight = height;
    return m_PictureTexture;
}

void Renderer::DrawRecorded() {
    // Compared before PictureTexture runs, as that may discard the old picture and clear
    // m_PictureValid. In that case ChangedArea is not asked and the whole frame is painted.
    const bool same = m_PictureValid && m_Frame == m_Shown;
    SDL_Texture* picture = PictureTexture(m_Frame.Width, m_Frame.Height);
    if (picture != nullptr && !same && SDL_SetRenderTarget(m_Renderer, picture) != 0) {
        Log::Warning(
            fmt::format("Cannot draw into the kept picture, drawing every frame: {}", SDL_GetError()));
        DestroyPicture();
        m_KeepPicture = false;
        picture = nullptr;
    }
    if (picture == nullptr) {
        // Nothing to keep it in (no output, or no target textures): draw it as it comes.
        m_PictureValid = false;
        // BeginFrame left this step out for a recorded frame, so it runs now. EndFrame settles the
        // canvas clear afterwards.
        PaintFrameStart(m_Frame.Width, m_Frame.Height);
        RunCommands(m_Frame);
        return;
    }
    if (same) {
        ++m_ReusedFrames;
    } else {
        // Drawing into the picture now; only the part that changed when the calls line up.
        m_DrawingPart = m_PictureValid && ChangedArea(m_Part);
        m_PartFrames += m_DrawingPart ? 1 : 0;
        m_PictureValid = false;
        PaintFrameStart(m_Frame.Width, m_Frame.Height);
        RunCommands(m_Frame);
        // A clear still owed must reach the picture before the render target is switched back, and
        // while m_DrawingPart is set, so that it stays inside the changed part.
        ClearCanvasIfPending();
        m_DrawingPart = false;
        m_Fills.SetWholeClip(nullptr);
        SDL_SetRenderTarget(m_Renderer, nullptr);
        // The frame just painted becomes the one the next frame is compared with. The older
        // command list is emptied and refilled by the next recorded BeginFrame.
        std::swap(m_Shown, m_Frame);
        m_PictureValid = true;
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    SDL_RenderCopy(m_Renderer, picture, nullptr, nullptr);
    SDL_SetRenderDrawBlendMode(m_Renderer, SDL_BLENDMODE_BLEND);
    m_Clips.clear();
    m_CanvasClearPending = false;
}

// Finds the output area that differs from the kept picture; false asks for a full repaint.
// Commands are compared by position, so adding one changes the count and gives false. Equal output
// and canvas sizes mean that the old commands went through the same letterbox, so their bounds can
// be worked out with the current one.
bool Renderer::ChangedArea(Rect& area) {
    if (m_Frame.Width != m_Shown.Width || m_Frame.Height != m_Shown.Height ||
        !(m_Frame.Canvas == m_Shown.Canvas) || m_Frame.TextGeneration != m_Shown.TextGeneration ||
        m_Frame.Commands.size() != m_Shown.Commands.size() || m_Letterbox.IsEmpty()) {
        return false;
    }
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
    bool any = false;
    auto add = [&](const Rect& r) {
        if (r.Width <= 0.0f || r.Height <= 0.0f) {
            return;
        }
        if (!any) {
            x0 = r.X, y0 = r.Y, x1 = r.XMax(), y1 = r.YMax();
            any = true;
            return;
        }
        x0 = std::min(x0, r.X), y0 = std::min(y0, r.Y), x1 = std::max(x1, r.XMax()),
        y1 = std::max(y1, r.YMax());
    };
    for (std::size_t i = 0; i < m_Frame.Commands.size(); ++i) {
        const Command& now = m_Frame.Commands[i];
        const Command& before = m_Shown.Commands[i];
        if (now == before) {
            continue;
        }
        // A clear, or the first call (which decides whether the canvas is cleared), changes it all.
        if (now.Type != before.Type || now.Type == Command::Kind::Clear || i == 0) {
            return false;
        }
        // Both bounds are needed, the old one to paint over what was there and the new one for
        // what is there now. Something that moved from x 10..20 to x 50..60 makes the area span
        // 10..60.
        add(PaintedBounds(before));
        add(PaintedBounds(now));
    }
    const Rect canvas = m_Letterbox.CanvasRectInOutput();
    // Whole pixels, with a margin for the rounding of edges, cut to the canvas.
    constexpr float Margin = 2.0f;
    // An edge pair of 10.5 and 110.5 becomes floor(8.5) = 8 and ceil(112.5) = 113, as long as the
    // canvas reaches that far.
    x0 = std::max(std::floor(x0 - Margin), std::floor(canvas.X));
    y0 = std::max(std::floor(y0 - Margin), std::floor(canvas.Y));
    x1 = std::min(std::ceil(x1 + Margin), std::ceil(canvas.XMax()));
    y1 = std::min(std::ceil(y1 + Margin), std::ceil(canvas.YMax()));
    // If the changed commands have no bounds, any is still false and the frame is repainted whole.
    // If they lie outside the canvas, the result is true with an empty area, and SetClip then
    // clips the whole replay away.
    if (!any || x1 <= x0 || y1 <= y0) {
        area = {};
        return any ? true : false;
    }
    area = {x0, y0, x1 - x0, y1 - y0};
    // Most of the canvas: drawing it whole costs no more.
    return area.Width * area.Height < 0.5f * canvas.Width * canvas.Height;
}

// The bounds have to cover the pixels the matching drawing method touches, give or take the margin
// in ChangedArea, so a change to where a method paints needs the same change here. A clip counts
// with its own box, since moving it hides or uncovers what is drawn inside.
Rect Renderer::PaintedBounds(const Command& command) {
    using Kind = Command::Kind;
    auto boxInOutput = [this](const Rect& r) {
        Vector2 topLeft = m_Letterbox.ToOutput({r.X, r.YMax()});
        return Rect{topLeft.X, topLeft.Y, r.Width * m_Letterbox.Scale, r.Height * m_Letterbox.Scale};
    };
    switch (command.Type) {
        case Kind::Fill:
        case Kind::FillRounded:
        case Kind::Glyph:
        case Kind::PushClip:
            return boxInOutput(command.Area);
        case Kind::Text: {
            if (command.Text.empty() || command.Colour.A == 0) {
                return {};
            }
            // Looking up the bounds of changed text also makes the texture that DrawText asks for
            // later. The box mirrors DrawText's target: at output y 500, with Height 30 and Below
            // 4, it runs from 474 to 504.
            const CachedTexture& line =
                TextTexture(command.Text, PixelSize(command.Size), command.Colour, command.Style);
            Vector2 bottomLeft = m_Letterbox.ToOutput(command.Position);
            return {std::round(bottomLeft.X),
                    std::round(bottomLeft.Y) - static_cast<float>(line.Height - line.Below),
                    static_cast<float>(line.Width), static_cast<float>(line.Height)};
        }
        case Kind::Triangles: {
            if (command.Vertices.empty()) {
                return {};
            }
            Vector2 low = m_Letterbox.ToOutput(command.Vertices.front().Position);
            Vector2 high = low;
            for (const Vertex& v : command.Vertices) {
                Vector2 p = m_Letterbox.ToOutput(v.Position);
                low = {std::min(low.X, p.X), std::min(low.Y, p.Y)};
                high = {std::max(high.X, p.X), std::max(high.Y, p.Y)};
            }
            return {low.X, low.Y, high.X - low.X, high.Y - low.Y};
        }
        case Kind::Clear:
        case Kind::PopClip:
            return {};
    }
    return {};
}

// The returned reference holds until the next Record, as the vector may move its commands when it
// grows. Callers fill in the fields that RunCommands reads for that kind and leave the others at
// their defaults.
Renderer::Command& Renderer::Record(Command::Kind kind) {
    Command& command = m_Frame.Commands.emplace_back();
    command.Type = kind;
    return command;
}

void Renderer::RunCommands(const Picture& picture) {
    using Kind = Command::Kind;
    for (const Command& c : picture.Commands) {
        switch (c.Type) {
            case Kind::Clear:
                Clear(c.Colour);
                break;
            case Kind::Fill:
                FillRect(c.Area, c.Colour);
                break;
            case Kind::FillRounded:
                FillRoundedRect(c.Area, c.Radius, c.Colour);
                break;
            case Kind::Triangles:
                FillTriangles(c.Vertices, c.Indices);
                break;
            case Kind::Text:
                DrawText(c.Text, c.Position, c.Size, c.Colour, c.Style);
                break;
            case Kind::Glyph:
                DrawGlyph(c.Text, c.Area, c.Colour);
                break;
            case Kind::PushClip:
                PushClip(c.Area);
                break;
            case Kind::PopClip:
                PopClip();
                break;
        }
    }
}

// A nested clip may be in force when the first drawing comes, so the clip is widened to the whole
// canvas for the fill, and ApplyClip then puts the nested one back.
void Renderer::ClearCanvasIfPending() const {
    if (!m_CanvasClearPending) {
        return;
    }
    m_CanvasClearPending = false;
    SDL_Rect canvas{static_cast<int>(m_CanvasClip.X), static_cast<int>(m_CanvasClip.Y),
                    static_cast<int>(m_CanvasClip.Width), static_cast<int>(m_CanvasClip.Height)};
    SetClip(canvas);
    m_Fills.Fill(canvas, LetterboxColour);
    ApplyClip();
}

// The new clip is cut to the one around it. Inside an outer clip at x 100..200, a rectangle at
// 150..250 gives 150..200, and one at 230..260 gives width 0 instead of -30. An empty result is
// still pushed, so that the matching PopClip removes it and not an outer clip.
void Renderer::PushClip(const Rect& rect) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::PushClip);
        c.Area = rect;
        return;
    }
    Vector2 topLeft = m_Letterbox.ToOutput({rect.X, rect.YMax()});
    Rect area{topLeft.X, topLeft.Y, rect.Width * m_Letterbox.Scale, rect.Height * m_Letterbox.Scale};
    const Rect& outer = m_Clips.empty() ? m_CanvasClip : m_Clips.back();
    float x0 = std::max(area.X, outer.X), y0 = std::max(area.Y, outer.Y);
    float x1 = std::min(area.XMax(), outer.XMax()), y1 = std::min(area.YMax(), outer.YMax());
    m_Clips.push_back({x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)});
    ApplyClip();
}

void Renderer::PopClip() {
    if (m_Recording) {
        Record(Command::Kind::PopClip);
        return;
    }
    // A pop without a matching push is ignored. The canvas clip is not on the stack, so it stays
    // in force.
    if (!m_Clips.empty()) {
        m_Clips.pop_back();
    }
    ApplyClip();
}

void Renderer::ApplyClip() const {
    const Rect& r = m_Clips.empty() ? m_CanvasClip : m_Clips.back();
    SDL_Rect clip{static_cast<int>(std::lround(r.X)), static_cast<int>(std::lround(r.Y)),
                  static_cast<int>(std::lround(r.Width)), static_cast<int>(std::lround(r.Height))};
    if (clip.w <= 0 || clip.h <= 0) {
        // SDL takes an empty clip rectangle as none at all; one off-screen pixel clips everything.
        clip = {-1, -1, 1, 1};
    }
    SetClip(clip);
}

// While a part is repainted, SDL gets the clip cut to m_Part, so that pixels outside it keep what
// the picture already holds; m_Fills is told the uncut clip as well. If the two do not meet, the
// off-screen pixel keeps SDL from dropping the clip.
void Renderer::SetClip(const SDL_Rect& clip) const {
    if (!m_DrawingPart) {
        SDL_RenderSetClipRect(m_Renderer, &clip);
        return;
    }
    m_Fills.SetWholeClip(&clip);
    const SDL_Rect part{static_cast<int>(m_Part.X), static_cast<int>(m_Part.Y),
                        static_cast<int>(m_Part.Width), static_cast<int>(m_Part.Height)};
    SDL_Rect cut{};
    if (!SDL_IntersectRect(&clip, &part, &cut)) {
        cut = {-1, -1, 1, 1};
    }
    SDL_RenderSetClipRect(m_Renderer, &cut);
}

void Renderer::Clear(Rgba colour) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::Clear);
        c.Colour = colour;
        return;
    }
    if (m_Letterbox.IsEmpty()) {
        return;
    }
    SDL_FRect canvas = ToSdl(m_Letterbox.CanvasRectInOutput());
    m_CanvasClearPending = false;
    m_Fills.Fill(canvas, colour);
}

void Renderer::FillRect(const Rect& rect, Rgba colour) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::Fill);
        c.Area = rect;
        c.Colour = colour;
        return;
    }
    if (m_Letterbox.IsEmpty() || colour.A == 0) {
        return;
    }
    Vector2 topLeft = m_Letterbox.ToOutput({rect.X, rect.YMax()});
    SDL_FRect area{topLeft.X, topLeft.Y, rect.Width * m_Letterbox.Scale, rect.Height * m_Letterbox.Scale};
    // On a 390x844 canvas, an opaque {0, 0, 390, 844} reaches all four edges and makes the clear
    // needless. An open clip or an alpha of 254 rules this out, as the old pixels would still show
    // beside or through the fill.
    if (m_CanvasClearPending && colour.A == 255 && m_Clips.empty() && area.x <= m_CanvasClip.X &&
        area.y <= m_CanvasClip.Y && area.x + area.w >= m_CanvasClip.XMax() &&
        area.y + area.h >= m_CanvasClip.YMax()) {
        m_CanvasClearPending = false;  // this paints every pixel of the canvas
    }
    ClearCanvasIfPending();
    // An opaque colour replaces what is there: no blending, the fast fill.
    if (colour.A == 255) {
        m_Fills.Fill(area, colour);
        return;
    }
    m_Fills.Blend(area, colour);
}

void Renderer::FillRoundedRect(const Rect& rect, float radius, Rgba colour) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::FillRounded);
        c.Area = rect;
        c.Radius = radius;
        c.Colour = colour;
        return;
    }
    if (m_Letterbox.IsEmpty() || colour.A == 0 || rect.Width <= 0.0f || rect.Height <= 0.0f) {
        return;
    }
    Vector2 topLeft = m_Letterbox.ToOutput({rect.X, rect.YMax()});
    float w = rect.Width * m_Letterbox.Scale;
    float h = rect.Height * m_Letterbox.Scale;
    // The radius is limited to half the shorter side, where two corners meet: 40x20 with radius 15
    // at scale 2 gives min(30, 40, 20) = 20. Below one pixel the rectangle is drawn square, and
    // the negated test sends a NaN radius the same way.
    float r = std::min({radius * m_Letterbox.Scale, w / 2.0f, h / 2.0f});
    if (!(r >= 1.0f)) {
        FillRect(rect, colour);
        return;
    }
    // Whole pixels, so that corners and fills meet without a seam.
    const int x0 = static_cast<int>(std::lround(topLeft.X));
    const int y0 = static_cast<int>(std::lround(topLeft.Y));
    // Both edges are rounded and the size is their difference, so that shapes sharing an edge
    // meet. From 10.4 with width 20.4 the edges are 10 and 31, a width of 21, where rounding the
    // width alone would give 20.
    const SDL_Rect area{x0, y0, static_cast<int>(std::lround(topLeft.X + w)) - x0,
                        static_cast<int>(std::lround(topLeft.Y + h)) - y0};
    // Rounding can make the area smaller than w and h, so the radius is limited again by the
    // whole-pixel sides.
    const int pixels = std::min({static_cast<int>(std::lround(r)), area.w / 2, area.h / 2});
    ClearCanvasIfPending();
    m_Shapes.Fill(area, pixels, colour);
}

void Renderer::FillTriangles(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::Triangles);
        c.Vertices = vertices;
        c.Indices = indices;
        return;
    }
    if (m_Letterbox.IsEmpty() || vertices.empty() || indices.size() < 3) {
        return;
    }
    std::vector<SDL_Vertex> output;
    output.reserve(vertices.size());
    for (const Vertex& v : vertices) {
        Vector2 p = m_Letterbox.ToOutput(v.Position);
        output.push_back(SDL_Vertex{{p.X, p.Y}, ToSdl(v.Colour), {0.0f, 0.0f}});
    }
    // SDL refuses the whole call for one bad index; keep the sound triangles.
    std::vector<int> valid;
    valid.reserve(indices.size());
    auto inRange = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < vertices.size(); };
    // One or two indices left over at the end are ignored. With 4 vertices, {0, 1, 2, 0, 2, 9}
    // keeps the first triangle and drops the second.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (inRange(indices[i]) && inRange(indices[i + 1]) && inRange(indices[i + 2])) {
            valid.insert(valid.end(), {indices[i], indices[i + 1], indices[i + 2]});
        }
    }
    if (valid.empty()) {
        return;
    }
    // Comes after the checks, so that a call which paints nothing leaves the clear pending and a
    // covering background can still replace it.
    ClearCanvasIfPending();
    SDL_RenderGeometry(m_Renderer, nullptr, output.data(), static_cast<int>(output.size()), valid.data(),
                       static_cast<int>(valid.size()));
}

// Size 16 at scale 0.5 gives 8 pixels; size 1 at scale 0.25 would round to 0 and is raised to 1.
// An empty fit counts as scale 1, so layout can still measure text.
int Renderer::PixelSize(int size) const {
    float scale = m_Letterbox.IsEmpty() ? 1.0f : m_Letterbox.Scale;
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

Vector2 Renderer::MeasureText(std::string_view text, int size, int style) {
    float scale = m_Letterbox.IsEmpty() ? 1.0f : m_Letterbox.Scale;
    // Layout measures the same words and line heights over and over; each measure shapes the text.
    const int pixelSize = PixelSize(size);
    // The key holds the pixel size, so a new scale leads to new measures, and the result is
    // divided by that scale to get back to canvas units. The text comes last, so a colon in it
    // cannot be taken for a separator.
    std::string key = fmt::format("{}:{}:{}", pixelSize, style, text);
    auto found = m_Measures.find(key);
    if (found == m_Measures.end()) {
        // A full table is emptied in one go, which bounds its memory without tracking which
        // measures are in use.
        if (m_Measures.size() >= MaxMeasures) {
            m_Measures.clear();
        }
        found = m_Measures.emplace(std::move(key), m_Text->Measure(text, pixelSize, style)).first;
    }
    const FontChain::Size measured = found->second;
    return {static_cast<float>(measured.Width) / scale, static_cast<float>(measured.Height) / scale};
}

void Renderer::DrawText(std::string_view text, Vector2 position, int size, Rgba colour, int style) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::Text);
        c.Position = position;
        c.Colour = colour;
        c.Size = size;
        c.Style = style;
        c.Text = std::string(text);
        return;
    }
    if (text.empty() || m_Letterbox.IsEmpty() || colour.A == 0) {
        return;
    }
    const CachedTexture& line = TextTexture(text, PixelSize(size), colour, style);
    if (line.Texture == nullptr) {
        return;
    }
    // Whole output pixels: the texture was rasterised at this size and should not be resampled.
    Vector2 bottomLeft = m_Letterbox.ToOutput(position);
    SDL_Rect target{static_cast<int>(std::lround(bottomLeft.X)),
                    static_cast<int>(std::lround(bottomLeft.Y)) - line.Height + line.Below, line.Width,
                    line.Height};
    ClearCanvasIfPending();
    // The texture is shared by draws that differ in alpha alone, so the value has to be set again
    // for each draw.
    SDL_SetTextureAlphaMod(line.Texture, colour.A);
    SDL_RenderCopy(m_Renderer, line.Texture, nullptr, &target);
}

void Renderer::DrawGlyph(std::string_view glyph, const Rect& box, Rgba tint) {
    if (m_Recording) {
        Command& c = Record(Command::Kind::Glyph);
        c.Area = box;
        c.Colour = tint;
        c.Text = std::string(glyph);
        return;
    }
    if (m_EmojiFont == nullptr || glyph.empty() || m_Letterbox.IsEmpty() || tint.A == 0 ||
        box.Width <= 0.0f || box.Height <= 0.0f) {
        return;
    }
    // m_EmojiGlyphs exists here because it is made whenever m_EmojiFont opens, which was tested
    // above. A glyph that cannot be rendered comes back as 0x0 and has to stop here, as
    // GlyphTarget divides by the image size.
    const GlyphSize& image = GlyphSizeOf(glyph);
    if (image.Width <= 0 || image.Height <= 0) {
        return;
    }
    // The whole pixels a scaled copy covers, and the glyph scaled to them once.
    const SDL_Rect target = GlyphTarget(box, image.Width, image.Height);
    SDL_Texture* scaled = m_ScaledGlyphs->Get(glyph, target.w, target.h);
    if (scaled == nullptr) {
        return;
    }
    ClearCanvasIfPending();
    SDL_SetTextureColorMod(scaled, tint.R, tint.G, tint.B);
    SDL_SetTextureAlphaMod(scaled, tint.A);
    SDL_RenderCopy(m_Renderer, scaled, nullptr, &target);
}

// Scales the image into the box without distortion and centres it. A 100x50 image in a 40x40 box
// gets fit min(0.4, 0.8) = 0.4, so it takes 40x20 canvas units with 10 free above and below; at
// scale 2 that is 80x40 pixels. DrawGlyph and PrepareGlyphs both take their sizes from here, so a
// prepared copy has the size that is asked for later.
SDL_Rect Renderer::GlyphTarget(const Rect& box, int imageWidth, int imageHeight) const {
    float fit =
        std::min(box.Width / static_cast<float>(imageWidth), box.Height / static_cast<float>(imageHeight));
    float width = static_cast<float>(imageWidth) * fit;
    float height = static_cast<float>(imageHeight) * fit;
    Vector2 topLeft = m_Letterbox.ToOutput(
        {box.X + (box.Width - width) / 2.0f, box.Y + (box.Height - height) / 2.0f + height});
    return {static_cast<int>(topLeft.X), static_cast<int>(topLeft.Y),
            static_cast<int>(width * m_Letterbox.Scale), static_cast<int>(height * m_Letterbox.Scale)};
}

// Gets glyphs ready before they are drawn. It needs the letterbox that BeginFrame sets, and
// EndFrame drops the prepared surfaces, so call it between the two and ahead of painting. Glyphs
// of known size are not rendered again; unless a surface is still at hand, DrawGlyph asks for
// their scaled copy itself.
void Renderer::PrepareGlyphs(const std::vector<GlyphBox>& glyphs) {
    if (!m_EmojiGlyphs || m_Letterbox.IsEmpty()) {
        return;
    }
    std::vector<std::string> missing;
    for (const GlyphBox& glyph : glyphs) {
        if (!m_GlyphSizes.contains(glyph.Glyph)) {
            missing.push_back(glyph.Glyph);
        }
    }
    const unsigned threads = std::min(std::thread::hardware_concurrency(), MaxGlyphThreads);
    m_EmojiGlyphs->Prepare(missing, threads);
    std::vector<ScaledGlyphs::Wanted> scaled;
    for (const GlyphBox& glyph : glyphs) {
        const SDL_Surface* native = m_EmojiGlyphs->FindPrepared(glyph.Glyph);
        if (native != nullptr && glyph.Box.Width > 0.0f && glyph.Box.Height > 0.0f) {
            const SDL_Rect target = GlyphTarget(glyph.Box, native->w, native->h);
            scaled.push_back({glyph.Glyph, target.w, target.h, native});
        }
    }
    m_ScaledGlyphs->Prepare(scaled, threads);
}

void Renderer::SetTextLanguage(std::string_view language) {
    // Cached textures and measures belong to the old language, so they go when SetLanguage returns
    // true and stay otherwise.
    if (m_Text->SetLanguage(language)) {
        ClearCache();
    }
}

// A clear still owed is settled first, or the canvas would be read with old content. Recorded
// calls are not painted until EndFrame, and SDL does not promise the content after presenting, so
// read between those two. SurfacePtr frees the surface if the read fails and throws.
SurfacePtr Renderer::ReadPixels() const {
    ClearCanvasIfPending();
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(m_Renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        throw RenderError(fmt::format("The window has nothing to read: {}", SDL_GetError()));
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        throw RenderError(fmt::format("Cannot make a {}x{} picture: {}", width, height, SDL_GetError()));
    }
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) !=
        0) {
        throw RenderError(fmt::format("Cannot read the window's pixels: {}", SDL_GetError()));
    }
    return surface;
}

void Renderer::SaveScreenshot(const std::string& path) const {
    SurfacePtr pixels = ReadPixels();
    SavePng(*pixels, path);
}

// The reference points into the cache and can dangle after the next call that stores an entry or
// clears the cache, so use it at once. A line that could not be rendered is stored too, with a
// null texture, so it is not tried and logged again while its entry lasts.
const Renderer::CachedTexture& Renderer::TextTexture(std::string_view text, int pixelSize, Rgba colour,
                                                     int style) {
    // Alpha is applied when drawing, so a fading text keeps one texture.
    std::string key =
        fmt::format("T{}:{}:{:02x}{:02x}{:02x}:{}", pixelSize, style, colour.R, colour.G, colour.B, text);
    if (const CachedTexture* cached = FindCached(key)) {
        return *cached;
    }
    FontChain::Line line =
        m_Text->Render(text, pixelSize, style, SDL_Color{colour.R, colour.G, colour.B, 255});
    if (line.Surface == nullptr) {
        Log::Warning(fmt::format("Cannot draw the text '{}': {}", text, TTF_GetError()));
    }
    return StoreCached(std::move(key), line.Surface, line.Below);
}

const Renderer::GlyphSize& Renderer::GlyphSizeOf(std::string_view glyph) {
    if (auto found = m_GlyphSizes.find(std::string(glyph)); found != m_GlyphSizes.end()) {
        return found->second;
    }
    SurfacePtr surface(m_EmojiGlyphs->Render(glyph));
    if (!surface && m_WarnedGlyphs.insert(std::string(glyph)).second) {
        Log::Warning(fmt::format("Cannot draw the emoji '{}': {}", glyph, TTF_GetError()));
    }
    // A failed glyph is stored as 0x0, and later calls return that size without rendering again.
    const GlyphSize size = surface ? GlyphSize{surface->w, surface->h} : GlyphSize{};
    return m_GlyphSizes.emplace(std::string(glyph), size).first->second;
}

const Renderer::CachedTexture* Renderer::FindCached(const std::string& key) {
    auto found = m_Cache.find(key);
    if (found == m_Cache.end()) {
        return nullptr;
    }
    // Marks the entry as the most recently used. splice relinks the list node without copying it,
    // so the iterators held in m_Cache stay good.
    m_CacheOrder.splice(m_CacheOrder.begin(), m_CacheOrder, found->second);
    return &found->second->second;
}

// Takes over the surface and frees it once the texture is made, or has failed to be made. A null
// surface gives an entry without a texture.
const Renderer::CachedTexture& Renderer::StoreCached(std::string key, SDL_Surface* surface, int below) {
    CachedTexture entry;
    entry.Below = below;
    if (surface != nullptr) {
        entry.Texture = SDL_CreateTextureFromSurface(m_Renderer, surface);
        entry.Width = surface->w;
        entry.Height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.Texture == nullptr) {
            Log::Warning(fmt::format("Cannot make a texture: {}", SDL_GetError()));
        } else {
            SDL_SetTextureBlendMode(entry.Texture, SDL_BLENDMODE_BLEND);
        }
    }
    m_CacheOrder.emplace_front(key, entry);
    m_Cache[std::move(key)] = m_CacheOrder.begin();
    // The back of the list holds the entry unused for longest. With capacity 2 and A then B
    // stored, storing C drops A; if A was looked up in between, B goes instead.
    while (m_CacheOrder.size() > m_Options.TextureCacheCapacity) {
        auto& oldest = m_CacheOrder.back();
        if (oldest.second.Texture != nullptr) {
            SDL_DestroyTexture(oldest.second.Texture);
        }
        m_Cache.erase(oldest.first);
        m_CacheOrder.pop_back();
    }
    return m_CacheOrder.front().second;
}

void Renderer::ClearCache() {
    // A recorded frame carries this number, so the next one begun does not match the kept picture
    // even if its commands are equal. Otherwise text in the old language would stay on screen.
    ++m_TextGeneration;
    m_Measures.clear();
    for (auto& [key, entry] : m_CacheOrder) {
        if (entry.Texture != nullptr) {
            SDL_DestroyTexture(entry.Texture);
        }
    }
    m_CacheOrder.clear();
    m_Cache.clear();
}

}  // namespace engine::render
