// Drawing, fonts, sprites, screenshots and sound of the desktop backend.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "platform/canvas.h"
#include "platform/draw.h"
#include "platform/fonts.h"
#include "platform/particles.h"
#include "platform/random.h"
#include "platform/recording_renderer.h"
#include "platform/runtime.h"
#include "platform/sdl_audio.h"
#include "platform/sdl_renderer.h"
#include "platform/sound.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"
#include "platform/ttf_faces.h"
#include "platform/utf8.h"
#include "platform/window.h"
#include "startup/artkit.h"
#include "startup/assets.h"

namespace velmora {
namespace {

// No display and no sound card in tests.
const bool kEnv = [] {
  // This runs while kEnv is initialised, before main, so the drivers are chosen before a test can
  // start SDL. The final 1 replaces a value already set in the environment.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

const Color kMagenta = make_color_rgb(255, 0, 255);

// Both sprites use flat colours, so a single sampled pixel can be compared exactly. White shows
// tint and alpha directly: white multiplied by a colour is that colour.
void register_test_sprites() {
  SpriteDef box;
  box.name = "spr_gfx_caixa";
  box.width = 20;
  box.height = 10;
  // Left half red, right half blue: shows mirroring and turning.
  box.paint = [](Canvas& c, int) {
    c.rect(0, 0, 10, 10, solid(make_color_rgb(255, 0, 0)));
    c.rect(10, 0, 20, 10, solid(make_color_rgb(0, 0, 255)));
  };
  sprite_register(box);
  SpriteDef white;
  white.name = "spr_gfx_branco";
  white.width = white.height = 16;
  white.paint = [](Canvas& c, int) { c.fill(solid(c_white)); };
  sprite_register(white);
}

// It has no draw of its own, so what reaches the renderer is the default drawing of its
// sprite_index. Depth 10 puts it behind the others, as higher depths are drawn first.
struct ObjFundo : Entity {
  VELMORA_KIND(obj_gfx_fundo, Entity)
  void create() override {
    depth = 10;
    sprite_index = "spr_gfx_caixa";
  }
};
// Draws a filled rectangle and then an outlined circle; the last argument chooses the outline.
// Placed at 400,300 by the room, the rectangle covers 400..440 by 300..330, where the screenshot
// test samples its pixel.
struct ObjMeio : Entity {
  VELMORA_KIND(obj_gfx_meio, Entity)
  void create() override { depth = 0; }
  void draw() override {
    draw_set_color(c_red);
    draw_rectangle(x, y, x + 40, y + 30, false);
    draw_circle(x, y, 12, true);
  }
};
// The # in the text is a line break, so the recorder must report two lines. Depth -5 makes this
// the last visible entity drawn.
struct ObjFrente : Entity {
  VELMORA_KIND(obj_gfx_frente, Entity)
  void create() override { depth = -5; }
  void draw() override {
    draw_set_font("font_padrao");
    draw_set_color(c_yellow);
    draw_text(x, y, "OLÁ#MUNDO");
  }
};
// Its depth of -100 would put it on top of everything, so a renderer call for it would show up at
// the end of the recorded list.
struct ObjOculto : Entity {
  VELMORA_KIND(obj_gfx_oculto, Entity)
  void create() override {
    depth = -100;
    visible = false;
    sprite_index = "spr_gfx_caixa";
  }
};

// Builds a room whose layout mixes the depths, with a fresh Runtime for each test. The tests then
// attach a recording renderer or draw into a software one.
class GfxRoom : public ::testing::Test {
 protected:
  void SetUp() override {
    // The draw state is shared by the whole program, so a colour or font left by an earlier test
    // would change what is recorded here.
    draw_state() = DrawState{};
    register_test_sprites();
    Runtime::register_kind<ObjFundo>();
    Runtime::register_kind<ObjMeio>();
    Runtime::register_kind<ObjFrente>();
    Runtime::register_kind<ObjOculto>();
    RoomDef r;
    r.name = "sala_gfx";
    r.width = 640;
    r.height = 360;
    r.paint_background = draw_stage_background;
    // Layout order differs from depth order on purpose.
    r.layout = {{"obj_gfx_frente", 300, 50, nullptr},
                {"obj_gfx_oculto", 5, 5, nullptr},
                {"obj_gfx_fundo", 100, 200, nullptr},
                {"obj_gfx_meio", 400, 300, nullptr},
                {"obj_gfx_fundo", 150, 220, nullptr}};
    rt_.room_register(r);
  }
  Runtime rt_;
};

// The calls are reduced to pairs of operation and name, so one comparison checks order, count and
// content. Positions, colours and the outline flag are checked afterwards by index, with index 0
// being the background.
TEST_F(GfxRoom, RecordsCallsInDepthOrderAfterTheBackground) {
  RecordingRenderer rec;
  rt_.renderer = &rec;
  rt_.start("sala_gfx");
  rt_.frame();

  // For a sprite the name is the sprite's name, for a text it is the raw text with its #, and for
  // shapes it is empty.
  std::vector<std::pair<std::string, std::string>> got;
  for (auto& c : rec.calls) got.push_back({c.op, c.name});
  std::vector<std::pair<std::string, std::string>> want = {
      {"sprite", "spr_fundo_palco"},  // background first
      {"sprite", "spr_gfx_caixa"},    // depth 10, in creation order
      {"sprite", "spr_gfx_caixa"},
      {"rect", ""},  // depth 0
      {"circle", ""},
      {"text", "OLÁ#MUNDO"},  // depth -5; the hidden entity draws nothing
  };
  EXPECT_EQ(got, want);
  EXPECT_EQ(rec.calls[1].x, 100);
  EXPECT_EQ(rec.calls[2].x, 150);
  EXPECT_TRUE(rec.calls[4].outline);
  EXPECT_EQ(rec.calls[3].color, c_red);
  EXPECT_EQ(rec.calls[5].lines, (std::vector<std::string>{"OLÁ", "MUNDO"}));
  EXPECT_EQ(rec.calls[5].color, c_yellow);
}

// The view offset is subtracted from entity positions only. The background is the first call and
// stays at x 0; if it scrolled too, it would be at -100.
TEST_F(GfxRoom, ViewScrollsEntitiesButNotTheBackground) {
  RecordingRenderer rec;
  rt_.renderer = &rec;
  rt_.start("sala_gfx");
  rt_.view_enabled = true;
  rt_.view_x = 100;
  rt_.view_y = 20;
  rt_.frame();
  ASSERT_GE(rec.calls.size(), 3u);
  EXPECT_EQ(rec.calls[0].x, 0);
  EXPECT_EQ(rec.calls[1].x, 0);    // 100 - 100
  EXPECT_EQ(rec.calls[1].y, 180);  // 200 - 20
}

TEST_F(GfxRoom, ScreenshotIsAValidPngOfTheRoomSize) {
  rt_.start("sala_gfx");
  auto sw = SoftwareRenderer::create(640, 360);
  ASSERT_TRUE(sw);
  rt_.draw_to(*sw);
  std::string path = testing::TempDir() + "gfx_shot.png";
  // A file left by an earlier run is removed first, so it cannot pass for the result of a save
  // that did nothing.
  std::remove(path.c_str());
  ASSERT_TRUE(sw->save_png(path));

  std::ifstream f(path, std::ios::binary);
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(f)), {});
  // The 8-byte PNG signature and the 25-byte IHDR chunk (length, type, 13 bytes of data, checksum)
  // make 33 bytes, so the fixed offsets below are inside the buffer.
  ASSERT_GT(b.size(), 33u);
  const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(sig, sig + 8, b.begin()));
  EXPECT_EQ(std::string(b.begin() + 12, b.begin() + 16), "IHDR");
  // PNG numbers are big-endian. IHDR's data starts at byte 16, after the signature, the chunk
  // length and its type, with the width first and the height at byte 20; 640 is stored as 00 00 02
  // 80.
  auto be32 = [&](int at) { return b[at] << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3]; };
  EXPECT_EQ(be32(16), 640);
  EXPECT_EQ(be32(20), 360);

  // What the file holds is what was drawn: the red box of obj_gfx_meio.
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_TRUE(s);
  // Converted to three bytes a pixel in R, G, B order, so the check does not depend on the format
  // the loader picked.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGB24, 0);
  // This is the pixel at 420,320. The row offset uses the pitch because rows may be padded beyond
  // width times 3. The point lies in the red rectangle and clear of the circle of radius 12 around
  // 400,300.
  auto* p = static_cast<unsigned char*>(rgb->pixels) + 320 * rgb->pitch + 420 * 3;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 0);
  SDL_FreeSurface(rgb);
  SDL_FreeSurface(s);
}

// --- text layout ---------------------------------------------------------------

TEST(TextLayout, BreaksAtHashAndWrapsAtBlanksWithinTheWidth) {
  const std::string f = "font_padrao";
  // The width is measured rather than written as a number, so the wrapping case holds whatever
  // face the font resolves to.
  double w_rato = string_width(f, "O RATO");
  // A width of -1 means no wrapping, so only # breaks the line.
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  // Two # in a row give an empty line, an escaped # stays in the text, and an empty text is still
  // one empty line. With room for "O RATO" plus 2 pixels, the next word does not fit and starts a
  // new line.
  const Case cases[] = {
      {"UM#DOIS#TRÊS", -1, {"UM", "DOIS", "TRÊS"}},
      {"UM##DOIS", -1, {"UM", "", "DOIS"}},
      {"PREÇO \\# 1", -1, {"PREÇO # 1"}},
      {"", -1, {""}},
      {"O RATO ROEU A ROUPA", w_rato + 2, {"O RATO", "ROEU A", "ROUPA"}},
      {"AB CD#EF GH", 5000, {"AB CD", "EF GH"}},
      {"PARALELEPÍPEDO DE PEDRA",
       10,
       {"PARALELEPÍPEDO", "DE", "PEDRA"}},  // a long word stays whole
  };
  for (auto& c : cases) EXPECT_EQ(text_lines(f, c.text, c.width), c.lines) << c.text;
}

// Checks properties instead of fixed lines, as the exact breaks depend on the font. Joining the
// lines with single blanks must give the text back, so no word is lost, doubled or cut.
TEST(TextLayout, WrappedLinesFitAndKeepEveryWord) {
  const std::string f = "font_padrao";
  const std::string s =
      "Cada mascote possui um poder especial diferente. Basta tocar no que você quer para "
      "comprá-lo usando as "
      "moedinhas do jogo!";
  for (double width : {200.0, 300.0, 555.0, 1000.0}) {  // each wider than any one word
    auto lines = text_lines(f, s, width);
    std::string joined;
    for (auto& l : lines) {
      EXPECT_LE(string_width(f, l), width) << l;
      joined += (joined.empty() ? "" : " ") + l;
    }
    EXPECT_EQ(joined, s);
    // A separation of 50 is the distance used for each line; -1 means the font's own line height.
    EXPECT_DOUBLE_EQ(text_block_height(f, s, 50, width), 50.0 * lines.size());
    EXPECT_DOUBLE_EQ(text_block_height(f, s, -1, width),
                     double(font_line_height(f)) * lines.size());
    EXPECT_LE(text_block_width(f, s, width), width);
  }
  EXPECT_GT(text_lines(f, s, 300).size(), text_lines(f, s, 1000).size());
}

// Labels painted at forty sizes (a label shrinks until it fits) keep only so
// many faces open, and every size still paints and measures.
TEST(Fonts, OnlySoManyFacesStayOpen) {
  // Sizes 8 to 47 ask for forty different faces, so older ones have to be closed to stay within
  // kFontFacesOpen.
  for (int size = 8; size < 48; ++size) {
    Canvas c(200, 80);
    Label l;
    l.size = size;
    l.outline = 1;
    c.text(100, 40, "Olá#Olá", l);
    // Counts pixels with some paint, so a size that fails to open its face shows as an empty
    // canvas.
    int painted = 0;
    for (int y = 0; y < 80; ++y)
      for (int x = 0; x < 200; ++x) painted += c.alpha_at(x, y) > 0;
    EXPECT_GT(painted, 0) << size;
    EXPECT_LE(font_faces_open(), kFontFacesOpen) << size;
  }
  // The default font must still measure after all those faces came and went.
  EXPECT_GT(string_width("font_padrao", "Olá"), 0);
}

TEST(Fonts, UnknownNameFallsBackToTheDefaultFace) {
  EXPECT_GT(string_width("font_padrao", "ABC"), 0);
  EXPECT_EQ(string_width("font_que_nao_existe", "ABC"), string_width("font_padrao", "ABC"));
  // Two lines must be exactly twice as high as one, with no extra gap between them.
  EXPECT_EQ(string_height("font_padrao", "A#B"), 2 * string_height("font_padrao", "A"));
}

TEST(Fonts, GameFontsProvideEveryPortugueseLetter) {
  register_game_fonts_and_sounds();
  const std::string letters = "ÁÂÃÀÉÊÍÓÔÕÚÇáâãàéêíóôõúçÜü°";
  for (const char* name :
       {"font_quadro", "font_quadro2", "font_tecla", "font_msg", "font_moedas_grande"}) {
    ASSERT_TRUE(font_exists(name)) << name;
    // The text is decoded first because a glyph is looked up by code point, while each of these
    // letters takes two bytes in UTF-8. The number in the message identifies the letter that
    // failed.
    for (char32_t c : utf8_decode(letters))
      EXPECT_TRUE(font_has_glyph(name, c)) << name << " " << int(c);
  }
  // The board's face is bold and big enough to fill a 70-pixel cell.
  EXPECT_GT(string_width("font_quadro", "M"), string_width("font_padrao", "M"));
}

// --- software renderer ------------------------------------------------------------

class Soft : public ::testing::Test {
 protected:
  // Gives each test a new 320 by 240 renderer with a black frame already begun, so a test can draw
  // at once. The tests read pixels back before end_frame as well as after it.
  void SetUp() override {
    register_test_sprites();
    sw_ = SoftwareRenderer::create(320, 240);
    ASSERT_TRUE(sw_);
    sw_->begin_frame(320, 240, c_black);
  }
  std::unique_ptr<SoftwareRenderer> sw_;
};

// A name with no painter must still have a size and a picture, so a missing sprite is visible
// instead of an error. The samples sit near two opposite corners, inside the marked border, and
// just beyond the right edge.
TEST_F(Soft, UnknownSpriteDrawsAMarkedPlaceholder) {
  sw_->sprite("spr_que_ninguem_pintou", 0, 10, 10, 1, 1, 0, c_white, 1);
  sw_->end_frame();
  EXPECT_EQ(sw_->pixel(11, 11), kMagenta);                        // its frame
  EXPECT_EQ(sw_->pixel(10 + kPlaceholderSize + 2, 12), c_black);  // nothing beyond it
  EXPECT_EQ(sw_->pixel(10 + kPlaceholderSize - 2, 10 + kPlaceholderSize - 2), kMagenta);
  EXPECT_EQ(sprite_get_width("spr_que_ninguem_pintou"), kPlaceholderSize);
  // The frame number does not matter for an unknown name: frame 3 gives the placeholder too.
  SpriteImage img = sprite_image("spr_que_ninguem_pintou", 3);
  EXPECT_TRUE(img.placeholder);
  EXPECT_EQ(img.image->width(), kPlaceholderSize);
}

TEST_F(Soft, SpriteTransformsBlendAndAlpha) {
  const Color red = make_color_rgb(255, 0, 0), blue = make_color_rgb(0, 0, 255);
  struct Case {
    const char* what;
    double x, y, xs, ys, angle;
    int px, py;
    Color want;
  };
  // The 20 by 10 box has its origin at its top left corner. Mirrored, it covers x 80..100 with red
  // nearest the origin. Turned 90 degrees counter-clockwise, its width runs upwards from y 100, so
  // y 95 is 5 pixels along (red) and y 85 is 15 along (blue).
  const Case cases[] = {
      {"plain", 100, 100, 1, 1, 0, 105, 105, red},
      {"plain right half", 100, 100, 1, 1, 0, 115, 105, blue},
      {"mirrored", 100, 100, -1, 1, 0, 95, 105, red},
      {"mirrored far half", 100, 100, -1, 1, 0, 85, 105, blue},
      {"doubled", 100, 100, 2, 2, 0, 125, 115, blue},
      {"turned 90 counter-clockwise", 100, 100, 1, 1, 90, 105, 95, red},
      {"turned, far half", 100, 100, 1, 1, 90, 105, 85, blue},
  };
  for (auto& c : cases) {
    // A new frame clears the picture, so a case cannot pass on pixels left by the one before.
    sw_->begin_frame(320, 240, c_black);
    sw_->sprite("spr_gfx_caixa", 0, c.x, c.y, c.xs, c.ys, c.angle, c_white, 1);
    EXPECT_EQ(sw_->pixel(c.px, c.py), c.want) << c.what;
  }
  sw_->begin_frame(320, 240, c_black);
  sw_->sprite("spr_gfx_branco", 0, 10, 10, 1, 1, 0, make_color_rgb(0, 255, 0),
              1);  // blend multiplies
  // White at half alpha over black gives about 128; the check allows 2 for rounding.
  sw_->sprite("spr_gfx_branco", 0, 40, 10, 1, 1, 0, c_white, 0.5);
  EXPECT_EQ(sw_->pixel(15, 15), make_color_rgb(0, 255, 0));
  EXPECT_NEAR(color_r(sw_->pixel(45, 15)), 128, 2);
}

// A texture holds only the part of its picture that shows: a picture with a
// clear margin lands where the whole one would, plain, mirrored, doubled,
// turned (by SDL and, when large, by our own turning) and in parts.
TEST_F(Soft, APictureWithAClearMarginDrawsWhereTheWholeOneWould) {
  const Color red = make_color_rgb(255, 0, 0);
  // A red block at 30..40 x 5..15 of a clear 60 x 20 picture, origin 10, 10;
  // the large one has it at 160..180 x 95..105 of 240 x 200, origin 100, 100.
  sprite_register("spr_gfx_margem", 60, 20, 1, 10, 10,
                  [=](Canvas& c, int) { c.rect(30, 5, 40, 15, solid(red)); });
  sprite_register("spr_gfx_margem_grande", 240, 200, 1, 100, 100,
                  [=](Canvas& c, int) { c.rect(160, 95, 180, 105, solid(red)); });
  struct Case {
    const char* what;
    const char* sprite;
    double xs, ys, angle;
    int px, py;
    bool red;
  };
  // For the small sprite the block lies 20..30 right of the origin: at x 120..130 plain, 70..80
  // mirrored and 140..160 doubled. Turned 90 degrees it points up, at y 70..80. In the large one
  // it lies 60..80 right, so the turn puts it at y 20..40, or at y 160..180 when it is mirrored
  // first.
  const Case cases[] = {
      {"plain", "spr_gfx_margem", 1, 1, 0, 125, 100, true},
      {"plain, in the margin", "spr_gfx_margem", 1, 1, 0, 110, 100, false},
      {"mirrored", "spr_gfx_margem", -1, 1, 0, 75, 100, true},
      {"mirrored, where the plain one is", "spr_gfx_margem", -1, 1, 0, 125, 100, false},
      {"mirrored upside down", "spr_gfx_margem", -1, -1, 0, 75, 100, true},
      {"doubled", "spr_gfx_margem", 2, 2, 0, 150, 100, true},
      {"turned 90 counter-clockwise", "spr_gfx_margem", 1, 1, 90, 100, 75, true},
      {"large, turned 90", "spr_gfx_margem_grande", 1, 1, 90, 100, 30, true},
      {"large, turned 90, mirrored", "spr_gfx_margem_grande", -1, 1, 90, 100, 170, true},
      {"large, turned 180", "spr_gfx_margem_grande", 1, 1, 180, 30, 100, true},
  };
  for (auto& c : cases) {
    for (int again = 0; again < 2; ++again) {  // the texture made, then the one kept
      sw_->begin_frame(320, 240, c_black);
      sw_->sprite(c.sprite, 0, 100, 100, c.xs, c.ys, c.angle, c_white, 1);
      // Compares "is it red" with what the case expects, so the cases that sample the margin check
      // that nothing was drawn there.
      EXPECT_EQ(sw_->pixel(c.px, c.py) == red, c.red) << c.what << " " << again;
    }
  }
  // A part given in the whole picture's pixels.
  sw_->begin_frame(320, 240, c_black);
  // The source starts at x 25, so the block at 30..40 lands 5 pixels into the target, at x
  // 205..215 and y 55..65. The samples at 203 and 216 lie just outside it.
  sw_->sprite_part("spr_gfx_margem", 0, 25, 0, 20, 20, 200, 50, 1, 1, c_white, 1);
  EXPECT_EQ(sw_->pixel(203, 55), c_black);
  EXPECT_EQ(sw_->pixel(207, 55), red);
  EXPECT_EQ(sw_->pixel(214, 64), red);
  EXPECT_EQ(sw_->pixel(216, 55), c_black);
}

// A veil of one colour keeps one pixel of texture, whole, turned or in part.
TEST_F(Soft, AVeilOfOneColourKeepsOnePixelOfTexture) {
  const Color green = make_color_rgb(0, 200, 0);
  sprite_register("spr_gfx_veu", 300, 200, 1, 150, 100,
                  [=](Canvas& c, int) { c.fill(solid(green)); });
  // Taken before the first draw, so the difference is what this sprite's texture alone added.
  // Stored whole, the picture would take 300 x 200 x 4 = 240000 bytes; one pixel takes 4.
  const std::size_t before = sw_->texture_bytes();
  struct Case {
    const char* what;
    double angle;
    int px, py;
  };
  // The sprite is placed by its centre at 160,120. The turned case samples that centre, which is
  // covered whatever the angle is.
  for (const Case& c : {Case{"whole", 0, 160, 160}, Case{"turned", 30, 160, 120}}) {
    sw_->begin_frame(320, 240, c_black);
    sw_->sprite("spr_gfx_veu", 0, 160, 120, 1, 1, c.angle, c_white, 1);
    EXPECT_EQ(sw_->pixel(c.px, c.py), green) << c.what;
    if (c.angle == 0) {
      EXPECT_EQ(sw_->texture_bytes() - before, 4u);
    }
  }
  sw_->begin_frame(320, 240, c_black);
  // The part is 20 by 10 at 5,5, so it covers x 5..25 and y 5..15. The single kept pixel must be
  // stretched to the size of the part, not of the picture.
  sw_->sprite_part("spr_gfx_veu", 0, 0, 0, 20, 10, 5, 5, 1, 1, c_white, 1);
  EXPECT_EQ(sw_->pixel(15, 10), green);
  EXPECT_EQ(sw_->pixel(30, 10), c_black);
}

// Our own blending of a large veil gives SDL's pixels exactly: over a busy
// picture, as a rectangle and as a one-colour sprite, greyed or not, partly
// off the screen.
TEST(SoftVeil, OwnBlendingGivesSdlsPixels) {
  register_test_sprites();
  sprite_register("spr_gfx_veu_tinta", 300, 200, 1, 0, 0,
                  [](Canvas& c, int) { c.fill(solid(make_color_rgb(30, 20, 60), 0.72)); });
  // Draws the same scene with either way of blending, so the two renderers can differ only through
  // own_veils.
  auto scene = [](SoftwareRenderer& r, bool own) {
    r.own_veils = own;
    r.begin_frame(320, 240, c_black);
    // Twelve overlapping half-clear rectangles with alpha from 0.3 to 0.85 give the veils many
    // different colours to blend over, which brings out rounding differences that a flat ground
    // would hide.
    for (int k = 0; k < 12; ++k)
      r.rect(k * 25, k * 17 % 200, k * 25 + 60, k * 17 % 200 + 50,
             make_color_rgb(40 * k % 256, 255 - 20 * k, 90 + 13 * k), 0.3 + k * 0.05, false);
    r.sprite("spr_gfx_caixa", 0, 100, 100, 2, 2, 0, c_white, 1);
    // Starts left of the screen and at fractional coordinates, so clipping and the rounding of
    // edges must match too.
    r.rect(-20.5, 10.25, 250.75, 230.5, make_color_rgb(200, 40, 90), 0.6, false);
    r.sprite("spr_gfx_veu_tinta", 0, 40.5, 30, 1, 1, 0, c_white, 1);
    r.set_grey(true);
    // Runs past the right and bottom edges of the 320 by 240 frame while grey is on.
    r.rect(150, 100, 330, 250, make_color_rgb(250, 120, 0), 0.45, false);
    r.set_grey(false);
    r.end_frame();
  };
  auto own = SoftwareRenderer::create(320, 240), sdl = SoftwareRenderer::create(320, 240);
  ASSERT_TRUE(own && sdl);
  scene(*own, true);
  scene(*sdl, false);
  // Counts differing pixels and allows none: a difference of one step in one channel already
  // fails.
  int differ = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) differ += own->pixel(x, y) != sdl->pixel(x, y);
  EXPECT_EQ(differ, 0);
  // Two blank pictures would also be equal, so this checks that the scene was really drawn.
  EXPECT_NE(own->pixel(200, 150), c_black);  // something was drawn there
}

// Grey applies to each call while it is on, not to the finished frame: what was drawn grey stays
// grey after it is switched off, and the next rectangle keeps its colour.
TEST_F(Soft, GreyOutDesaturatesWhatIsDrawnWhileOn) {
  sw_->set_grey(true);
  sw_->sprite("spr_gfx_caixa", 0, 10, 10, 1, 1, 0, c_white, 1);
  sw_->rect(50, 10, 60, 20, make_color_rgb(0, 200, 0), 1, false);
  sw_->set_grey(false);
  sw_->rect(70, 10, 80, 20, make_color_rgb(0, 200, 0), 1, false);
  // The three points are the box's red half, its blue half and the first rectangle. Equal channels
  // mean grey, and a value above zero rules out the black ground.
  for (auto [x, y] : {std::pair{12, 12}, {25, 12}, {55, 15}}) {
    Color c = sw_->pixel(x, y);
    EXPECT_EQ(color_r(c), color_g(c)) << x;
    EXPECT_EQ(color_g(c), color_b(c)) << x;
    EXPECT_GT(color_r(c), 0) << x;
  }
  EXPECT_EQ(sw_->pixel(75, 15), make_color_rgb(0, 200, 0));
}

TEST_F(Soft, ShapesLandWhereAsked) {
  const Color c = make_color_rgb(250, 100, 0);
  sw_->set_view(50, 0);
  sw_->rect(60, 10, 70, 20, c, 1, false);  // shifted by the view to 10..20
  // The view stays set until changed, so it is put back before the shapes that use plain screen
  // positions.
  sw_->set_view(0, 0);
  // With radius 15 the corner's arc is centred at 115,115. The pixel at 101,101 is about 19 pixels
  // from there, so it is outside the shape.
  sw_->round_rect(100, 100, 160, 140, 15, c, 1, false);
  sw_->circle(250, 60, 20, c, 1, false);
  sw_->triangle(200, 200, 240, 200, 220, 230, c, 1, false);
  sw_->line(10, 200, 100, 200, 6, c, 1);
  EXPECT_EQ(sw_->pixel(15, 15), c);
  EXPECT_EQ(sw_->pixel(65, 15), c_black);
  EXPECT_EQ(sw_->pixel(130, 120), c);
  EXPECT_EQ(sw_->pixel(101, 101), c_black);  // the rounded corner is cut
  EXPECT_EQ(sw_->pixel(250, 60), c);
  EXPECT_EQ(sw_->pixel(250, 85), c_black);
  EXPECT_EQ(sw_->pixel(220, 210), c);
  EXPECT_EQ(sw_->pixel(50, 201), c);
  EXPECT_EQ(sw_->pixel(50, 206), c_black);
}

TEST_F(Soft, TextDrawsWithAlignment) {
  register_game_fonts_and_sounds();
  // Tells whether anything but black lies in the box; the upper bounds x1 and y1 are not included.
  auto drawn = [&](int x0, int x1, int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (sw_->pixel(x, y) != c_black) return true;
    return false;
  };
  TextStyle st;
  st.font = "font_quadro";
  st.halign = HAlign::right;
  st.valign = VAlign::bottom;
  // Right and bottom alignment make the point the text's lower right corner. The empty areas start
  // 2 pixels beyond it, which leaves room for soft glyph edges.
  sw_->text(160, 120, "ÇÃ", st);  // ends left of and above the point
  EXPECT_TRUE(drawn(60, 160, 40, 120));
  EXPECT_FALSE(drawn(162, 320, 0, 240));
  EXPECT_FALSE(drawn(0, 320, 122, 240));
}

TEST_F(Soft, SurfacesDrawStretchedAndCanBeLost) {
  int id = sw_->surface_create(50, 50);
  ASSERT_GT(id, 0);
  EXPECT_TRUE(sw_->surface_exists(id));
  sw_->surface_set_target(id);
  sw_->set_view(500, 500);  // drawing into a surface ignores the view
  sw_->rect(0, 0, 50, 50, make_color_rgb(0, 255, 0), 1, false);
  // Target 0 is the screen. Drawing goes to the surface until the target is set back.
  sw_->surface_set_target(0);
  sw_->set_view(0, 0);
  EXPECT_EQ(sw_->pixel(25, 25), c_black);  // nothing reached the screen
  // The 50 by 50 surface is stretched to cover 100..200 both ways, so 190 shows its colour and 205
  // is outside.
  sw_->surface_draw_stretched(id, 100, 100, 100, 100, 1);
  EXPECT_EQ(sw_->pixel(190, 190), make_color_rgb(0, 255, 0));
  EXPECT_EQ(sw_->pixel(205, 150), c_black);
  // A second surface shows that freeing one leaves the others alone.
  int other = sw_->surface_create(10, 10);
  sw_->surface_free(id);
  EXPECT_FALSE(sw_->surface_exists(id));
  EXPECT_TRUE(sw_->surface_exists(other));
  // Surfaces do not survive a loss of textures, so a user must ask surface_exists before drawing
  // one and make it again if it is gone.
  sw_->lose_textures();
  EXPECT_FALSE(sw_->surface_exists(other));
}

// --- canvas -------------------------------------------------------------------------

TEST(CanvasKit, ShapesAreAntiAliasedAndFilledWhereExpected) {
  Canvas c(100, 100);
  c.round_rect(10, 10, 90, 50, 12, solid(c_white));
  EXPECT_EQ(c.alpha_at(50, 30), 255);
  EXPECT_EQ(c.alpha_at(10, 10), 0);  // corner cut
  // The arc is centred at 22,22 with radius 12. The centre of this pixel is about 12.02 away, so
  // the edge runs through it.
  int edge = c.alpha_at(13, 13);     // near the arc: partly covered
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);

  Canvas g(10, 100);
  // The gradient runs from white at y 0 to black at y 100, so y 5 is near 241 and y 95 near 12.
  g.fill(vgrad(c_white, c_black, 0, 100));
  EXPECT_GT(color_r(g.color_at(5, 5)), 230);
  EXPECT_LT(color_r(g.color_at(5, 95)), 25);

  // A slice from 0° to 90° lies up and right of its centre.
  Canvas s(100, 100);
  // The radii 0 and 40 make a full slice. The point 70,30 is about 28 from the centre, up and
  // right, and so inside; the other two samples are at the same distance in other quarters.
  s.sector(50, 50, 0, 40, 0, 90, solid(c_white));
  EXPECT_EQ(s.alpha_at(70, 30), 255);
  EXPECT_EQ(s.alpha_at(30, 30), 0);
  EXPECT_EQ(s.alpha_at(70, 70), 0);

  Canvas st(100, 100);
  st.star(50, 50, 45, 20, solid(c_white));
  EXPECT_EQ(st.alpha_at(50, 50), 255);
  EXPECT_EQ(st.alpha_at(50, 10), 255);  // the top tip
  // This point is about 42 from the centre, within the outer radius of 45, yet it falls in the
  // notch between the top and left tips.
  EXPECT_EQ(st.alpha_at(20, 20), 0);    // between two tips
}

// Size 60 is too wide for this text, so the label has to shrink to max_width. A width of 180
// around x 100 is 10..190, and the bounds allow 2 more pixels each side.
TEST(CanvasKit, LabelIsCentredAndFitsItsWidth) {
  Canvas c(200, 60);
  Label l;
  l.size = 60;
  l.max_width = 180;
  c.text(100, 30, "SALVAR E SAIR", l);
  // These start values are crossed over, so a canvas with no paint leaves right at -1 and stops at
  // the next check.
  int left = 200, right = -1;
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 200; ++x)
      if (c.alpha_at(x, y) > 0) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GE(right, 0);
  EXPECT_GE(left, 8);
  EXPECT_LE(right, 192);
  EXPECT_NEAR((left + right) / 2.0, 100, 4);
}

TEST(ArtKit, RegisteredSpritesHaveTheirFrames) {
  // Frame 0 is the normal button and frame 1 the pressed one. The coin's origin is half its width,
  // 24 of 48.
  register_button_sprite("spr_gfx_btn", 200, 70, "jogar", pal::green);
  register_coin_sprite("spr_gfx_moeda", 48, 8);
  register_cell_sprite("spr_gfx_celula", 60, 80);
  EXPECT_EQ(sprite_get_number("spr_gfx_btn"), 2);
  EXPECT_EQ(sprite_get_number("spr_gfx_moeda"), 8);
  EXPECT_EQ(sprite_get_xoffset("spr_gfx_moeda"), 24);
  // Pressed looks darker than normal; the green cell is green.
  auto lum = [](const Canvas& c) {
    // Sums green weighted by alpha over the whole picture, so the comparison of the two button
    // frames does not depend on where a single pixel falls.
    double s = 0;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) s += color_g(c.color_at(x, y)) * c.alpha_at(x, y);
    return s;
  };
  EXPECT_GT(lum(*sprite_image("spr_gfx_btn", 0).image), lum(*sprite_image("spr_gfx_btn", 1).image));
  Color mid = sprite_image("spr_gfx_celula", 1).image->color_at(30, 40);
  EXPECT_GT(color_g(mid), color_r(mid) + 60);
  Color white = sprite_image("spr_gfx_celula", 0).image->color_at(30, 40);
  EXPECT_GT(color_r(white), 230);
}

// --- particles ---------------------------------------------------------------------

TEST(Particles, BurstFallsAndDiesWithoutTouchingTheGameRandom) {
  // The first number after this seed is noted and the seed set again. If the particles took even
  // one number from the game's generator, the last check would get a different one.
  random_set_seed(99);
  double before = random(1);
  random_set_seed(99);

  ParticleSystem ps(7);
  ParticleType t;
  t.shape = ParticleShape::confetti;
  // With no starting speed, gravity alone moves the pieces, so each must be below its starting y
  // after five steps.
  t.speed_min = t.speed_max = 0;
  t.gravity = 0.5;
  // Equal limits give every piece a life of exactly 10 steps: all are still there after 5, already
  // partly faded, and none after 10.
  t.life_min = t.life_max = 10;
  ps.burst(t, 100, 100, 20);
  EXPECT_EQ(ps.count(), 20u);
  for (int i = 0; i < 5; ++i) ps.step();
  RecordingRenderer rec;
  rec.begin_frame(100, 100, c_black);
  ps.draw(rec);
  ASSERT_EQ(rec.calls.size(), 20u);
  for (auto& c : rec.calls) {
    EXPECT_GT(c.y, 100);  // gravity pulls down
    EXPECT_LT(c.alpha, 1);
  }
  for (int i = 0; i < 5; ++i) ps.step();
  EXPECT_EQ(ps.count(), 0u);
  EXPECT_EQ(random(1), before);
}

// --- sound ----------------------------------------------------------------------------

TEST(Sound, RecorderPlaysForTheClipsLength) {
  SoundDef d;
  d.name = "snd_gfx_meio_segundo";
  // 22050 samples at 44100 a second last half a second, which is 15 ticks of 1/30 s.
  d.samples.assign(22050, 0.f);
  sound_register(d);
  RecordingAudio a;
  a.play("snd_gfx_meio_segundo", 10, false);
  int frames = 0;
  // The limit of 100 keeps the test from running forever if the clip never ends.
  while (a.is_playing("snd_gfx_meio_segundo") && frames < 100) {
    a.tick(1.0 / 30);
    ++frames;
  }
  EXPECT_EQ(frames, 15);
  a.play("snd_gfx_meio_segundo", 10, true);
  // 100 ticks are over three seconds, more than six times the clip's length.
  for (int i = 0; i < 100; ++i) a.tick(1.0 / 30);
  EXPECT_TRUE(a.is_playing("snd_gfx_meio_segundo"));  // a loop goes on
}

TEST(Sound, EveryGameSoundExistsWithARealLength) {
  register_game_fonts_and_sounds();
  std::vector<std::string> names = {
      "snd_coin",          "snd_certo",          "snd_erro",        "snd_muito_bem",
      "snd_perdeu_tudo",   "snd_quantas_tem",    "snd_rodou",       "snd_tema",
      "snd_tema_rapido",   "snd_passa_vez_1",    "snd_passa_vez_2", "snd_taunt_arrasou",
      "snd_taunt_assovio", "snd_taunt_beijo",    "snd_taunt_bravo", "snd_taunt_choro",
      "snd_taunt_deal",    "snd_taunt_facepalm", "snd_taunt_foto",  "snd_taunt_louco",
      "snd_taunt_risada",  "snd_taunt_uau",      "snd_taunt_vaia",  "snd_taunt_yahoo",
      "snd_mosquito",      "snd_morcego",        "snd_galinha",     "snd_pernilongo",
      "snd_tucano"};
  // These families are numbered or lettered, so their names are built: 4 letter sounds, 4 wheel
  // sounds, 11 word sounds and one for each letter from a to z.
  for (int i = 1; i <= 4; ++i) names.push_back("snd_letra" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) names.push_back("snd_roda" + std::to_string(i));
  for (int i = 1; i <= 11; ++i) names.push_back("snd_palavra" + std::to_string(i));
  for (char c = 'a'; c <= 'z'; ++c) names.push_back(std::string("snd_letra_") + c);
  for (auto& n : names) {
    ASSERT_TRUE(sound_exists(n)) << n;
    // The length measured without making the sound is the length of the sound made.
    double measured = sound_seconds(n);
    SoundSamples s = sound_samples(n);
    ASSERT_TRUE(s) << n;
    // Compared exactly: both sides must come from the same count of samples at 44100 a second.
    EXPECT_EQ(measured, double(s->size()) / 44100) << n;
    EXPECT_GT(measured, 0.05) << n;
    EXPECT_LT(measured, 30) << n;
    // The peak uses absolute values, so a swing below zero counts. A peak over 1.0 would be cut
    // off on output.
    float peak = 0;
    for (float v : *s) peak = std::max(peak, std::abs(v));
    EXPECT_GT(peak, 0.05f) << n << " is silent";
    EXPECT_LE(peak, 1.0f) << n << " clips";
  }
  EXPECT_GT(sound_seconds("snd_tema"), 4);
  EXPECT_LT(sound_seconds("snd_tema_rapido"), sound_seconds("snd_tema"));
  EXPECT_GT(sound_seconds("snd_muito_bem"), 1);  // the applause lasts
}

TEST(Sound, SpokenLetterClipLoadsAsMonoAt44100) {
  // A WAV of 0.25 s at 22050 Hz stereo, made here, comes back as 0.25 s of mono 44100.
  std::string dir = testing::TempDir();
  // 22050 / 4 is 5512 in whole numbers, and two channels make 11024 samples, or just under 0.25 s.
  std::vector<int16_t> pcm(22050 / 4 * 2);
  // i / 2 is a whole-number division, so each left and right pair gets the same value and mixing
  // down to mono keeps the tone.
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t(12000 * std::sin(i / 2 * 0.1));
  // Write the RIFF file by hand.
  std::ofstream f(dir + "/q.wav", std::ios::binary);
  // Both helpers write the number as it lies in memory, which matches RIFF's little-endian order
  // on a little-endian machine.
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
  uint32_t bytes = uint32_t(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus the samples.
  u32(36 + bytes);
  f.write("WAVEfmt ", 8);
  // The fmt chunk has 16 bytes: format 1 (PCM), 2 channels, the rate, bytes a second, 4 bytes for
  // each pair of samples, and 16 bits a sample.
  u32(16);
  u16(1);
  u16(2);
  u32(22050);
  u32(22050 * 4);
  u16(4);
  u16(16);
  f.write("data", 4);
  u32(bytes);
  f.write(reinterpret_cast<char*>(pcm.data()), bytes);
  // Closed before loading, so that the samples are out of the stream's buffer and in the file.
  f.close();
  auto v = load_voice_clip(dir, 'q');
  // The tolerance of 0.03 s leaves room for a slightly different length after conversion.
  EXPECT_NEAR(v.size() / 44100.0, 0.25, 0.03);
}

// Runs the same checks on the real mixer and on the recorder, since tests that use the recorder
// rely on it sharing the mixer's channel and priority rules.
TEST(Sound, MixerLetsAHigherPriorityTakeTheLowestChannel) {
  SoundDef d;
  d.name = "snd_gfx_longo";
  // Five seconds, so no clip ends by itself during the checks. The same definition is registered
  // under three names, with only the name changed in between.
  d.samples.assign(44100 * 5, 0.1f);
  sound_register(d);
  d.name = "snd_gfx_importante";
  sound_register(d);
  d.name = "snd_gfx_baixo";
  sound_register(d);
  std::string err;
  auto mixer = SdlAudio::open(&err);
  if (!mixer) GTEST_SKIP() << err;
  RecordingAudio rec;
  for (AudioBackend* a :
       {static_cast<AudioBackend*>(mixer.get()), static_cast<AudioBackend*>(&rec)}) {
    // Fills every channel with a looping clip: one at priority 5, the rest at 10. The request at
    // priority 1 is then refused with -1, and the one at 50 takes the channel that had 5.
    for (int i = 0; i < SdlAudio::kChannels; ++i)
      ASSERT_GT(a->play("snd_gfx_longo", 10 + (i == 7 ? -5 : 0), true), 0);
    EXPECT_EQ(a->play("snd_gfx_baixo", 1, false), -1);       // lower than everything playing
    EXPECT_GT(a->play("snd_gfx_importante", 50, false), 0);  // takes the priority-5 channel
    EXPECT_TRUE(a->is_playing("snd_gfx_importante"));
    EXPECT_FALSE(a->is_playing("snd_gfx_baixo"));
    // Stopping by name must end all the copies of the clip still playing and leave the other sound
    // alone.
    a->stop("snd_gfx_longo");
    EXPECT_FALSE(a->is_playing("snd_gfx_longo"));
    EXPECT_TRUE(a->is_playing("snd_gfx_importante"));
    a->stop_all();
    EXPECT_FALSE(a->is_playing("snd_gfx_importante"));
  }
}

// --- window -------------------------------------------------------------------------

TEST(WindowBackend, NoDisplayGivesOneClearLineAndNoWindow) {
  setenv("SDL_VIDEODRIVER", "no_such_display", 1);
  std::string err;
  auto w = Window::open("velmora", &err);
  // Put back right after the open and before the checks, so that later tests find the dummy driver
  // whatever happens here.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_FALSE(w);
  EXPECT_FALSE(err.empty());  // the reason, for the one line the program prints
  EXPECT_EQ(err.find('\n'), std::string::npos);
}

// SDL falls back to an invisible driver when no display answers: that is no window.
TEST(WindowBackend, NoDisplayServerIsNoWindowEvenWhenSdlFallsBack) {
  // Copied into strings, because the pointer getenv returns may not stay valid once the
  // environment is changed.
  std::string display = getenv("DISPLAY") ? getenv("DISPLAY") : "";
  std::string wayland = getenv("WAYLAND_DISPLAY") ? getenv("WAYLAND_DISPLAY") : "";
  // With the driver and both display variables gone, SDL has to choose a driver by itself and
  // finds no display server to talk to.
  unsetenv("SDL_VIDEODRIVER");
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string err;
  auto w = Window::open("velmora", &err);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  if (!wayland.empty()) setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
  EXPECT_FALSE(w);
  EXPECT_FALSE(err.empty());
  EXPECT_EQ(err.find('\n'), std::string::npos);
}

// Asked for the software renderer, the window presents it without OpenGL
// (on X11 SDL would otherwise load a GL driver only to show the frame).
TEST(WindowBackend, TheSoftwareRendererIsPresentedWithoutOpenGl) {
  setenv("SDL_RENDER_DRIVER", "software", 1);
  std::string err;
  auto w = Window::open("velmora", &err);
  // Removed at once, so that windows opened by later tests choose their renderer freely.
  unsetenv("SDL_RENDER_DRIVER");
  if (!w) GTEST_SKIP() << err;
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(static_cast<SdlRenderer&>(w->renderer()).sdl(), &info), 0);
  EXPECT_STREQ(info.name, "software");
  const char* hint = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  ASSERT_NE(hint, nullptr);
  EXPECT_STREQ(hint, "0");
  // The window is closed first. The hint belongs to the whole process and would otherwise carry
  // over to the next window.
  w.reset();
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
}

TEST(WindowBackend, TouchCountsOnceAndKeysGoBack) {
  std::string err;
  auto w = Window::open("velmora", &err);
  if (!w) GTEST_SKIP() << err;
  Input in;
  // Takes the events that opening the window may have queued, so the first press below starts from
  // a clean Input.
  w->poll(in);
  in.end_frame();

  // A finger and the mouse press SDL makes of it: one press.
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window, so this is its centre.
  e.tfinger.x = 0.5f;
  e.tfinger.y = 0.5f;
  SDL_PushEvent(&e);
  e = {};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  // This id marks a mouse event that SDL made from a touch, which is how the window can tell it
  // from a real mouse.
  e.button.which = SDL_TOUCH_MOUSEID;
  e.button.state = SDL_PRESSED;
  SDL_PushEvent(&e);
  EXPECT_TRUE(w->poll(in));
  EXPECT_TRUE(in.pressed);
  EXPECT_TRUE(in.held);
  // end_frame clears what lasts one frame, such as pressed, while held goes on until the release
  // comes.
  in.end_frame();
  e.type = SDL_MOUSEBUTTONUP;
  e.button.state = SDL_RELEASED;
  SDL_PushEvent(&e);
  w->poll(in);
  EXPECT_TRUE(in.released);
  EXPECT_FALSE(in.held);
  in.end_frame();

  // Escape, Backspace and the phone's back key all mean "back" outside a text field. The key is
  // released each time so that back_held does not leak into the next round.
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
    w->poll(in);
    EXPECT_TRUE(in.back_pressed) << k;
    in.end_frame();
    e.type = SDL_KEYUP;
    SDL_PushEvent(&e);
    w->poll(in);
    EXPECT_FALSE(in.back_held) << k;
  }
  // In a text field Backspace erases instead.
  w->set_text_input(true);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_BACKSPACE;
  SDL_PushEvent(&e);
  w->poll(in);
  EXPECT_FALSE(in.back_pressed);
  // The erase is counted instead of being reported as "back", so typing cannot leave the screen by
  // accident.
  EXPECT_EQ(in.erase, 1);
  w->set_text_input(false);
  in.end_frame();

  e = {};
  e.type = SDL_QUIT;
  SDL_PushEvent(&e);
  // poll returns false when the window is asked to close, which is the sign for the program to
  // end.
  EXPECT_FALSE(w->poll(in));

  // The window's renderer draws without a real display.
  Renderer& r = w->renderer();
  r.begin_frame(1366, 768, c_black);
  r.sprite("spr_gfx_caixa", 0, 10, 10, 1, 1, 0, c_white, 1);
  r.text(100, 100, "JOGAR", TextStyle{});
  r.end_frame();
}

// Blocking prompts wait in the window for their answer.
TEST(WindowBackend, BlockingDialogsWaitForTheirAnswer) {
  std::string err;
  auto w = Window::open("velmora", &err);
  if (!w) GTEST_SKIP() << err;
  auto key = [](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    return e;
  };
  auto typed = [](const char* t) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // An event holds at most 31 bytes; a longer text is cut as SDL would.
    std::size_t n = std::min(std::strlen(t), sizeof e.text.text - 1);
    std::memcpy(e.text.text, t, n);
    e.text.text[n] = 0;
    return e;
  };
  // Makes only the release of the button, which is what the dialogs take as a click.
  auto click = [](int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
  };
  // field chooses the text prompt over the yes/no question; text is the expected result and is
  // checked only when the prompt was accepted.
  struct Case {
    bool field;
    std::vector<SDL_Event> events;
    bool answer;
    std::string text;
  };
  // The text starts as "Ana ". In the first case "Zé" and "ca" are added and Backspace takes the
  // a. The long text arrives as 31 bytes, a to z and 01234, but the result stops at 30 characters,
  // "Ana " included. The click at 558,510 accepts and the one at 808,510 cancels; the one at 10,10
  // hits neither, so the dialog keeps waiting.
  const Case cases[] = {
      {true, {typed("Zé"), typed("ca"), key(SDLK_BACKSPACE), key(SDLK_RETURN)}, true, "Ana Zéc"},
      {true, {typed("x"), click(558, 510)}, true, "Ana x"},
      {true, {typed("x"), key(SDLK_ESCAPE)}, false, ""},
      {true, {click(808, 510)}, false, ""},
      {true,
       {typed("abcdefghijklmnopqrstuvwxyz0123456789"), key(SDLK_RETURN)},
       true,
       "Ana abcdefghijklmnopqrstuvwxyz"},
      {false, {click(558, 510)}, true, ""},
      {false, {click(808, 510)}, false, ""},
      {false, {click(10, 10), key(SDLK_AC_BACK)}, false, ""},
  };
  for (const Case& c : cases) {
    w->set_text_input(true);  // SDL keeps typed text only while text input is on
    // The events are queued before the call because the dialog does not return until it is
    // answered: a case without an answering event would hang.
    for (SDL_Event e : c.events) SDL_PushEvent(&e);
    std::string text = "Ana ";
    bool got =
        c.field ? w->ask_text("Digite o seu nome", text) : w->ask_yes_no("Apagar os recordes?");
    EXPECT_EQ(got, c.answer);
    if (c.field && got) {
      EXPECT_EQ(text, c.text);
    }
    // The dialog needs text input for itself, so it must restore the caller's setting, after a
    // cancel as well.
    EXPECT_TRUE(w->text_input());  // as it was before the dialog
    w->set_text_input(false);
  }
  // Closing the window during a prompt cancels it and still closes the program.
  SDL_Event q{};
  // The prompt takes the quit event from the queue, so the window has to remember it: the next
  // poll must still return false although no new event was pushed.
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  std::string text;
  EXPECT_FALSE(w->ask_text("Digite o seu nome", text));
  Input in;
  EXPECT_FALSE(w->poll(in));
}

}  // namespace
}  // namespace velmora
