// The modal message box: its close timing and where and how its text is drawn.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/draw.h"
#include "platform/sprite_cache.h"
#include "startup/globals.h"
#include "startup/message_box.h"
#include "tests/support/harness.h"

using namespace velmora;
using velmora::test::Harness;

namespace {
const char* kNoNet =
    "Para jogar online você precisa estar conectado a internet! Ative a sua internet e tente "
    "novamente.";

// Puts the game in a room of the given name with nothing in it, so what gets drawn comes from the
// box and not from the screen behind it.
void enter(Harness& h, const std::string& room) {
  // Names the runtime does not know, such as a made-up test room, are registered as empty rooms
  // first; the others are used as they are.
  if (!h.runtime().room_exists(room)) {
    RoomDef d;
    d.name = room;
    h.runtime().room_register(d);
  }
  h.enter(room);
  // Only the room's name matters here: clear what its own screen placed.
  for (Entity* e : h.runtime().entities()) e->instance_destroy();
  // One frame passes with the room cleared before the caller adds anything of its own.
  h.step();
}
}  // namespace

TEST(MessageBox, ClosesFiveFramesAfterTheLastRelease) {
  Harness h;
  enter(h, "teste");
  show_message("Olá");
  h.step();
  h.tap(683, 384);  // frame A
  h.step(1);
  // The loop below finds the box open before each of five steps, and it is closed after the fifth.
  // Counted from the first tap, the five frames would run out inside the loop and one of those
  // checks would fail.
  h.tap(683, 384);  // two frames after the first: the timer starts again
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(message_box_open()) << i;
    h.step();
  }
  EXPECT_FALSE(message_box_open());
  // Closing also empties the shared text and removes the entity that draws it.
  EXPECT_EQ(G().gMsgTexto, "");
  EXPECT_FALSE(h.runtime().exists("obj_box_msg_texto"));
}

TEST(MessageBox, TextLayoutByCase) {
  struct Case {
    std::string room;
    std::string text;
    bool overlay;
    std::string font, drawn;
    double x, y, sep, width;
  };
  // The room chooses font, capitals and starting point: the same words stay as written from (100,
  // 180) in "menu" but turn to capitals from (350, 200) in "jogo". The no-internet text has a
  // layout of its own, from (50, 50), even in "menu".
  const Case cases[] = {
      {"menu", "Você ganhou moedas", false, "font_moedas_grande", "Você ganhou moedas", 100, 180,
       80, 1120},
      {"jogo", "Você ganhou moedas", false, "font_msg", "VOCÊ GANHOU MOEDAS", 350, 200, 50, 1000},
      {"menu", kNoNet, false, "font_moedas_grande",
       "PARA JOGAR ONLINE VOCÊ PRECISA ESTAR CONECTADO A INTERNET! ATIVE A SUA INTERNET E TENTE "
       "NOVAMENTE.",
       50, 50, 75, 1200},
      {"game_over_offline", "Fim#de jogo", false, "font_moedas_grande", "Fim#de jogo", 100, 180, 80,
       1120},
      {"personagem", "Compre antes", true, "font_moedas_grande", "Compre antes", 75, 40, 80, 1120},
  };
  for (auto& c : cases) {
    Harness h;
    enter(h, c.room);
    // The text is set and the box created by hand, not through show_message, so that the overlay
    // can already be there when the box appears.
    G().gMsgTexto = c.text;
    if (c.overlay) h.runtime().instance_create(0, 0, "obj_msg_online");
    h.runtime().instance_create(0, 0, "obj_box_msg");
    h.step();
    // The search uses the expected wording, so text in the wrong case finds nothing and text drawn
    // twice finds two; both fail the count of one.
    auto texts = h.renderer.find("text", c.drawn);
    ASSERT_EQ(texts.size(), 1u) << c.room << " " << c.text;
    EXPECT_EQ(texts[0].font, c.font) << c.room;
    EXPECT_EQ(texts[0].x, c.x) << c.room;
    EXPECT_EQ(texts[0].y, c.y) << c.room;
    EXPECT_EQ(texts[0].sep, c.sep) << c.room;
    EXPECT_EQ(texts[0].width, c.width) << c.room;
    EXPECT_EQ(texts[0].color, c_black);
  }
}

TEST(MessageBox, HashBreaksTheLine) {
  Harness h;
  enter(h, "teste");
  show_message("Primeira#Segunda");
  h.step();
  auto t = h.renderer.find("text");
  ASSERT_FALSE(t.empty());
  // The line break shows in the recorded call's list of lines, so that list is examined rather
  // than the text as a whole. This room also draws in capitals.
  bool two = false;
  for (auto& c : t)
    two |= c.lines.size() == 2 && c.lines[0] == "PRIMEIRA" && c.lines[1] == "SEGUNDA";
  EXPECT_TRUE(two);
}

TEST(MessageBox, WaitingOverlayTextIsCentred) {
  for (std::string text : {"Aguarde. Carregando o seu personagem...", "Aguarde um pouco"}) {
    Harness h;
    enter(h, "teste");
    G().gMsgTexto = text;
    h.runtime().instance_create(0, 0, "obj_msg_online");
    // The text entity is created alone, without the card, beside the waiting overlay.
    h.runtime().instance_create(0, 0, "obj_box_msg_texto");
    h.step();
    auto t = h.renderer.find("text", text);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].halign, HAlign::center);
    EXPECT_EQ(t[0].x, 683);
    // The text that mentions "Carregando" is drawn at height 20, the other at 300. Both are
    // centred on 683, half of the 1366 screen width.
    EXPECT_EQ(t[0].y, text[7] == 'C' || text.find("Carregando") != std::string::npos ? 20 : 300);
  }
}

// Wherever the box is drawn and at whatever scale, its card sits in the middle
// of the screen: the margins left and right match, and so do top and bottom.
TEST(MessageBox, CardMarginsMatchAtEveryScale) {
  for (std::string room : {"pre_modos", "responder_offline", "game_over_offline", "menu", "jogo"}) {
    Harness h;
    enter(h, room);
    show_message("x");
    h.step();
    auto box = h.renderer.find("sprite", "spr_box_msg");
    ASSERT_EQ(box.size(), 1u) << room;
    // The frame that was drawn is the one measured, so the margins belong to the picture on
    // screen.
    SpriteImage img = sprite_image("spr_box_msg", box[0].frame);
    ASSERT_FALSE(img.placeholder);
    // The bounds start inside out, so the first opaque pixel sets all four. If there is none, x2
    // stays at -1 and the check after the loop fails. The far edges are stored one past the last
    // pixel, which makes them true borders.
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
    for (int y = 0; y < img.image->height(); ++y)
      for (int x = 0; x < img.image->width(); ++x)
        if (img.image->alpha_at(x, y) > 200) {
          x1 = std::min(x1, x), x2 = std::max(x2, x + 1);
          y1 = std::min(y1, y), y2 = std::max(y2, y + 1);
        }
    ASSERT_GE(x2, 0) << room;
    // One scale serves both directions, which relies on the card being shrunk evenly.
    const double s = box[0].xscale;
    // Picture pixels become screen positions by scaling and adding the draw position. A card
    // ending at screen x 1266 would leave 1366 - 1266 = 100 on the right, and the left margin must
    // match.
    const double left = box[0].x + x1 * s, right = 1366 - (box[0].x + x2 * s);
    const double top = box[0].y + y1 * s, bottom = 768 - (box[0].y + y2 * s);
    EXPECT_NEAR(left, right, 1.5) << room << " at " << s;
    EXPECT_NEAR(top, bottom, 1.5) << room << " at " << s;
    // Equal margins alone would also pass for a card that overflows both sides evenly; this
    // demands that it really fits.
    EXPECT_GT(left, 4) << room;
    EXPECT_GT(top, 4) << room;
  }
}

TEST(MessageBox, ScaledInSomeScreens) {
  for (std::string room : {"pre_modos", "menu"}) {
    Harness h;
    enter(h, room);
    show_message("x");
    h.step();
    auto s = h.renderer.find("sprite", "spr_box_msg");
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].xscale, room == "pre_modos" ? 0.94 : 1.0);
  }
}

// In the screens that draw the card smaller, the stage must still be dimmed
// edge to edge and the widest message must stay inside the card.
TEST(MessageBox, ShrunkCardStillDimsTheScreenAndHoldsItsText) {
  // A long message, so that its wrapped lines test the card's width.
  const char* kAnswerAll =
      "As letras restantes de cada palavra ficarão verdes e você terá que adivinhar a letra "
      "destacada uma de cada vez.";
  for (std::string room : {"responder_offline", "game_over_offline", "pre_modos", "jogo"}) {
    Harness h;
    enter(h, room);
    show_message(kAnswerAll);
    h.step();
    // One rectangle is enough, but it must cover the whole 1366 x 768 screen, be filled rather
    // than outlined, and be more than 0.3 opaque.
    bool dimmed = false;
    for (auto& r : h.renderer.find("rect"))
      dimmed |= r.x <= 0 && r.y <= 0 && r.x2 >= 1366 && r.y2 >= 768 && !r.outline && r.alpha > 0.3;
    EXPECT_TRUE(dimmed) << room;

    auto box = h.renderer.find("sprite", "spr_box_msg");
    ASSERT_EQ(box.size(), 1u) << room;
    SpriteImage img = sprite_image("spr_box_msg", box[0].frame);
    ASSERT_FALSE(img.placeholder);
    // Right edge of the opaque card along the text's first line.
    int right = 0;
    // The row is counted in picture pixels, before scaling. The last opaque pixel along it becomes
    // the card's right edge, which is then converted to a screen position.
    int row = 80;
    for (int x = 0; x < img.image->width(); ++x)
      if (img.image->alpha_at(x, row) > 200) right = x;
    double card_right = box[0].x + right * box[0].xscale;

    auto t = h.renderer.find("text");
    ASSERT_EQ(t.size(), 1u) << room;
    // string_width measures with the current font, so the font of the recorded text has to be set
    // first or the widths would be wrong.
    draw_set_font(t[0].font);
    double widest = 0;
    for (auto& line : t[0].lines) widest = std::max(widest, string_width(line));
    // The widest wrapped line must end at least 8 pixels short of the card's edge.
    EXPECT_LT(t[0].x + widest, card_right - 8) << room;
  }
}

// A text written from (350, 200) leaves the card's left free: the host stands
// there, pointing at it, and stays out of the text's way. The texts written
// from further left keep that part empty.
TEST(MessageBox, TheHostFillsTheCardsLeftOnlyBesideATextFromTheMiddle) {
  // This local text hides the one of the same name at the top, so a change of wording has to be
  // made in both.
  const char* kNoNet =
      "Para jogar online você precisa estar conectado a internet! Ative a sua internet e tente "
      "novamente.";
  // The no-internet text leaves no room for the host even in "jogo", where other messages have
  // him: both the room and the text decide.
  const struct {
    const char* room;
    const char* text;
    bool host;
  } cases[] = {
      {"jogo", "Você não tem moedas suficientes.", true},
      {"responder_offline", "Você não tem moedas suficientes.", true},
      {"pre_modos", "Escolha um modo.", true},
      {"mascotes", "Cada mascote possui um poder especial.", true},
      {"menu", "Uma mensagem do menu.", false},
      {"game_over_offline", "Pontuação salva!", false},
      {"personagem", "Salvo!", false},
      {"menu", kNoNet, false},
      {"jogo", kNoNet, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.room) + ": " + c.text);
    Harness h;
    enter(h, c.room);
    show_message(c.text);
    h.step();
    auto box = h.renderer.find("sprite", "spr_box_msg");
    ASSERT_EQ(box.size(), 1u);
    SpriteImage img = sprite_image("spr_box_msg", box[0].frame);
    ASSERT_FALSE(img.placeholder);
    const double s = box[0].xscale;
    // Dark ink (the figure's outlines) in a part of the screen.
    auto ink = [&](double x1, double y1, double x2, double y2) {
      // Every second pixel is sampled in both directions, so each hit stands for about four screen
      // pixels. The left area of 300 x 550 gives 150 x 275 = 41250 samples, of which more than
      // 2000 must be dark when the host is there.
      int n = 0;
      for (double y = y1; y < y2; y += 2)
        for (double x = x1; x < x2; x += 2) {
          // Goes from the screen back to the picture by undoing the draw position and the scale:
          // at 0.94, a point 94 pixels into the card is picture pixel 100.
          int px = int((x - box[0].x) / s), py = int((y - box[0].y) / s);
          // Ink means nearly opaque and with red, green and blue adding up to less than 200, so
          // the light parts of the card do not count.
          Color k = img.image->color_at(px, py);
          if (img.image->alpha_at(px, py) > 200 && color_r(k) + color_g(k) + color_b(k) < 200) ++n;
        }
      return n;
    };
    if (c.host) {
      EXPECT_GT(ink(40, 150, 340, 700), 2000) << "no figure in the card's left";
    } else {
      EXPECT_EQ(ink(40, 150, 340, 700), 0) << "the card's left is not free";
    }
    // Never where the text runs.
    EXPECT_EQ(ink(345, 190, 1340, 690), 0);
  }
}
