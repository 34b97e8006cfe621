#pragma once
// Renderers on SDL_Renderer: the window's (accelerated where possible) and a
// software one that draws on a surface of the room's size and saves PNG.
// The software one needs no display.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace velmora {

class Canvas;

class SdlRenderer : public Renderer {
 public:
  // Does not own r.
  explicit SdlRenderer(SDL_Renderer* r);
  ~SdlRenderer() override;

  void begin_frame(int room_w, int room_h, Color background) override;
  void end_frame() override;
  void finish_drawing() override;
  void set_view(double vx, double vy) override {
    vx_ = vx;
    vy_ = vy;
  }
  void sprite(const std::string& name, int frame, double x, double y, double xscale, double yscale,
              double angle, Color blend, double alpha) override;
  void sprite_part(const std::string& name, int frame, double left, double top, double w, double h,
                   double x, double y, double xscale, double yscale, Color blend,
                   double alpha) override;
  void rect(double x1, double y1, double x2, double y2, Color c, double alpha,
            bool outline) override;
  void round_rect(double x1, double y1, double x2, double y2, double radius, Color c, double alpha,
                  bool outline) override;
  void circle(double x, double y, double r, Color c, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, double width, Color c,
            double alpha) override;
  void triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c,
                double alpha, bool outline) override;
  void text(double x, double y, const std::string& s, const TextStyle& style) override;
  void beam(const double (&xs)[4], const double (&ys)[4], Color c0, double a0, Color c1,
            double a1) override;
  void set_grey(bool on) override { grey_ = on; }
  int surface_create(int w, int h) override;
  bool surface_exists(int id) override;
  void surface_free(int id) override;
  void surface_set_target(int id) override;
  void surface_draw_stretched(int id, double x, double y, double w, double h,
                              double alpha) override;

  void prepare_sprite(const std::string& name, int frame) override;
  bool sprite_ready(const std::string& name, int frame) override;

  // After a device reset: every texture is gone; surfaces report lost.
  void lose_textures();
  // Sprite and text textures are kept within this many bytes; beyond it the
  // ones drawn longest ago go (never one drawn in the current frame).
  void set_texture_budget(std::size_t bytes) { budget_ = bytes; }
  std::size_t texture_bytes() const { return tex_bytes_; }
  bool present = false;  // end_frame shows the frame (the window)
  // Large translucent one-colour fills (veils) blended by our own code on the
  // software renderer, where the screen is drawn unscaled; the same pixels as
  // SDL's fill in about half its time. Off: always SDL's.
  bool own_veils = true;
  SDL_Renderer* sdl() const { return r_; }

 protected:
  void release_all();

 private:
  struct Tex {
    SDL_Texture* t = nullptr;
    int w = 0, h = 0;
    // A sprite's texture holds only the part of its picture that shows (and a
    // clear pixel around it, for smooth scaling): it starts at cx, cy of the
    // pw x ph picture. Emote strips' pictures are mostly clear room for the motion.
    int cx = 0, cy = 0, pw = 0, ph = 0;
    bool opaque = false;       // no transparent pixel: drawn without blending when fully visible
    std::uint64_t used = 0;    // the frame it was last drawn in
    bool uniform = false;      // every pixel the same (a veil): drawn as a filled rectangle
    std::uint32_t colour = 0;  // that pixel, ARGB
    // The pixels (ARGB), kept once the sprite is drawn turned by the software renderer.
    std::shared_ptr<std::vector<std::uint32_t>> argb;
    bool one_pixel = false;  // uniform: the texture is its one pixel, w x h its size drawn
    std::size_t bytes() const {
      std::size_t px = std::size_t(w) * std::size_t(h) * 4;
      return (one_pixel ? 4 : px) + (argb ? px : 0);
    }
  };
  // The surface the software renderer draws the screen into, or null.
  virtual SDL_Surface* screen_surface();
  // A translucent fill of a screen rectangle by our own blending; false when
  // it is left to SDL (not the software renderer, a scaled screen, a small area).
  bool blend_fill(float x, float y, float w, float h, Color c, double alpha);
  void keep(Tex& t);  // counts a new sprite or text texture, then trims the caches
  void trim();
  Tex sprite_tex(const std::string& name, int frame, double& xo, double& yo,
                 std::string* key_out = nullptr);
  // The software renderer's own drawing of a large turned sprite; false to leave it to SDL.
  bool draw_turned(const std::string& key, const std::string& name, int frame, double x, double y,
                   double ex, double ey, double axs, double ays, bool flip_x, bool flip_y,
                   double angle, Color blend, double alpha);
  // The sprite's texture mirrored (SDL_RendererFlip bits), kept for the software renderer.
  Tex mirrored(const std::string& key, const Tex& t, int flip);
  Tex shape_tex(int radius, bool ring);
  Tex text_tex(const std::string& font, const std::string& line);
  Tex upload(const Canvas& c, bool crop = false);
  void set_color(Color c, double alpha);
  double ox() const { return target_ ? 0 : vx_; }
  double oy() const { return target_ ? 0 : vy_; }

  SDL_Renderer* r_;
  bool software_ = true;  // SDL's own software rasteriser (no graphics card)
  double vx_ = 0, vy_ = 0;
  bool grey_ = false;
  int target_ = 0;
  std::unordered_map<std::string, Tex> sprites_;  // name '\1' frame '\1' grey
  std::map<std::pair<int, bool>, Tex> shapes_;    // discs and rings by radius
  std::unordered_map<std::string, Tex> texts_;    // font '\1' line
  std::unordered_set<std::string> awaited_;       // sprite frames drawn before their picture came
  std::map<int, SDL_Texture*> surfaces_;          // null = lost
  int next_surface_ = 1;
  std::uint64_t frame_ = 1;
  int out_w_ = 0, out_h_ = 0;      // the room being drawn
  double uploading_ = 0;           // seconds spent making sprite textures in this frame
  bool wanted_now_ = false;        // a texture asked for by sprite_ready: made past the limit
  SDL_Texture* turned_ = nullptr;  // the picture of the last turned sprite, remade when too small
  int turned_w_ = 0, turned_h_ = 0;
  std::vector<std::uint32_t> scratch_;
  std::size_t tex_bytes_ = 0;
  std::size_t budget_ = std::size_t(48) << 20;
};

class SoftwareRenderer : public SdlRenderer {
 public:
  // Null when the surface could not be made.
  static std::unique_ptr<SoftwareRenderer> create(int w, int h);
  ~SoftwareRenderer() override;
  bool save_png(const std::string& path) override;
  Color pixel(int x, int y) const;  // what was drawn there (for tests)
  int width() const;
  int height() const;

 private:
  SoftwareRenderer(SDL_Surface* s, SDL_Renderer* r);
  SDL_Surface* screen_surface() override { return surf_; }
  SDL_Surface* surf_;
};

// The software renderer as a plain Renderer (screenshots, --headless).
std::unique_ptr<Renderer> make_software_renderer(int w, int h);

}  // namespace velmora
