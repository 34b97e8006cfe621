// The challenge screen on the real game: stars shown, a box starting its
// challenge, the stars of a solved one, the last solve's standing.
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "platform/sound.h"
#include "round/letter_room.h"
#include "shell/challenges.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::ShellGame;

namespace {

void store_stars(int n, double stars) {
  ini_open(kSaveFile);
  ini_write_real("Desafios", std::to_string(n), stars);
  ini_close();
}

// A solved challenge as the letter room leaves it.
void solved(int n, double points, double seconds, double lives, const std::string& word) {
  Globals& g = G();
  g.gModoJogo = "desafios";
  g.gDesafioAtivo = n;
  g.gPontos1 = points;
  g.gTempo = seconds;
  g.gVidas = lives;
  g.gListaResposta.clear();
  g.gListaResposta.add(word);
}

}  // namespace

TEST(Challenges, StarsFromPointsTimeAndLives) {
  struct Case {
    int desafio;
    double points, seconds, lives;
    int letters, stars;
  };
  const Case cases[] = {
      {1, 2500, 20, 3, 10, 1},   // 2740 / 10 = 274
      {1, 3000, 20, 3, 10, 2},   // 324
      {1, 3200, 20, 3, 10, 3},   // 344
      {1, 3215, 20, 0, 10, 2},   // three misses: 375 off, 308
      {1, 2610, 20, 3, 10, 2},   // exactly 285
      {1, 3160, 20, 3, 10, 3},   // exactly 340
      {7, 3000, 20, 3, 10, 2},   // 13 a second: 326
      {13, 3000, 20, 3, 10, 2},  // 14: 328
      {19, 3000, 20, 3, 10, 2},  // 15: 330
      {19, 3100, 20, 3, 10, 3},  // 340
      {1, 0, 0, 0, 10, 1},       // below zero still earns one
      {1, 9000, 60, 3, 0, 1},    // no word to measure against
  };
  for (const Case& c : cases)
    EXPECT_EQ(estrelas_desafio(c.desafio, c.points, c.seconds, c.lives, c.letters), c.stars)
        << c.desafio << " " << c.points;
}

TEST(Challenges, SolvedChallengeStoresItsLastStars) {
  ShellGame s;
  // Through the letter room's hook, as a finished board calls it.
  ASSERT_TRUE(bool(letter_room_hooks().calcula_estrelas));
  solved(4, 3200, 20, 3, "ABACAXI DO");  // ten characters, the blank counts: 3 stars
  letter_room_hooks().calcula_estrelas();
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Desafios", "4"), 3);
  solved(4, 2500, 20, 3, "ABACAXI DO");  // a weaker replay: 1 star replaces the 3
  calculaEstrelas();
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Desafios", "4"), 1);

  solved(9, 2500, 20, 3, "ÁRVORE");  // accents are one character each: 6 letters, 506 a letter
  calculaEstrelas();
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Desafios", "9"), 3);
  solved(10, 100, 0, 0, "ABCDEFGHIJ");
  calculaEstrelas();
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Desafios", "10"), 1);
  solved(10, 3000, 20, 3, "ABCDEFGHIJ");  // better now: raised
  calculaEstrelas();
  EXPECT_EQ(s.h.read_ini_real(kSaveFile, "Desafios", "10"), 2);

  // The boxes show what is stored when the screen opens again.
  s.h.enter("desafios");
  auto stars_of = [&](int n) {
    Entity* box = s.rt().find("obj_box_desafios_" + std::to_string(n));
    int k = 0;
    for (auto* st : s.rt().all<obj_estrela_icon>())
      if (st->x >= box->x && st->x < box->x + 168 && st->y >= box->y && st->y < box->y + 144) ++k;
    return k;
  };
  EXPECT_EQ(stars_of(4), 1);
  EXPECT_EQ(stars_of(9), 3);
  EXPECT_EQ(stars_of(10), 2);
  EXPECT_EQ(stars_of(1), 0);
}

TEST(Challenges, BoxesShowStoredStarsAtTheirPlaces) {
  ShellGame s;
  store_stars(1, 3);
  store_stars(7, 1);
  store_stars(22, 2);
  store_stars(5, 17);  // damaged: no more than three
  s.h.enter("desafios");
  ASSERT_EQ(s.room(), "desafios");
  for (int n = 1; n <= kChallenges; ++n)
    EXPECT_TRUE(s.rt().exists("obj_box_desafios_" + std::to_string(n))) << n;
  auto* c = s.rt().find<obj_desafios_controll>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->level[0], 3);
  EXPECT_EQ(c->level[4], 3);
  EXPECT_EQ(c->level[23], 0);
  Entity* one = s.rt().find("obj_box_desafios_1");
  const double at[3][2] = {{4, 87}, {59, 94}, {113, 89}};
  std::vector<std::pair<double, double>> got;
  for (auto* st : s.rt().all<obj_estrela_icon>())
    if (st->y < one->y + 144 && st->x < one->x + 168)
      got.push_back({st->x - one->x, st->y - one->y});
  ASSERT_EQ(got.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(got[i].first, at[i][0]);
    EXPECT_EQ(got[i].second, at[i][1]);
  }
  EXPECT_EQ(s.rt().count<obj_estrela_icon>(), 3u + 1u + 2u + 3u);
}

TEST(Challenges, ABoxStartsItsChallengeWithItsGroupsTime) {
  const std::pair<int, double> cases[] = {{1, 60},  {6, 60},  {7, 50},  {12, 50},
                                          {13, 45}, {18, 45}, {19, 40}, {22, 40}};
  for (auto [n, seconds] : cases) {
    SCOPED_TRACE(n);
    ShellGame s;
    G().gJogadores = 1;
    G().gModoJogo = "desafios";
    s.h.enter("desafios");
    ASSERT_TRUE(s.tap("obj_box_desafios_" + std::to_string(n)));
    s.h.step();
    EXPECT_EQ(G().gDesafioAtivo, n);
    EXPECT_EQ(G().gTempo, seconds);
    EXPECT_TRUE(s.h.visited_in_order({"desafios", "temas", "jogo1"}));
  }
}

TEST(Challenges, TheFastThemeGivesWayToTheTheme) {
  ShellGame s;
  audio_play_sound("snd_tema_rapido", 10, true);
  s.h.enter("desafios");
  EXPECT_FALSE(audio_is_playing("snd_tema_rapido"));
  EXPECT_TRUE(audio_is_playing("snd_tema"));
}
