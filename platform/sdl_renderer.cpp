/*
 * Draws rooms through an SDL renderer, turning painted pictures, discs and lines of text into
 * textures that are cached by key and reused over frames. A frame runs from begin_frame() through
 * the draw calls to end_frame(); each draw fetches its texture, tints it and copies it to the
 * screen or the current surface. Sprite and text textures share one byte budget: keep() counts
 * them and trim() drops the ones drawn longest ago, judged by the frame counter. With SDL's
 * software renderer, large veils, mirrored sprites and turned sprites take paths of their own.
 * SoftwareRenderer does the same drawing into a plain memory surface that can be read back or
 * saved.
 */
#include "platform/sdl_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/sdl_libs.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "platform/ttf_faces.h"

namespace velmora {

namespace {

constexpr int kMaxShapeRadius = 256;  // larger discs are this one stretched

// The weights add up to 1, so white stays 255 and black 0; pure red becomes 0.299 * 255 = 76.2,
// thus 76 in all three channels.
Color grey_of(Color c) {
  int l = int(std::lround(0.299 * color_r(c) + 0.587 * color_g(c) + 0.114 * color_b(c)));
  return make_color_rgb(l, l, l);
}

// Clamped before scaling, since a value such as 1.2 would otherwise wrap around in eight bits. An
// alpha of 0.5 gives 127.5, rounded to 128.
Uint8 alpha8(double a) { return Uint8(std::lround(std::clamp(a, 0.0, 1.0) * 255)); }

}  // namespace

// A null renderer is accepted here and leaves software_ at its initial value, as does a failed
// query.
SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r) {
  SDL_RendererInfo info;
  if (r_ && SDL_GetRendererInfo(r_, &info) == 0)
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderer::~SdlRenderer() { release_all(); }

// Leaves the maps empty, turned_ null and the byte count at zero, so calling it twice does no
// harm. That matters for SoftwareRenderer, whose destructor calls it and is followed by the base
// destructor calling it again.
void SdlRenderer::release_all() {
  for (auto& [k, t] : sprites_) SDL_DestroyTexture(t.t);
  for (auto& [k, t] : shapes_) SDL_DestroyTexture(t.t);
  for (auto& [k, t] : texts_) SDL_DestroyTexture(t.t);
  for (auto& [k, t] : surfaces_)
    if (t) SDL_DestroyTexture(t);
  sprites_.clear();
  shapes_.clear();
  texts_.clear();
  awaited_.clear();
  tex_bytes_ = 0;
  if (turned_) SDL_DestroyTexture(turned_);
  turned_ = nullptr;
  turned_w_ = turned_h_ = 0;
  surfaces_.clear();
}

// The ids are copied out first because release_all() empties the map, and the target is set back
// to the screen before the texture it may point to is destroyed. Sprites, shapes and texts are
// simply made again when next drawn; a surface's content is gone, so its id is put back with a
// null texture.
void SdlRenderer::lose_textures() {
  // Surface ids stay known so that surface_exists() answers false for them.
  std::vector<int> ids;
  for (auto& [k, t] : surfaces_) ids.push_back(k);
  if (r_) SDL_SetRenderTarget(r_, nullptr);
  target_ = 0;
  release_all();
  for (int id : ids) surfaces_[id] = nullptr;
}

// Counts a new texture against the budget and marks it as used in this frame. Callers store the
// texture in its map only afterwards, so the trim started here cannot drop the very texture being
// added. Each keep() must be followed by that store, or its bytes would stay counted for good.
void SdlRenderer::keep(Tex& t) {
  t.used = frame_;
  tex_bytes_ += t.bytes();
  if (tex_bytes_ > budget_) trim();
}

// Textures used in the current frame are not candidates, because they may still be in use by the
// draw that led here. The total can therefore stay over the budget when one frame needs more than
// it holds. Discs and surfaces are not counted and not dropped here.
void SdlRenderer::trim() {
  // Down to a tenth under the budget, the textures drawn longest ago first.
  struct Old {
    std::uint64_t used;
    std::unordered_map<std::string, Tex>* map;
    std::string key;
  };
  // The keys are copies, so erasing one entry cannot disturb the others still waiting in the list.
  std::vector<Old> old;
  for (auto* m : {&sprites_, &texts_})
    for (auto& [k, t] : *m)
      if (t.used < frame_) old.push_back({t.used, m, k});
  std::sort(old.begin(), old.end(), [](const Old& a, const Old& b) { return a.used < b.used; });
  // Stopping a tenth lower leaves room for some new textures before the next sort: with a budget
  // of 100 MB, trimming starts above 100 and ends at 90 or less.
  std::size_t goal = budget_ / 10 * 9;
  for (const Old& o : old) {
    if (tex_bytes_ <= goal) break;
    auto it = o.map->find(o.key);
    tex_bytes_ -= it->second.bytes();
    if (it->second.t) SDL_DestroyTexture(it->second.t);
    o.map->erase(it);
  }
}

// Makes a texture ahead of its first draw. The key must be built just as sprite_tex() builds it
// for a draw without grey, or the texture would be made and never found.
void SdlRenderer::prepare_sprite(const std::string& name, int frame) {
  const SpriteDef* d = sprite_find(name);
  if (!d) return;
  int n = std::max(d->frames, 1);
  // The double remainder brings negative frames into range: frame -1 of 4 gives (-1 + 4) % 4 = 3.
  std::string key = name + '\1' + std::to_string(((frame % n) + n) % n);
  // A frame drawn while its picture was being painted gets its texture now,
  // whatever the textures hold: by its next draw the picture may be gone (a
  // page of figures cycles through more pictures than their budget holds).
  const bool awaited = awaited_.erase(key) > 0;
  if (sprites_.count(key)) return;
  // Textures nobody has asked for yet may fill only half the budget, so that they do not push out
  // those in use. The size is reckoned from the whole picture at four bytes a pixel, before any
  // cropping.
  if (!awaited && tex_bytes_ + std::size_t(d->width) * std::size_t(d->height) * 4 > budget_ / 2)
    return;
  SpriteImage img = sprite_image(name, frame);
  if (img.placeholder || !img.image) return;
  Tex t = upload(*img.image, true);
  keep(t);
  if (!awaited) t.used = 0;  // ready, but the first to go
  sprites_[key] = t;
}

// Tells whether a draw would show the sprite now, by fetching its texture as a draw would. A
// missing one is thereby created or noted as awaited; wanted_now_ lifts the per-frame time limit
// on uploads for this one call.
bool SdlRenderer::sprite_ready(const std::string& name, int frame) {
  const SpriteDef* d = sprite_find(name);
  if (!d || !d->paint) return true;  // a placeholder is drawn at once
  double xo, yo;
  wanted_now_ = true;
  Tex t = sprite_tex(name, frame, xo, yo);
  wanted_now_ = false;
  return t.t != nullptr;
}

// Raising frame_ first makes everything drawn in earlier frames a candidate for trim(). The
// target, the grey mode and the view offset go back to their defaults, so nothing set during the
// last frame leaks into this one.
void SdlRenderer::begin_frame(int room_w, int room_h, Color bg) {
  ++frame_;
  uploading_ = 0;
  out_w_ = room_w;
  out_h_ = room_h;
  SDL_SetRenderTarget(r_, nullptr);
  target_ = 0;
  grey_ = false;
  vx_ = vy_ = 0;
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, Uint8(color_r(bg)), Uint8(color_g(bg)), Uint8(color_b(bg)), 255);
  SDL_RenderClear(r_);
  // The fills and lines that follow rely on this mode to honour their alpha.
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::finish_drawing() { SDL_RenderFlush(r_); }

// A surface left as the target is dropped first, so that what is shown is the screen. Without
// present, the queued drawing is still carried out, only not shown.
void SdlRenderer::end_frame() {
  if (target_) SDL_SetRenderTarget(r_, nullptr);
  target_ = 0;
  if (present)
    SDL_RenderPresent(r_);
  else
    SDL_RenderFlush(r_);
}

// Turns a canvas into a texture and notes facts that let draws take shortcuts: whether it is
// opaque and whether it has one colour. pw and ph keep the full size, cx, cy, w and h the part
// held, so callers can work out where the cropped part belongs. On failure the result has a null
// texture but valid sizes.
SdlRenderer::Tex SdlRenderer::upload(const Canvas& c, bool crop) {
  Tex t;
  t.w = t.pw = c.width();
  t.h = t.ph = c.height();
  if (crop && t.w > 0 && t.h > 0) {
    // The rows and columns where anything shows (alpha is the top byte of RGBA32's last).
    const std::vector<std::uint32_t>& px = c.pixels();
    int x0 = t.w, x1 = -1, y0 = t.h, y1 = -1;
    for (int y = 0; y < t.h; ++y) {
      const std::uint32_t* row = px.data() + std::size_t(y) * std::size_t(t.w);
      int l = 0, r = t.w - 1;
      while (l < t.w && !(row[l] & 0xFF000000u)) ++l;
      if (l == t.w) continue;
      while (!(row[r] & 0xFF000000u)) --r;
      x0 = std::min(x0, l);
      x1 = std::max(x1, r);
      if (y0 == t.h) y0 = y;
      y1 = y;
    }
    // One clear pixel is kept around the visible part where the picture has it, so that smooth
    // scaling fades out at the edge. For a picture 100 wide with visible columns 10 to 19, cx is 9
    // and w is min(100, 21) - 9 = 12. A picture with nothing visible is left uncropped.
    if (x1 >= 0) {
      t.cx = std::max(0, x0 - 1);
      t.cy = std::max(0, y0 - 1);
      t.w = std::min(t.pw, x1 + 2) - t.cx;
      t.h = std::min(t.ph, y1 + 2) - t.cy;
    }
  }
  // Only the cropped part is converted: the source pointer starts at its top left pixel, while the
  // source pitch stays that of the whole picture.
  std::vector<std::uint32_t> argb(std::size_t(t.w) * std::size_t(t.h));
  SDL_ConvertPixels(t.w, t.h, SDL_PIXELFORMAT_RGBA32,
                    c.pixels().data() + std::size_t(t.cy) * std::size_t(t.pw) + std::size_t(t.cx),
                    t.pw * 4, SDL_PIXELFORMAT_ARGB8888, argb.data(), t.w * 4);
  t.opaque =
      std::all_of(argb.begin(), argb.end(), [](std::uint32_t p) { return (p >> 24) == 255; });
  t.colour = argb.empty() ? 0 : argb[0];
  t.uniform = !argb.empty() &&
              std::all_of(argb.begin(), argb.end(), [&](std::uint32_t p) { return p == t.colour; });
  // A sprite of one colour (a veil) needs one pixel of texture: it is drawn
  // as a filled rectangle, or that pixel stretched when turned or in part.
  t.one_pixel = crop && t.uniform;
  t.t = t.one_pixel
            ? SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)
            : SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, t.w, t.h);
  if (!t.t) return t;
  SDL_UpdateTexture(t.t, nullptr, argb.data(), t.one_pixel ? 4 : t.w * 4);
  SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
  return t;
}

// Finds or makes the texture of one frame and reports the picture's origin in xo and yo. A null
// texture means nothing can be drawn yet, and callers then skip the draw. The key is the name, the
// frame and a mark for grey, so the coloured and the grey version live side by side.
SdlRenderer::Tex SdlRenderer::sprite_tex(const std::string& name, int frame, double& xo, double& yo,
                                         std::string* key_out) {
  // A texture made already needs no painted picture: that one may be forgotten.
  const SpriteDef* d = sprite_find(name);
  bool placeholder = !d || !d->paint;
  int n = d ? std::max(d->frames, 1) : 1;
  int f = placeholder ? 0 : ((frame % n) + n) % n;
  std::string key = name;
  key += '\1';
  key += std::to_string(f);
  if (grey_) key += "\1g";
  if (key_out) *key_out = key;
  auto it = sprites_.find(key);
  if (it != sprites_.end()) {
    xo = d ? d->xorig : 0;
    yo = d ? d->yorig : 0;
    it->second.used = frame_;
    return it->second;
  }
  SpriteImage img = sprite_image_if_ready(name, f);
  xo = img.xorig;
  yo = img.yorig;
  if (img.placeholder && !sprite_exists(name)) sprite_note_missing(name);
  if (!img.image) {                                // being painted: shown once it is
    if (awaited_.size() > 4096) awaited_.clear();  // never taken in (a room left meanwhile)
    awaited_.insert(key);
    return {};
  }
  // While pictures arrive from the painter thread, a frame makes only a few
  // milliseconds of new textures; the rest show in the next frames.
  constexpr double kUploadsPerFrame = 0.006;
  // The limit is tested before an upload, not during it, so a frame can run over by one picture.
  // With uploads of 4 ms each, the second still starts at 4 ms and ends at 8, and the third waits
  // for the next frame.
  if (uploading_ > kUploadsPerFrame && sprite_painter_running() && !wanted_now_) return {};
  auto start = std::chrono::steady_clock::now();
  Tex t = grey_ ? upload(img.image->greyed(), true) : upload(*img.image, true);
  uploading_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  keep(t);
  sprites_[key] = t;
  return t;
}

// Made without cropping, so the texture is exactly 2 * radius on each side; round_rect() depends
// on that when it cuts the shape into quarters. These textures do not go through keep(), but the
// clamp limits them to 256 radii, each as disc and ring.
SdlRenderer::Tex SdlRenderer::shape_tex(int radius, bool ring) {
  radius = std::clamp(radius, 1, kMaxShapeRadius);
  auto key = std::make_pair(radius, ring);
  auto it = shapes_.find(key);
  if (it != shapes_.end()) return it->second;
  Canvas c(2 * radius, 2 * radius);
  if (ring)
    c.ring(radius, radius, std::max(0.0, radius - 1.5), radius, solid(c_white));
  else
    c.circle(radius, radius, radius, solid(c_white));
  Tex t = upload(c);
  shapes_[key] = t;
  return t;
}

// The font and the exact line form the key, so changing text makes a new texture per wording, and
// trim() removes the old ones in time.
SdlRenderer::Tex SdlRenderer::text_tex(const std::string& font, const std::string& line) {
  std::string key = font;
  key += '\1';
  key += line;
  auto it = texts_.find(key);
  if (it != texts_.end()) {
    it->second.used = frame_;
    return it->second;
  }
  Tex t;
  // Glyphs are white; the colour is applied as a modulation when drawn.
  std::unique_lock<std::recursive_mutex> lock(font_mutex());
  if (TTF_Font* f = font_get(font)) {
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, line.c_str(), SDL_Color{255, 255, 255, 255})) {
      t.t = SDL_CreateTextureFromSurface(r_, s);
      t.w = s->w;
      t.h = s->h;
      SDL_FreeSurface(s);
      if (t.t) {
        SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t.t, SDL_ScaleModeLinear);
      }
    }
  }
  // A line that could not be rendered is stored too, with a null texture. It is then not tried
  // again at every draw, and text() skips it.
  keep(t);
  texts_[key] = t;
  return t;
}

void SdlRenderer::set_color(Color c, double alpha) {
  if (grey_) c = grey_of(c);
  SDL_SetRenderDrawColor(r_, Uint8(color_r(c)), Uint8(color_g(c)), Uint8(color_b(c)),
                         alpha8(alpha));
}

static void tint(SDL_Texture* t, Color c, double alpha, bool grey) {
  if (grey) c = grey_of(c);
  SDL_SetTextureColorMod(t, Uint8(color_r(c)), Uint8(color_g(c)), Uint8(color_b(c)));
  SDL_SetTextureAlphaMod(t, alpha8(alpha));
}

// Draws by the cheapest way that fits: a plain fill for one colour, a kept mirrored copy, own
// sampling for large turned pictures, and otherwise SDL's copy. Negative scales mirror, and a
// positive angle turns counter-clockwise.
void SdlRenderer::sprite(const std::string& name, int frame, double x, double y, double xs,
                         double ys, double angle, Color blend, double alpha) {
  if (alpha <= 0 || xs == 0 || ys == 0) return;
  double xo, yo;
  std::string key;
  Tex t = sprite_tex(name, frame, xo, yo, &key);
  if (!t.t) return;
  double axs = std::abs(xs), ays = std::abs(ys);
  // A mirrored image keeps its origin on the same point; ex, ey are the
  // origin's place in the texture as drawn (its crop taken off, mirrored).
  double ex = (xs < 0 ? t.pw - xo : xo) - (xs < 0 ? t.pw - t.cx - t.w : t.cx);
  double ey = (ys < 0 ? t.ph - yo : yo) - (ys < 0 ? t.ph - t.cy - t.h : t.cy);
  SDL_FRect dst{float(x - ox() - ex * axs), float(y - oy() - ey * ays), float(t.w * axs),
                float(t.h * ays)};
  if (t.uniform && angle == 0) {  // a veil of one colour: no picture needed
    Color c = make_color_rgb(int(t.colour >> 16 & 255) * color_r(blend) / 255,
                             int(t.colour >> 8 & 255) * color_g(blend) / 255,
                             int(t.colour & 255) * color_b(blend) / 255);
    // The colour's own alpha, in the top byte, is multiplied in: a veil of alpha 128 drawn at 0.5
    // is filled at about 0.25.
    const double a = alpha * double(t.colour >> 24) / 255;
    if (blend_fill(dst.x, dst.y, dst.w, dst.h, c, a)) return;
    set_color(c, a);
    SDL_RenderFillRectF(r_, &dst);
    return;
  }
  int flip = (xs < 0 ? SDL_FLIP_HORIZONTAL : 0) | (ys < 0 ? SDL_FLIP_VERTICAL : 0);
  // On success the flip is already in the texture, so it is cleared and the plain copy below
  // applies. If the copy could not be made, SDL does the mirroring.
  if (flip && angle == 0 && software_) {
    Tex m = mirrored(key, t, flip);
    if (m.t) {
      t = m;
      flip = 0;
    }
  }
  if (angle != 0 && draw_turned(key, name, frame, x - ox(), y - oy(), ex, ey, axs, ays, xs < 0,
                                ys < 0, angle, blend, alpha))
    return;
  tint(t.t, blend, alpha, grey_);
  bool copy = t.opaque && alpha >= 1 && angle == 0;  // e.g. the stage: a plain copy is much faster
  // Set at each draw, because an earlier plain copy or the making of a mirrored copy leaves the
  // texture without blending.
  SDL_SetTextureBlendMode(t.t, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  if (angle == 0 && !flip) {
    SDL_RenderCopyF(r_, t.t, nullptr, &dst);
  } else {
    // SDL turns clockwise for positive angles, hence the minus sign. The centre is given relative
    // to dst and is the origin, which therefore stays on (x, y).
    SDL_FPoint c{float(ex * axs), float(ey * ays)};
    SDL_RenderCopyExF(r_, t.t, nullptr, &dst, -angle, &c, SDL_RendererFlip(flip));
  }
}

// The copy is stored in sprites_ under the sprite's key with the flip value added, so it is
// counted and trimmed like any other. It has the size of the cropped picture, which lets the
// caller keep the destination it has worked out.
SdlRenderer::Tex SdlRenderer::mirrored(const std::string& key, const Tex& t, int flip) {
  // SDL's software renderer makes a mirrored copy of the whole picture at
  // every mirrored draw (the mascot shop's boxes, the aisles' figures); the
  // mirrored picture is kept as a texture of its own instead.
  std::string k = key + "\1f" + char('0' + flip);
  auto it = sprites_.find(k);
  if (it != sprites_.end()) {
    it->second.used = frame_;
    return it->second;
  }
  Tex m = t;
  // The mirrored entry must not share the pixels kept for turning, which belong to the unmirrored
  // picture.
  m.argb.reset();
  m.t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, t.w, t.h);
  if (!m.t) return {};
  // This can happen in the middle of drawing to a surface, so the target and the blend mode are
  // remembered and put back.
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_GetRenderDrawBlendMode(r_, &mode);
  SDL_SetRenderTarget(r_, m.t);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  // The texture may still carry the tint and alpha of its last draw; without this reset they would
  // be baked into the copy. Blending is off so that the pixels, alpha included, go over unchanged.
  SDL_SetTextureColorMod(t.t, 255, 255, 255);
  SDL_SetTextureAlphaMod(t.t, 255);
  SDL_SetTextureBlendMode(t.t, SDL_BLENDMODE_NONE);
  SDL_RenderCopyEx(r_, t.t, nullptr, nullptr, 0, nullptr, SDL_RendererFlip(flip));
  SDL_SetRenderTarget(r_, before);
  SDL_SetRenderDrawBlendMode(r_, mode);
  SDL_SetTextureBlendMode(m.t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(m.t, SDL_ScaleModeLinear);
  keep(m);
  sprites_[k] = m;
  return m;
}

// Returns true when the sprite is dealt with, even if none of it is on screen, and false when the
// caller must let SDL draw it. It maps each screen pixel back into the picture and blends the four
// nearest picture pixels. Small pictures are left to SDL.
bool SdlRenderer::draw_turned(const std::string& key, const std::string& name, int frame, double x,
                              double y, double ex, double ey, double axs, double ays, bool flip_x,
                              bool flip_y, double angle, Color blend, double alpha) {
  // SDL's software renderer makes a new turned copy of the whole picture at
  // every draw and blends all of it; a turning wheel costs a third of a frame
  // that way. Here only the pixels it covers on screen are sampled, into one
  // kept texture.
  if (!software_ || target_ || grey_) return false;
  auto it = sprites_.find(key);
  if (it == sprites_.end() || it->second.w * it->second.h < 160 * 160) return false;
  Tex& t = it->second;
  if (!t.argb) {
    SpriteImage img = sprite_image_if_ready(name, frame);
    if (!img.image) return false;
    // With a clear border of one pixel, sampling needs no test at the edges.
    const int pw = t.w + 2;
    auto px =
        std::make_shared<std::vector<std::uint32_t>>(std::size_t(pw) * std::size_t(t.h + 2), 0u);
    const std::uint32_t* from =
        img.image->pixels().data() + std::size_t(t.cy) * std::size_t(t.pw) + std::size_t(t.cx);
    // The picture starts at row 1, column 1 of the bordered block, hence the offset of one row and
    // one pixel.
    SDL_ConvertPixels(t.w, t.h, SDL_PIXELFORMAT_RGBA32, from, t.pw * 4, SDL_PIXELFORMAT_ARGB8888,
                      px->data() + pw + 1, pw * 4);
    // The old size is taken off before the pixels are attached and the new one added after, so
    // that trim() later subtracts just what was counted. keep() is not used, as its trim could
    // erase entries while t refers into the map.
    tex_bytes_ -= t.bytes();
    t.argb = std::move(px);
    tex_bytes_ += t.bytes();
  }
  const std::uint32_t* src = t.argb->data();
  const int w = t.w, h = t.h, pw = w + 2;
  const double a = angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  // Screen = (x, y) + R * local; local = (picture point - origin) * scale.
  double l0 = -ex * axs, t0 = -ey * ays, l1 = (w - ex) * axs, t1 = (h - ey) * ays;
  // The four turned corners give the box on screen that holds the picture; clipped to the room, it
  // bounds the work to visible pixels.
  double minx = 1e9, miny = 1e9, maxx = -1e9, maxy = -1e9;
  for (double lx : {l0, l1})
    for (double ly : {t0, t1}) {
      double sx = x + lx * ca + ly * sa, sy = y - lx * sa + ly * ca;
      minx = std::min(minx, sx);
      maxx = std::max(maxx, sx);
      miny = std::min(miny, sy);
      maxy = std::max(maxy, sy);
    }
  int bx0 = std::max(0, int(std::floor(minx))), by0 = std::max(0, int(std::floor(miny)));
  int bx1 = std::min(out_w_, int(std::ceil(maxx)) + 1),
      by1 = std::min(out_h_, int(std::ceil(maxy)) + 1);
  if (bx1 <= bx0 || by1 <= by0) return true;  // nothing of it on screen
  const int bw = bx1 - bx0, bh = by1 - by0;
  scratch_.assign(std::size_t(bw) * std::size_t(bh), 0);
  // A step along a screen row moves through the picture by (du, dv); u and v
  // count from the clear border, so the picture's pixels lie between 1 and w or h.
  const double du = (flip_x ? -ca : ca) / axs, dv = (flip_y ? -sa : sa) / ays;
  // Mixes two colour channels in one multiplication; the gaps in the mask leave room for the
  // products, as 255 * 256 still fits in 16 bits. Mixing 0 and 200 with f = 64 gives 200 * 64 /
  // 256 = 50.
  auto lerp = [](std::uint32_t p, std::uint32_t q, std::uint32_t f) {  // f out of 256
    return ((((p & 0xFF00FFu) * (256 - f) + (q & 0xFF00FFu) * f) >> 8) & 0xFF00FFu) |
           (((p >> 8 & 0xFF00FFu) * (256 - f) + (q >> 8 & 0xFF00FFu) * f) & 0xFF00FF00u);
  };
  // The columns of a row where coordinate c0 + k * col stays inside (0, n + 1).
  auto inside = [](double c0, double k, double n, double& lo, double& hi) {
    const double e = 1e-4;
    if (std::abs(k) < 1e-12) {
      if (c0 <= e || c0 >= n + 1 - e) hi = lo - 1;
      return;
    }
    double p = (e - c0) / k, q = (n + 1 - e - c0) / k;
    lo = std::max(lo, std::min(p, q));
    hi = std::min(hi, std::max(p, q));
  };
  for (int row = 0; row < bh; ++row) {
    double dx = bx0 + 0.5 - x, dy = by0 + row + 0.5 - y;
    // The inverse of the turn above: the pixel's centre is turned back, unscaled and counted from
    // the picture's top left. The 0.5 added next puts the centre of the first picture pixel, at
    // 0.5, on index 1 of the bordered block.
    double qx = (dx * ca - dy * sa) / axs + ex, qy = (dx * sa + dy * ca) / ays + ey;
    double u0 = (flip_x ? w - qx : qx) + 0.5, v0 = (flip_y ? h - qy : qy) + 0.5;
    double lo = 0, hi = bw - 1;
    inside(u0, du, w, lo, hi);
    inside(v0, dv, h, lo, hi);
    int c0 = int(std::ceil(lo)), c1 = int(std::floor(hi));
    if (c1 < c0) continue;
    // Positions are 16.16 fixed point: the upper half is the pixel index, and the top eight bits
    // of the lower half are the mixing weight. Starting at c0 rather than at column 0 keeps the
    // numbers within the picture's range.
    std::int32_t U = std::int32_t((u0 + du * c0) * 65536), V = std::int32_t((v0 + dv * c0) * 65536);
    const std::int32_t dU = std::int32_t(du * 65536), dV = std::int32_t(dv * 65536);
    std::uint32_t* out = scratch_.data() + std::size_t(row) * std::size_t(bw);
    for (int col = c0; col <= c1; ++col, U += dU, V += dV) {
      // Rounding in the steps can drift slightly past the end. The clamp to w and h keeps the
      // neighbours p[1] and p[pw] within the border.
      int xi = std::clamp(U >> 16, 0, w), yi = std::clamp(V >> 16, 0, h);
      std::uint32_t fx = std::uint32_t(U >> 8 & 255), fy = std::uint32_t(V >> 8 & 255);
      const std::uint32_t* p = src + std::size_t(yi) * std::size_t(pw) + std::size_t(xi);
      out[col] = lerp(lerp(p[0], p[1], fx), lerp(p[pw], p[pw + 1], fx), fy);
    }
  }
  // The texture grows in each direction and does not shrink with smaller sprites: 300 by 200 asked
  // for 250 by 260 becomes 300 by 260. This avoids making a new one at every step of a turning
  // picture, whose box changes with the angle.
  if (!turned_ || turned_w_ < bw || turned_h_ < bh) {
    if (turned_) SDL_DestroyTexture(turned_);
    turned_w_ = std::max(turned_w_, bw);
    turned_h_ = std::max(turned_h_, bh);
    turned_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                turned_w_, turned_h_);
    if (!turned_) return false;
    SDL_SetTextureBlendMode(turned_, SDL_BLENDMODE_BLEND);
  }
  // Only this corner is filled and copied, so leftovers of a larger sprite elsewhere in the
  // texture do not show.
  SDL_Rect area{0, 0, bw, bh};
  SDL_UpdateTexture(turned_, &area, scratch_.data(), bw * 4);
  tint(turned_, blend, alpha, false);
  SDL_Rect dst{bx0, by0, bw, bh};
  SDL_RenderCopy(r_, turned_, &area, &dst);
  return true;
}

// The part is given in coordinates of the whole picture, and (x, y) is where its top left corner
// goes, without regard to the sprite's origin.
void SdlRenderer::sprite_part(const std::string& name, int frame, double left, double top, double w,
                              double h, double x, double y, double xs, double ys, Color blend,
                              double alpha) {
  if (alpha <= 0) return;
  double xo, yo;
  Tex t = sprite_tex(name, frame, xo, yo);
  if (!t.t) return;
  // Clip the part to what the texture holds of the image, moving the destination with it.
  double l = std::max(double(t.cx), left), tp = std::max(double(t.cy), top);
  double r = std::min(double(t.cx + t.w), left + w), b = std::min(double(t.cy + t.h), top + h);
  if (r <= l || b <= tp) return;
  SDL_Rect src{int(l) - t.cx, int(tp) - t.cy, int(std::ceil(r - l)), int(std::ceil(b - tp))};
  SDL_Rect pixel{0, 0, 1, 1};
  // With a crop starting at column 9, a part from column 0 drawn at x = 100 and scale 2 begins at
  // 100 + 9 * 2 = 118. What was cropped away is clear and need not be drawn.
  SDL_FRect dst{float(x - ox() + (l - left) * xs), float(y - oy() + (tp - top) * ys),
                float(src.w * xs), float(src.h * ys)};
  tint(t.t, blend, alpha, grey_);
  SDL_RenderCopyF(r_, t.t, t.one_pixel ? &pixel : &src, &dst);
}

// Null for a renderer that draws into a plain surface, as that one has no window; blend_fill()
// then leaves the work to SDL.
SDL_Surface* SdlRenderer::screen_surface() {
  SDL_Window* w = software_ ? SDL_RenderGetWindow(r_) : nullptr;
  return w ? SDL_GetWindowSurface(w) : nullptr;
}

// Writes a large translucent rectangle straight into the window's surface. True means the fill is
// done, including the case where it lies wholly outside; false means nothing was filled and the
// caller must do it through SDL. Opaque fills are left to SDL.
bool SdlRenderer::blend_fill(float x, float y, float w, float h, Color c, double alpha) {
  // SDL blends a fill one pixel at a time through its general macros; a
  // full-screen veil was a third of a veiled screen's frame.
  if (!own_veils || !software_ || target_ || alpha <= 0 || alpha >= 1 || w * h < 128 * 128)
    return false;
  SDL_Surface* s = screen_surface();
  if (!s || SDL_RenderIsClipEnabled(r_)) return false;
  const Uint32 fmt = s->format->format;
  if (fmt != SDL_PIXELFORMAT_ARGB8888 && fmt != SDL_PIXELFORMAT_RGB888) return false;
  // Only where the room is drawn unscaled onto the whole surface.
  int lw = 0, lh = 0;
  SDL_RenderGetLogicalSize(r_, &lw, &lh);
  float sx = 1, sy = 1;
  SDL_RenderGetScale(r_, &sx, &sy);
  SDL_Rect vp;
  SDL_RenderGetViewport(r_, &vp);
  if ((lw || lh) && (lw != s->w || lh != s->h)) return false;
  if (sx != 1 || sy != 1 || vp.x != 0 || vp.y != 0) return false;
  // The rectangle as SDL's software renderer makes it of a float one, clipped.
  SDL_Rect r{int(x), int(y), std::max(int(w), 1), std::max(int(h), 1)};
  SDL_Rect all{0, 0, s->w, s->h};
  if (!SDL_IntersectRect(&r, &all, &r)) return true;
  if (grey_) c = grey_of(c);
  // SDL's own arithmetic, a table per channel: out = in * (255 - a) / 255 + colour * a / 255.
  const unsigned a = alpha8(alpha), inva = 255 - a;
  const unsigned pr = unsigned(color_r(c)) * a / 255, pg = unsigned(color_g(c)) * a / 255,
                 pb = unsigned(color_b(c)) * a / 255;
  const bool argb = fmt == SDL_PIXELFORMAT_ARGB8888;
  Uint32 tr[256], tg[256], tb[256], ta[256];
  for (unsigned v = 0; v < 256; ++v) {
    const unsigned k = inva * v / 255;
    tr[v] = (k + pr) << 16;
    tg[v] = (k + pg) << 8;
    tb[v] = k + pb;
    ta[v] = argb ? (k + a) << 24 : 0;
  }
  SDL_RenderFlush(r_);  // what SDL has queued lies under the veil
  if (SDL_MUSTLOCK(s) && SDL_LockSurface(s) != 0) return false;
  for (int j = r.y; j < r.y + r.h; ++j) {
    // The pitch is in bytes and may be more than the row's pixels, so the row is found by bytes
    // before r.x is added in pixels.
    Uint32* p = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + j * s->pitch) + r.x;
    for (int i = 0; i < r.w; ++i) {
      const Uint32 q = p[i];
      p[i] = ta[q >> 24] | tr[(q >> 16) & 255] | tg[(q >> 8) & 255] | tb[q & 255];
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return true;
}

// Corners may come in any order. blend_fill() applies the grey mode itself, just as set_color()
// does, so the colour is passed on unchanged.
void SdlRenderer::rect(double x1, double y1, double x2, double y2, Color c, double alpha,
                       bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  SDL_FRect rc{float(x1 - ox()), float(y1 - oy()), float(x2 - x1), float(y2 - y1)};
  if (!outline && blend_fill(rc.x, rc.y, rc.w, rc.h, c, alpha)) return;
  set_color(c, alpha);
  if (outline)
    SDL_RenderDrawRectF(r_, &rc);
  else
    SDL_RenderFillRectF(r_, &rc);
}

void SdlRenderer::round_rect(double x1, double y1, double x2, double y2, double radius, Color c,
                             double alpha, bool outline) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  x1 -= ox();
  x2 -= ox();
  y1 -= oy();
  y2 -= oy();
  double w = x2 - x1, h = y2 - y1;
  // The radius is cut to half the shorter side and to whole pixels: a box of 100 by 30 with radius
  // 20 gets corners of 15. Below one pixel it is drawn as a plain rectangle.
  double rr = std::floor(std::clamp(radius, 0.0, std::min(w, h) / 2));
  if (rr < 1) {
    set_color(c, alpha);
    SDL_FRect rc{float(x1), float(y1), float(w), float(h)};
    if (outline)
      SDL_RenderDrawRectF(r_, &rc);
    else
      SDL_RenderFillRectF(r_, &rc);
    return;
  }
  // Corners from a cached anti-aliased disc (or ring), straight parts as rectangles.
  Tex t = shape_tex(int(rr), outline);
  if (!t.t) return;
  tint(t.t, c, alpha, grey_);
  // Half the texture, not rr: beyond kMaxShapeRadius the two differ, and a corner of 300 is drawn
  // from a quarter of 256, stretched.
  int R = t.w / 2;
  float f = float(rr);
  SDL_Rect q[4] = {{0, 0, R, R}, {R, 0, R, R}, {0, R, R, R}, {R, R, R, R}};
  SDL_FRect d[4] = {{float(x1), float(y1), f, f},
                    {float(x2 - rr), float(y1), f, f},
                    {float(x1), float(y2 - rr), f, f},
                    {float(x2 - rr), float(y2 - rr), f, f}};
  for (int i = 0; i < 4; ++i) SDL_RenderCopyF(r_, t.t, &q[i], &d[i]);
  set_color(c, alpha);
  float iw = float(w - 2 * rr), ih = float(h - 2 * rr);
  if (outline) {
    SDL_FRect e[4] = {{float(x1 + rr), float(y1), iw, 1.5f},
                      {float(x1 + rr), float(y2 - 1.5), iw, 1.5f},
                      {float(x1), float(y1 + rr), 1.5f, ih},
                      {float(x2 - 1.5), float(y1 + rr), 1.5f, ih}};
    SDL_RenderFillRectsF(r_, e, 4);
  } else {
    // A full-height middle and two side strips between the corners, without overlap, since a
    // translucent colour laid twice would show as darker bands. For 100 by 60 with corners of 10
    // these are 80 by 60 and twice 10 by 40.
    SDL_FRect e[3] = {{float(x1 + rr), float(y1), iw, float(h)},
                      {float(x1), float(y1 + rr), f, ih},
                      {float(x2 - rr), float(y1 + rr), f, ih}};
    SDL_RenderFillRectsF(r_, e, 3);
  }
}

// The texture is made for the radius rounded up and then scaled down to the exact size: a radius
// of 3.4 uses the disc of 4, 8 pixels wide, drawn 6.8 wide.
void SdlRenderer::circle(double x, double y, double r, Color c, double alpha, bool outline) {
  if (r <= 0) return;
  Tex t = shape_tex(int(std::ceil(r)), outline);
  if (!t.t) return;
  tint(t.t, c, alpha, grey_);
  SDL_FRect d{float(x - ox() - r), float(y - oy() - r), float(2 * r), float(2 * r)};
  SDL_RenderCopyF(r_, t.t, nullptr, &d);
}

void SdlRenderer::line(double x1, double y1, double x2, double y2, double width, Color c,
                       double alpha) {
  x1 -= ox();
  x2 -= ox();
  y1 -= oy();
  y2 -= oy();
  if (width <= 1.5) {
    set_color(c, alpha);
    SDL_RenderDrawLineF(r_, float(x1), float(y1), float(x2), float(y2));
    return;
  }
  double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0) return;
  // Half the width, at right angles to the line. From (0, 0) to (10, 0) with width 4 this is (0,
  // 2), giving corners at y = 2 and y = -2. The length test above prevents a division by zero.
  double nx = -dy / len * width / 2, ny = dx / len * width / 2;
  // Vertex colours do not pass through set_color() or tint(), so the grey mode has to be applied
  // here.
  if (grey_) c = grey_of(c);
  SDL_Color col{Uint8(color_r(c)), Uint8(color_g(c)), Uint8(color_b(c)), alpha8(alpha)};
  SDL_Vertex v[4] = {{{float(x1 + nx), float(y1 + ny)}, col, {0, 0}},
                     {{float(x1 - nx), float(y1 - ny)}, col, {0, 0}},
                     {{float(x2 - nx), float(y2 - ny)}, col, {0, 0}},
                     {{float(x2 + nx), float(y2 + ny)}, col, {0, 0}}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

void SdlRenderer::triangle(double x1, double y1, double x2, double y2, double x3, double y3,
                           Color c, double alpha, bool outline) {
  if (outline) {
    // line() takes off ox() and oy() itself, so the corners are passed on as they came.
    line(x1, y1, x2, y2, 1, c, alpha);
    line(x2, y2, x3, y3, 1, c, alpha);
    line(x3, y3, x1, y1, 1, c, alpha);
    return;
  }
  if (grey_) c = grey_of(c);
  SDL_Color col{Uint8(color_r(c)), Uint8(color_g(c)), Uint8(color_b(c)), alpha8(alpha)};
  SDL_Vertex v[3] = {{{float(x1 - ox()), float(y1 - oy())}, col, {0, 0}},
                     {{float(x2 - ox()), float(y2 - oy())}, col, {0, 0}},
                     {{float(x3 - ox()), float(y3 - oy())}, col, {0, 0}}};
  SDL_RenderGeometry(r_, nullptr, v, 3, nullptr, 0);
}

// Breaks the string into lines and places each by its own width and the height of the whole block,
// relative to the anchor (x, y). Scale and angle apply to the block as a whole, so the lines stay
// together when turned.
void SdlRenderer::text(double x, double y, const std::string& s, const TextStyle& st) {
  if (st.alpha <= 0 || s.empty()) return;
  std::vector<std::string> lines = text_lines(st.font, s, st.width);
  double lh = st.sep < 0 ? font_line_height(st.font) : st.sep;
  double block = lh * double(lines.size());
  // Three lines of 20 make a block of 60; aligned to the middle they start at -30, -10 and 10 from
  // the anchor.
  double top = st.valign == VAlign::top ? 0 : st.valign == VAlign::middle ? -block / 2 : -block;
  double xs = std::abs(st.xscale), ys = std::abs(st.yscale);
  double a = st.angle * M_PI / 180, ca = std::cos(a), sa = std::sin(a);
  x -= ox();
  y -= oy();
  const double shx = font_shift_x(st.font), shy = font_shift_y(st.font);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line draws nothing but still takes its height, as the offset below is reckoned from
    // i.
    if (lines[i].empty()) continue;
    Tex t = text_tex(st.font, lines[i]);
    if (!t.t) continue;
    double left = st.halign == HAlign::left     ? 0
                  : st.halign == HAlign::center ? -t.w / 2.0
                                                : -double(t.w);
    // Offset of the line's top left from the anchor, scaled, then turned with the text.
    double lx = (left + shx) * xs, ly = (top + shy + lh * double(i)) * ys;
    double px = x + lx * ca + ly * sa, py = y - lx * sa + ly * ca;
    SDL_FRect dst{float(px), float(py), float(t.w * xs), float(t.h * ys)};
    tint(t.t, st.color, st.alpha, grey_);
    if (st.angle == 0) {
      SDL_RenderCopyF(r_, t.t, nullptr, &dst);
    } else {
      // Each line turns about its own top left corner, which has already been moved to its turned
      // place.
      SDL_FPoint c{0, 0};
      SDL_RenderCopyExF(r_, t.t, nullptr, &dst, -st.angle, &c, SDL_FLIP_NONE);
    }
  }
}

// The first two corners carry c0 and a0, the other two c1 and a1, and SDL blends between them. The
// corners must go around the shape in order, as it is split into the triangles 0-1-2 and 0-2-3.
void SdlRenderer::beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
                       double a1) {
  // Software rasterising of large translucent triangles is slow: rows instead.
  if (software_) return Renderer::beam(xs, ys, c0, a0, c1, a1);
  if (grey_) {
    c0 = grey_of(c0);
    c1 = grey_of(c1);
  }
  SDL_Color k0{Uint8(color_r(c0)), Uint8(color_g(c0)), Uint8(color_b(c0)), alpha8(a0)};
  SDL_Color k1{Uint8(color_r(c1)), Uint8(color_g(c1)), Uint8(color_b(c1)), alpha8(a1)};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = {{float(xs[i] - ox()), float(ys[i] - oy())}, i < 2 ? k0 : k1, {0, 0}};
  int idx[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(r_, nullptr, v, 4, idx, 6);
}

// Returns 0 on failure, which surface_set_target() takes to mean the screen. A new target texture
// has undefined content, so it is cleared to transparent before use, and the previous target is
// put back. Sizes below 1 are raised to 1.
int SdlRenderer::surface_create(int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                     std::max(w, 1), std::max(h, 1));
  if (!t) return 0;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_Texture* prev = SDL_GetRenderTarget(r_);
  SDL_SetRenderTarget(r_, t);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  SDL_SetRenderTarget(r_, prev);
  int id = next_surface_++;
  surfaces_[id] = t;
  return id;
}

bool SdlRenderer::surface_exists(int id) {
  auto it = surfaces_.find(id);
  return it != surfaces_.end() && it->second;
}

// If drawing is going to this surface, the target returns to the screen before the texture is
// destroyed. An id whose texture was lost is forgotten here as well.
void SdlRenderer::surface_free(int id) {
  auto it = surfaces_.find(id);
  if (it == surfaces_.end()) return;
  if (target_ == id) surface_set_target(0);
  if (it->second) SDL_DestroyTexture(it->second);
  surfaces_.erase(it);
}

// An unknown or lost id changes nothing: drawing goes on to the target set before. Id 0 selects
// the screen.
void SdlRenderer::surface_set_target(int id) {
  if (id != 0 && !surface_exists(id)) return;
  SDL_SetRenderTarget(r_, id ? surfaces_[id] : nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  target_ = id;
}

void SdlRenderer::surface_draw_stretched(int id, double x, double y, double w, double h,
                                         double alpha) {
  // A texture cannot be read while it is the target, so drawing a surface onto itself is skipped.
  if (!surface_exists(id) || id == target_) return;
  SDL_Texture* t = surfaces_[id];
  // No grey here: the drawing inside the surface took on the grey mode in force when it was made.
  tint(t, c_white, alpha, false);
  SDL_FRect d{float(x - ox()), float(y - oy()), float(w), float(h)};
  SDL_RenderCopyF(r_, t, nullptr, &d);
}

// --- software renderer -------------------------------------------------------

std::unique_ptr<SoftwareRenderer> SoftwareRenderer::create(int w, int h) {
  // The surface is made first, since the renderer draws into its pixels. Until both exist nothing
  // owns them, so a failed renderer frees the surface here; afterwards the returned object owns
  // both.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                  SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    std::fprintf(stderr, "velmora: no software renderer: %s\n", SDL_GetError());
    SDL_FreeSurface(s);
    return nullptr;
  }
  return std::unique_ptr<SoftwareRenderer>(new SoftwareRenderer(s, r));
}

SoftwareRenderer::SoftwareRenderer(SDL_Surface* s, SDL_Renderer* r) : SdlRenderer(r), surf_(s) {}

// The order matters: the renderer writes to the surface until it is destroyed, so the surface goes
// last.
SoftwareRenderer::~SoftwareRenderer() {
  release_all();  // textures go before their renderer
  SDL_DestroyRenderer(sdl());
  SDL_FreeSurface(surf_);
}

int SoftwareRenderer::width() const { return surf_->w; }
int SoftwareRenderer::height() const { return surf_->h; }

// Coordinates outside the surface give 0. SDL queues its drawing, so the flush is needed for the
// pixel to show what has been drawn so far. The pitch is in bytes, thus a quarter of it in pixels.
Color SoftwareRenderer::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= surf_->w || y >= surf_->h) return 0;
  SDL_RenderFlush(sdl());
  auto v = static_cast<const Uint32*>(surf_->pixels)[std::size_t(y) * (surf_->pitch / 4) + x];
  Uint8 r, g, b;
  SDL_GetRGB(v, surf_->format, &r, &g, &b);
  return make_color_rgb(r, g, b);
}

bool SoftwareRenderer::save_png(const std::string& path) {
  SDL_RenderFlush(sdl());
  // The 24-bit copy leaves the alpha channel out, so the file holds only the colours.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surf_, SDL_PIXELFORMAT_RGB24, 0);
  if (!rgb) return false;
  std::string err;
  const ImageLib* img = image_lib(&err);
  // Two failures share one message: when the library could not be loaded, err already holds the
  // reason from image_lib(); when writing failed, it is taken from SDL.
  bool ok = img && img->SavePNG(rgb, path.c_str()) == 0;
  if (img && !ok) err = SDL_GetError();
  if (!ok) std::fprintf(stderr, "velmora: cannot write %s: %s\n", path.c_str(), err.c_str());
  SDL_FreeSurface(rgb);
  return ok;
}

// Gives callers the renderer by its base type, so they need not know the SDL classes; null when it
// could not be made.
std::unique_ptr<Renderer> make_software_renderer(int w, int h) {
  return SoftwareRenderer::create(w, h);
}

}  // namespace velmora
