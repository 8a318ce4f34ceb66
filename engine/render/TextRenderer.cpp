#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <bit>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/ColorUtil.h"

namespace engine {

namespace {

constexpr const char* kDefaultFonts[2] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};

// Size 13 at scale 1.25 asks for 16.25 px and gets 16. Callers therefore convert by px / size,
// here 16 / 13, and not by the output scale.
int pixelSizeFor(float size, float outputScale) {
    float px = size * std::max(outputScale, 1e-3f);
    return std::clamp(static_cast<int>(std::lround(px)), 1, 1000);
}

bool startsWith(std::string_view s, size_t at, std::string_view prefix) {
    return s.compare(at, prefix.size(), prefix) == 0;
}

}  // namespace

TextRenderer::TextRenderer(TextureStore& textures, std::string regular, std::string bold, int evictAfterFrames)
    : textures_(textures), evictAfter_(evictAfterFrames) {
    paths_[0] = regular.empty() ? kDefaultFonts[0] : std::move(regular);
    paths_[1] = bold.empty() ? kDefaultFonts[1] : std::move(bold);
    if (TTF_Init() != 0) {
        log::error("text: cannot start SDL_ttf: ", TTF_GetError());
        return;
    }
    ttfInit_ = true;
    available_ = true;
    // Only the files' presence is checked here; font opens them at the first size needed. One
    // missing face turns text off for both.
    for (const std::string& p : paths_) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(p, ec)) {
            log::error("text: font file missing: ", p, " (install fonts-dejavu-core or pass a font path)");
            available_ = false;
        }
    }
}

// Fonts must close before TTF_Quit, and clearCache uses textures_, so the store has to outlive
// this renderer. A failed open leaves a null in fonts_, which is skipped.
TextRenderer::~TextRenderer() {
    clearCache();
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

TTF_Font* TextRenderer::font(bool bold, int pixelSize) {
    if (!available_) return nullptr;
    uint64_t key = (uint64_t(bold) << 32) | uint32_t(pixelSize);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), pixelSize);
    if (!f) {
        log::error("text: cannot open ", paths_[bold ? 1 : 0], " at ", pixelSize, " px: ", TTF_GetError());
        // From here on font returns null even for sizes already open, so the error is logged once
        // and widths become estimates.
        available_ = false;
    } else {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    }
    fonts_[key] = f;
    return f;
}

// Without a font the estimate goes by bytes, not characters: 5 ASCII letters at 20 px give 0.55 *
// 20 * 5 = 55. A string SDL_ttf cannot measure counts as 0 wide.
float TextRenderer::textWidth(TTF_Font* f, const std::string& s, int pixelSize) {
    if (s.empty()) return 0;
    if (!f) return 0.55f * pixelSize * static_cast<float>(s.size());  // an estimate without a font
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
    return static_cast<float>(w);
}

// Colours form a stack with the style's colour at the bottom, and bold is a depth count, so
// closing a nested tag restores what surrounded it. Each accepted tag first flushes the text
// before it under the old attributes.
std::vector<TextRenderer::Span> TextRenderer::parse(std::string_view text, const TextStyle& style) const {
    std::vector<Span> spans;
    std::vector<Color> colors{style.color};
    int boldDepth = style.face == FontFace::Bold ? 1 : 0;
    std::string current;
    auto flush = [&] {
        if (!current.empty()) spans.push_back({current, colors.back(), boldDepth > 0});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (style.richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                if (startsWith(tag, 0, "color=")) {
                    if (auto c = parseHexColor(tag.substr(6))) {
                        flush();
                        // The tag's alpha multiplies the style's, so fading the style fades
                        // coloured parts too: 0.5 in the tag under a style alpha of 0.5 gives
                        // 0.25.
                        colors.push_back(c->withAlpha(c->a * style.color.a));
                        i = close + 1;
                        continue;
                    }
                } else if (tag == "/color" && colors.size() > 1) {
                    flush();
                    colors.pop_back();
                    i = close + 1;
                    continue;
                } else if (tag == "b") {
                    flush();
                    ++boldDepth;
                    i = close + 1;
                    continue;
                } else if (tag == "/b" && boldDepth > (style.face == FontFace::Bold ? 1 : 0)) {
                    flush();
                    --boldDepth;
                    i = close + 1;
                    continue;
                }
            }
        }
        // Plain characters end up here, and so do tags that were not accepted: an unclosed
        // bracket, a bad colour, a closing tag with nothing open. One byte is taken as text, so
        // scanning can still find a tag further in.
        current += text[i++];
    }
    flush();
    return spans;
}

// Breaks lines greedily: words join the current line until the next one would pass the wrap width.
// The line height comes from the regular face even for bold text, so mixed styles keep one pitch.
// Empty text still yields one line, with a height but no width.
TextLayout TextRenderer::layoutPixels(std::string_view text, const TextStyle& style, int px, float& lineSkip) {
    TextLayout out;
    TTF_Font* regular = font(false, px);
    lineSkip = regular ? static_cast<float>(TTF_FontLineSkip(regular)) : 1.17f * px;
    out.lineHeight = lineSkip * std::max(style.lineSpacing, 0.01f);
    float wrap = style.wrapWidth > 0 ? style.wrapWidth : 0;  // in output pixels here (caller scales)

    // Break spans into words, spaces and newlines, keeping their attributes.
    struct Piece {
        std::string text;
        Color color;
        bool bold;
        enum { Word, Space, Newline } kind;
    };
    std::vector<Piece> pieces;
    for (const Span& s : parse(text, style)) {
        size_t i = 0;
        while (i < s.text.size()) {
            char ch = s.text[i];
            if (ch == '\n') {
                pieces.push_back({"", s.color, s.bold, Piece::Newline});
                ++i;
                continue;
            }
            bool space = ch == ' ' || ch == '\t';
            size_t j = i;
            while (j < s.text.size() && s.text[j] != '\n' && (s.text[j] == ' ' || s.text[j] == '\t') == space) ++j;
            std::string piece(s.text.substr(i, j - i));
            if (space) std::replace(piece.begin(), piece.end(), '\t', ' ');
            pieces.push_back({piece, s.color, s.bold, space ? Piece::Space : Piece::Word});
            i = j;
        }
    }

    out.lines.emplace_back();
    // Spaces wait here until a word follows them on the same line. Those before a wrap, a newline
    // or the end of the text are dropped, so they add no width that would shift centred or
    // right-aligned lines.
    std::vector<Piece> pendingSpaces;
    // Joins neighbouring pieces of one style into a single run, which rasterize renders in one
    // call. The widths summed here serve line breaking only and are measured again at the end.
    auto append = [&](TextLine& line, const Piece& p, float w) {
        if (!line.runs.empty() && line.runs.back().bold == p.bold && line.runs.back().color == p.color) {
            line.runs.back().text += p.text;
            line.runs.back().width += w;
        } else {
            line.runs.push_back({p.text, p.color, p.bold, line.width, w});
        }
        line.width += w;
    };
    for (const Piece& p : pieces) {
        TextLine& line = out.lines.back();
        if (p.kind == Piece::Newline) {
            out.lines.emplace_back();
            pendingSpaces.clear();
            continue;
        }
        if (p.kind == Piece::Space) {
            pendingSpaces.push_back(p);
            continue;
        }
        float w = textWidth(font(p.bold, px), p.text, px);
        // The line's width if this word joined it, measured as it would be drawn: the last run
        // whole with the spaces and the word when they share its style.
        auto widthWith = [&]() {
            if (line.runs.empty()) return w;
            const TextRun& last = line.runs.back();
            std::string spaces;
            bool sameStyle = last.bold == p.bold && last.color == p.color;
            for (const Piece& s : pendingSpaces) {
                sameStyle = sameStyle && s.bold == p.bold && s.color == p.color;
                spaces += s.text;
            }
            // If the last run "ab" starts at 30, a space and "cd" are measured as the whole "ab
            // cd" and added to 30. A style change breaks the run, so the widths are summed
            // instead.
            if (sameStyle) return last.x + textWidth(font(p.bold, px), last.text + spaces + p.text, px);
            float spaceW = 0;
            for (const Piece& s : pendingSpaces) spaceW += textWidth(font(s.bold, px), s.text, px);
            return line.width + spaceW + w;
        };
        if (wrap > 0 && !line.runs.empty() && widthWith() > wrap) {
            // emplace_back can move the lines and leave `line` dangling, so the word is appended
            // through out.lines.back().
            out.lines.emplace_back();
            pendingSpaces.clear();
            append(out.lines.back(), p, w);
            continue;
        }
        if (!line.runs.empty())  // leading spaces of a line are dropped only after a wrap
            for (const Piece& s : pendingSpaces) append(line, s, textWidth(font(s.bold, px), s.text, px));
        else
            for (const Piece& s : pendingSpaces) append(line, s, textWidth(font(s.bold, px), s.text, px));
        pendingSpaces.clear();
        append(line, p, w);
    }
    // A run drawn whole can be wider than its words measured one by one (kerning across the
    // spaces), which clipped the last glyph of the widest line: measure each run as drawn.
    for (TextLine& l : out.lines) {
        float x = 0;
        for (TextRun& run : l.runs) {
            run.x = x;
            run.width = textWidth(font(run.bold, px), run.text, px);
            x += run.width;
        }
        l.width = x;
    }
    float widest = 0;
    for (const TextLine& l : out.lines) widest = std::max(widest, l.width);
    size_t n = out.lines.size();
    // The last line takes the font's own height without the spacing: a skip of 20 at spacing 1.5
    // gives 30 per line, so three lines are 30 * 2 + 20 = 80 high.
    out.size = {widest, n == 0 ? 0 : out.lineHeight * (n - 1) + lineSkip};
    return out;
}

TextLayout TextRenderer::layout(std::string_view text, const TextStyle& style, float outputScale) {
    float scale = std::max(outputScale, 1e-3f);
    int px = pixelSizeFor(style.size, scale);
    // The font is chosen at a whole pixel size; the effective scale keeps the canvas size exact.
    float pxScale = px / std::max(style.size, 1e-3f);
    TextStyle s = style;
    // At size 13 and output scale 1.25 the font is 16 px, so a wrap width of 130 becomes 130 * 16
    // / 13 = 160 px. Dividing the results by the same factor undoes this.
    s.wrapWidth = style.wrapWidth * pxScale;
    float skip = 0;
    TextLayout l = layoutPixels(text, s, px, skip);
    for (TextLine& line : l.lines) {
        line.width /= pxScale;
        for (TextRun& r : line.runs) r.x /= pxScale, r.width /= pxScale;
    }
    l.size = l.size / pxScale;
    l.lineHeight /= pxScale;
    return l;
}

size_t TextRenderer::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<std::string_view>{}(k.text);
    // The fields are packed into separate bits before mixing. The hash only picks a bucket and
    // Key's comparison decides, so a field left out here would cost collisions, not wrong matches.
    for (uint64_t v : {uint64_t(k.face) << 40 | uint64_t(k.hAlign) << 32 | uint32_t(k.pixelSize), uint64_t(k.color),
                       uint64_t(std::bit_cast<uint32_t>(k.wrap)) << 32 | std::bit_cast<uint32_t>(k.lineSpacing),
                       uint64_t(k.richText)})
        h = (h ^ v) * 0x100000001B3ull;
    return h;
}

TextRenderer::Rasterized TextRenderer::rasterize(std::string_view text, const TextStyle& style, float outputScale) {
    float scale = std::max(outputScale, 1e-3f);
    int px = pixelSizeFor(style.size, scale);
    uint32_t color = style.color.toRGBA8();
    probe_.face = int(style.face), probe_.pixelSize = px, probe_.hAlign = int(style.hAlign);
    probe_.color = color;
    // No wrap is 0 however it was asked for (layoutPixels reads it so), and a spacing of -0 is 0,
    // so that equal keys hash alike.
    probe_.wrap = style.wrapWidth > 0 ? style.wrapWidth * scale : 0, probe_.lineSpacing = style.lineSpacing + 0.f;
    probe_.richText = style.richText;
    probe_.text.assign(text);
    auto it = cache_.find(probe_);
    if (it != cache_.end()) {
        it->second.lastUsed = frame_;
        return it->second.result;
    }
    Rasterized result;
    float pxScale = px / std::max(style.size, 1e-3f);
    TextStyle s = style;
    s.wrapWidth = style.wrapWidth * pxScale;
    float skip = 0;
    TextLayout l = layoutPixels(text, s, px, skip);
    int w = static_cast<int>(std::ceil(l.size.x)), h = static_cast<int>(std::ceil(l.size.y));
    if (available_ && w > 0 && h > 0 && w <= 16384 && h <= 16384) {
        Bitmap image(w, h, 0);
        for (size_t li = 0; li < l.lines.size(); ++li) {
            const TextLine& line = l.lines[li];
            float x0 = style.hAlign == HAlign::Left     ? 0
                       : style.hAlign == HAlign::Center ? (l.size.x - line.width) / 2
                                                        : l.size.x - line.width;
            int y0 = static_cast<int>(std::lround(li * l.lineHeight));
            for (const TextRun& run : line.runs) {
                TTF_Font* f = font(run.bold, px);
                if (!f || run.text.empty()) continue;
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, run.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (!glyphs) continue;
                SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(glyphs);
                if (!argb) continue;
                SDL_LockSurface(argb);
                int rx = static_cast<int>(std::lround(x0 + run.x));
                // Glyph coverage becomes alpha; the run's colour fills it ("over" in straight alpha).
                for (int y = 0; y < argb->h; ++y) {
                    int dy = y0 + y;
                    if (dy < 0 || dy >= h) continue;
                    const uint8_t* src = static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch;
                    for (int x = 0; x < argb->w; ++x) {
                        int dx = rx + x;
                        if (dx < 0 || dx >= w) continue;
                        float a = src[x * 4 + 3] / 255.f * run.color.a;
                        if (a <= 0) continue;
                        uint8_t* d = image.at(dx, dy);
                        float da = d[3] / 255.f, oa = a + da * (1 - a);
                        auto mix = [&](float s8, uint8_t d8) {
                            return static_cast<uint8_t>(
                                std::clamp((s8 * a + d8 / 255.f * da * (1 - a)) / oa, 0.f, 1.f) * 255.f + 0.5f);
                        };
                        d[0] = mix(run.color.r, d[0]), d[1] = mix(run.color.g, d[1]), d[2] = mix(run.color.b, d[2]);
                        d[3] = static_cast<uint8_t>(oa * 255.f + 0.5f);
                    }
                }
                SDL_UnlockSurface(argb);
                SDL_FreeSurface(argb);
            }
        }
        result.texture = textures_.add(std::move(image));
        result.pixelSize = {float(w), float(h)};
        result.size = result.pixelSize / pxScale;
    }
    ++rasterizations_;
    cache_[probe_] = Entry{result, frame_};
    return result;
}

Rect TextRenderer::draw(DrawList& list, std::string_view text, const TextStyle& style, const Rect& box,
                        const Letterbox& output) {
    Rasterized r = rasterize(text, style, output.scale);
    if (r.texture == 0) return {box.x, box.y, 0, 0};
    float x = style.hAlign == HAlign::Left     ? box.x
              : style.hAlign == HAlign::Center ? box.x + (box.w - r.size.x) / 2
                                               : box.x + box.w - r.size.x;
    float y = style.vAlign == VAlign::Top      ? box.y
              : style.vAlign == VAlign::Middle ? box.y + (box.h - r.size.y) / 2
                                               : box.y + box.h - r.size.y;
    Vec2 pos{x, y};
    const Affine2& t = list.transform();
    float unit = std::fabs(t.a - 1) + std::fabs(t.d - 1) + std::fabs(t.b) + std::fabs(t.c);
    if (unit < 1e-4f) {
        // Translation only: put texel corners on output pixel corners, so sampling is 1:1.
        Vec2 out = output.toOutput(t.apply(pos));
        Vec2 snapped{std::round(out.x), std::round(out.y)};
        pos = pos + (snapped - out) / output.scale;
    }
    Rect quad{pos.x, pos.y, r.pixelSize.x / output.scale, r.pixelSize.y / output.scale};
    list.addTexturedQuad(quad, r.texture);
    return quad;
}

void TextRenderer::endFrame() {
    ++frame_;
    // Text fitted to its box asks for many pixel sizes over a long session, and each open
    // size keeps its own glyphs: past a bound they all close here, between frames, where no
    // layout holds one, and the sizes in use open again as they are drawn.
    if (fonts_.size() > kMaxOpenFonts) {
        for (auto& [key, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (frame_ - it->second.lastUsed > static_cast<uint64_t>(evictAfter_)) {
            if (it->second.result.texture) textures_.remove(it->second.result.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

// Ids handed out earlier stop resolving in the store, so draw lists that still use them must be
// finished first. Fonts stay open.
void TextRenderer::clearCache() {
    for (auto& [key, e] : cache_)
        if (e.result.texture) textures_.remove(e.result.texture);
    cache_.clear();
}

}  // namespace engine
