/*
 * Checks the taunt tables and lookups directly, with no room or harness: tier prices, where each
 * message is offered, which taunt an event draws, and the speech box's place, speed and sound.
 */
#include <gtest/gtest.h>

#include <string>

#include "duel/taunts.h"

namespace velmora {
namespace {

TEST(TauntPrices, TiersOfMessagesAndEmotes) {
  struct Case {
    // Tiers 5, 7 and 10 have their own message price; the other values tried, -1 and 999 among
    // them, fall back to 25 and 100.
    int faixa, msg, emote;
  } cases[] = {{0, 25, 100},  {5, 150, 350}, {7, 200, 100}, {10, 350, 100},
               {-1, 25, 100}, {11, 25, 100}, {999, 25, 100}};
  for (const Case& c : cases) {
    EXPECT_EQ(preco_msg(c.faixa), c.msg) << c.faixa;
    EXPECT_EQ(preco_emote(c.faixa), c.emote) << c.faixa;
  }
}

TEST(TauntCatalogue, WhatIsSoldWhere) {
  EXPECT_EQ(taunt_msgs().size(), 29u);
  int picker1 = 0, picker2 = 0, page1 = 0, page2 = 0;
  for (const TauntMsg& m : taunt_msgs()) {
    picker1 += m.picker == 1;
    picker2 += m.picker == 2;
    page1 += m.page == 1;
    page2 += m.page == 2;
  }
  EXPECT_EQ(picker1, 14);
  EXPECT_EQ(picker2, 14);
  EXPECT_EQ(page1, 12);
  EXPECT_EQ(page2, 12);
  for (const char* only_duel : {"mix", "champagne", "sorte", "bom_jogo"})
    EXPECT_EQ(taunt_msg(only_duel)->page, 0) << only_duel;
  // With 14 messages in each picker out of 29, this is the one in neither.
  EXPECT_EQ(taunt_msg("belo_visual")->picker, 0);
}

TEST(OpponentTaunts, ChancesByEventAndPersonality) {
  // Runs the draw over r = 0 to 9 and counts the hits, so 3 means three draws in ten.
  auto count = [](const std::string& acao, int p, const std::string& msg) {
    int n = 0;
    for (int r = 0; r <= 9; ++r) n += provocacao_adv(acao, p, r) == msg;
    return n;
  };
  EXPECT_EQ(count("esperando", 1, "belo_visual"), 3);
  for (int p = 0; p <= 3; ++p)
    for (int r = 0; r <= 9; ++r) EXPECT_NE(provocacao_adv("advPassou", p, r), "") << p << r;
  EXPECT_EQ(count("errou", 2, "bravo"), 2);
  // An empty event and an unlisted personality both give an empty name, meaning no taunt.
  EXPECT_EQ(provocacao_adv("", 0, 9), "");
  EXPECT_EQ(provocacao_adv("esperando", 7, 9), "");
}

TEST(SpeechBox, PlacesSoundsAndCostumeStills) {
  EXPECT_EQ(fala_de("spr_msg_facepalm").oy, 66);
  EXPECT_EQ(fala_de("spr_msg_rindo").speed, 1.6);
  const Fala traje = fala_de("spr_msg_bremil_0");
  EXPECT_EQ(traje.ox, 47);
  EXPECT_EQ(traje.speed, 0);
  EXPECT_EQ(som_de("spr_msg_piscando"), "snd_taunt_assovio");
  EXPECT_EQ(som_de("spr_msg_bremil_1"), "");
}

}  // namespace
}  // namespace velmora
