// Who the score buttons save, the local high-score table and its screen.
#include <gtest/gtest.h>

#include "platform/draw.h"
#include "platform/services.h"
#include "platform/sprite_cache.h"
#include "shell/results.h"
#include "shell/scores.h"
#include "startup/message_box.h"
#include "tests/results/results_support.h"

using namespace velmora;
using namespace velmora::test;

TEST(ScoreLeader, TheRuleByPlayersTiesAndMode) {
  struct Case {
    const char* what;
    const char* mode;
    int players;
    double p1, p2, p3, p4;
    int leader;
  } cases[] = {
      {"one player", "classico", 1, 10, 900, 900, 900, 1},
      {"two, player 1 ahead", "classico", 2, 500, 400, 0, 0, 1},
      {"two, player 2 ahead", "classico", 2, 400, 500, 0, 0, 2},
      {"two tied: the later player", "classico", 2, 500, 500, 0, 0, 2},
      {"three, the middle one ahead", "classico", 3, 100, 700, 300, 999, 2},
      {"three, 1 and 3 tied", "classico", 3, 700, 100, 700, 0, 3},
      {"four, 2 and 4 tied", "classico", 4, 100, 900, 300, 900, 4},
      {"four, all at 0", "tempo", 4, 0, 0, 0, 0, 4},
      {"against the computer, it ahead", "ia", 2, 300, 900, 0, 0, 1},
      {"against the computer, tied", "ia", 2, 600, 600, 0, 0, 1},
      {"against the computer, player ahead", "ia", 2, 900, 300, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness h;
    match(c.mode, c.players);
    Globals& g = G();
    g.gPontos1 = c.p1, g.gPontos2 = c.p2, g.gPontos3 = c.p3, g.gPontos4 = c.p4;
    EXPECT_EQ(lider_para_placar(), c.leader);
  }
}

TEST(ScoreButton, SignedInButServiceUnavailableSaysOnlyLocal) {
  Harness h;
  services().scores->clear();
  desktop_knobs().signed_in = true;
  desktop_knobs().games_app = false;  // the service is not there to take the post
  match("classico", 1);
  G().gPontos1 = 700;
  h.enter("game_over_offline", 2);
  service_log().clear();
  ASSERT_TRUE(h.tap_entity("obj_btn_salvar"));
  EXPECT_EQ(G().gMsgTexto.rfind("Pontuação local salva", 0), 0u) << G().gMsgTexto;
  for (const std::string& l : service_log()) EXPECT_EQ(l.find("score"), std::string::npos) << l;
  EXPECT_EQ(services().scores->entries().size(), 1u);
}

TEST(HighScores, BestFirstAndTenPlaces) {
  Harness h;
  HighScoreService& t = *services().scores;
  t.clear();
  const double scores[] = {300, 0, 1200, 50, 900, 900, 10, 70, 20, 40, 60, 5000};
  for (std::size_t i = 0; i < std::size(scores); ++i) t.add("J" + std::to_string(i + 1), scores[i]);
  auto e = t.entries();
  ASSERT_EQ(e.size(), 10u);
  EXPECT_EQ(e[0].second, 5000);
  EXPECT_EQ(e[1].second, 1200);
  // Equal scores keep the order they came in.
  EXPECT_EQ(e[2].first, "J5");
  EXPECT_EQ(e[3].first, "J6");
  for (std::size_t i = 1; i < e.size(); ++i) EXPECT_GE(e[i - 1].second, e[i].second);
  EXPECT_EQ(e[9].second, 20);  // 10, 0 fell off the end
}

namespace {
std::vector<std::string> texts(Harness& h) {
  std::vector<std::string> v;
  for (const DrawCall& c : h.renderer.calls)
    if (c.op == "text") v.push_back(c.name);
  return v;
}
bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}
}  // namespace

TEST(LocalScoreboard, EmptyTableSaysSo) {
  Harness h;
  services().scores->clear();
  h.enter("placar", 2);
  auto v = texts(h);
  EXPECT_TRUE(has(v, "Nenhuma pontuação encontrada."));
  services().scores->add("Ana", 0);
  h.enter("placar", 2);
  EXPECT_TRUE(has(texts(h), "Nenhuma pontuação encontrada."));
}

TEST(LocalScoreboard, PlacesInTwoColumnsZeroesSkipped) {
  Harness h;
  HighScoreService& t = *services().scores;
  t.clear();
  for (auto [n, p] : {std::pair{"Ana", 900.0},
                      {"Bia", 700.0},
                      {"Caio", 500.0},
                      {"Dani", 400.0},
                      {"Edu", 300.0},
                      {"Fê", 200.0},
                      {"Gil", 0.0}})
    t.add(n, p);
  h.enter("placar", 2);
  ASSERT_NE(h.runtime().find<obj_placar_local>(), nullptr);
  auto at = [&](double x, double y) {
    Entity* table = h.runtime().find<obj_placar_local>();
    return text_at(h, table->x + x, table->y + y);
  };
  EXPECT_EQ(at(20, 360), "1\u00B0 Ana   R$ 900");
  EXPECT_EQ(at(20, 360 + 4 * 45), "5\u00B0 Edu   R$ 300");
  EXPECT_EQ(at(460, 360), "6\u00B0 Fê   R$ 200");
  EXPECT_EQ(at(460, 405), "");  // the zero score is not shown
  // Three entries: only the left column.
  t.clear();
  for (auto [n, p] : {std::pair{"Ana", 9.0}, {"Bia", 8.0}, {"Caio", 7.0}}) t.add(n, p);
  h.enter("placar", 2);
  EXPECT_EQ(at(20, 450), "3\u00B0 Caio   R$ 7");
  EXPECT_EQ(at(460, 360), "");
}

// The table is a file anyone can edit: a score beyond any game's reach is
// drawn as the bound, never converted out of range.
TEST(LocalScoreboard, AScoreBeyondReachShowsTheBound) {
  Harness h;
  HighScoreService& t = *services().scores;
  t.clear();
  t.add("Ana", 1e308);
  t.add("Bia", 1e20);
  h.enter("placar", 2);
  Entity* table = h.runtime().find<obj_placar_local>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(text_at(h, table->x + 20, table->y + 360), "1\u00B0 Ana   R$ 999999999999");
  EXPECT_EQ(text_at(h, table->x + 20, table->y + 405), "2\u00B0 Bia   R$ 999999999999");
}

TEST(LocalScoreboard, ResetAsksFirst) {
  Harness h;
  HighScoreService& t = *services().scores;
  t.clear();
  t.add("Ana", 100);
  h.enter("placar", 2);
  service_log().clear();
  services().text->queued_answers = {"no"};
  ASSERT_TRUE(h.tap_entity("obj_resetar_placar"));
  EXPECT_EQ(t.entries().size(), 1u);
  EXPECT_EQ(service_log().back(), std::string("question ") + kPerguntaResetarPlacar);
  services().text->queued_answers = {"yes"};
  ASSERT_TRUE(h.tap_entity("obj_resetar_placar"));
  EXPECT_TRUE(t.entries().empty());
}

TEST(LocalScoreboard, TheMenuIconOffersLocalOrOnline) {
  Harness h;
  G().gPrimeiraVez = 0;
  h.enter("menu", 2);
  desktop_knobs().signed_in = true;
  service_log().clear();
  ASSERT_TRUE(h.tap_entity("obj_placar_icone"));
  EXPECT_TRUE(h.runtime().exists<obj_escolha_placar>());
  // While the choice stands the menu's controls under it wait.
  ASSERT_TRUE(h.tap_entity("obj_btn_placar_online"));
  h.step(3);
  EXPECT_FALSE(h.runtime().exists<obj_escolha_placar>());
  EXPECT_EQ(std::count(service_log().begin(), service_log().end(), "show_leaderboards"), 1);
  EXPECT_EQ(h.room(), "menu");
  // The overlay of the stand-in's screen goes with a tap.
  h.step(5);
  h.tap(10, 10);
  h.step(3);
  ASSERT_TRUE(h.tap_entity("obj_placar_icone"));
  ASSERT_TRUE(h.tap_entity("obj_btn_placar_local"));
  h.step();
  EXPECT_EQ(h.room(), "placar");
  h.back();
  h.step();
  EXPECT_EQ(h.room(), "menu");
  desktop_knobs().signed_in = false;
}

// The empty table's line runs across the panel, where a full table has its
// column divider: the panel drops its columns while the table is empty, and
// shows them again once a score is saved.
TEST(LocalScoreboard, TheEmptyTablesLineCrossesNoDivider) {
  Harness h;
  services().scores->clear();
  h.enter("placar", 2);
  // The darkest panel pixel along the middle of the empty table's line.
  auto darkest_under_line = [&] {
    const DrawCall* line = nullptr;
    for (const DrawCall& c : h.renderer.calls)
      if (c.op == "text" && c.name == "Nenhuma pontuação encontrada.") line = &c;
    EXPECT_NE(line, nullptr);
    if (!line) return 0;
    Entity* panel = h.runtime().find("obj_placar");
    EXPECT_NE(panel, nullptr);
    SpriteImage img = sprite_image(panel->sprite_index, int(panel->image_index));
    const double right = line->x + string_width(line->font, line->name);
    int darkest = 3 * 255;
    for (double x = line->x; x < right; ++x) {
      Color k = img.image->color_at(int(x - panel->x), int(line->y + 20 - panel->y));
      darkest = std::min(darkest, color_r(k) + color_g(k) + color_b(k));
    }
    return darkest;
  };
  EXPECT_GT(darkest_under_line(), 600);
  // With a score the columns and their divider are back.
  services().scores->add("Ana", 100);
  h.step(2);
  EXPECT_EQ(h.runtime().find("obj_placar")->image_index, 0);
}
