// Names typed by players: whatever is typed, the stored name is one clean line
// of at most the allowed length, and the save file stays whole.
#include <gtest/gtest.h>

#include "platform/ini.h"
#include "platform/utf8.h"
#include "shell/menu.h"
#include "shell/shell.h"
#include "startup/save_helpers.h"
#include "tests/shell/shell_game.h"

using namespace velmora;
using velmora::test::Harness;
using velmora::test::ShellGame;

namespace {
// One thing a player might type and the name the menu must make of it. The same cases serve the
// cleaning function, the menu's field and the players' page.
struct Typed {
  const char* what;
  std::string typed;
  std::string menu_name;  // "" = the answer gives no name
};
// The expected names are for the limit of 18; tests with a limit of 15 cut them further. The limit
// counts characters, not bytes: the accented case has 20 two-byte letters, and 18 of them stay.
const Typed kHostile[] = {
    {"line breaks", "Ana\nMaria\r", "AnaMaria"},
    {"the drawing's line break", "Ana#Bia", "AnaBia"},
    {"control characters", std::string("\x01Z\x07\xc3\xa9\t\x1b[0m", 10), "Zé[0m"},
    {"file syntax", "[Nomes]\n1=Hack;x", "[Nomes]1=Hack;x"},
    {"invalid bytes",
     "\xff\xfe"
     "Ana\xc3",
     "Ana"},
    {"separators of lines", "A\u2028B\u2029C\u0085D", "ABCD"},
    {"long accented", "ÁÉÍÓÚáéíóúÇçÃãÕõÂâÊê", "ÁÉÍÓÚáéíóúÇçÃãÕõÂâ"},
    {"only controls", "\n\r\t", ""},
    {"quotes and equals", "\"Zé\" = 'Rei'", "\"Zé\" = 'Rei'"},
};
}  // namespace

TEST(CleanName, KeepsOneLineOfAtMostTheAllowedCharacters) {
  for (const Typed& t : kHostile) {
    SCOPED_TRACE(t.what);
    std::string n18 = clean_name(t.typed, 18);
    EXPECT_EQ(n18, t.menu_name);
    EXPECT_TRUE(utf8_valid(n18));
    std::string n15 = clean_name(t.typed, 15);
    EXPECT_LE(string_length(n15), 15u);
    // Cleaning to 15 must equal the first 15 characters of cleaning to 18. Removal therefore comes
    // before the cut, and unwanted characters do not use up the allowance.
    EXPECT_EQ(n15, string_copy(n18, 0, 15));
  }
}

TEST(NameField, HostileNamesAreStoredCleanAndReadBackAfterARestart) {
  for (const Typed& t : kHostile) {
    SCOPED_TRACE(t.what);
    // A folder for each case, so the restart below reads only what this case stored.
    std::string dir = test::make_temp_dir("nomes");
    Harness::Options o;
    o.data_dir = dir;
    std::size_t sections = 0;
    {
      ShellGame s(o);
      // Counted before anything is typed. A name that reached the file with its line break and
      // brackets intact could open a section of its own and change this number.
      sections = ini_file_sections(kSaveFile).size();
      ASSERT_TRUE(s.tap("obj_edit_nome"));
      ASSERT_EQ(s.text->asked.back().prompt, "Digite o seu nome");
      EXPECT_EQ(s.text->asked.back().def, "Jogador 1");
      s.answer(s.text->asked.back().id, t.typed);
      std::string expected = t.menu_name.empty() ? "Jogador 1" : t.menu_name;
      EXPECT_EQ(G().gNome1, expected);
      EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "1"), expected);
      EXPECT_EQ(ini_file_sections(kSaveFile).size(), sections);
      // The neighbouring key shows that the write touched only the first name.
      EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "2"), "Jogador 2");
    }
    {
      // A second game on the same folder is the restart: whatever it knows it has read from the
      // file.
      ShellGame again(o);
      EXPECT_EQ(G().gNome1, t.menu_name.empty() ? "Jogador 1" : t.menu_name);
      EXPECT_EQ(G().gNome2, "Jogador 2");
      // The coins are in another section, so reading them back shows that the rest of the file is
      // still sound.
      EXPECT_EQ(again.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 50);
    }
  }
}

TEST(NameField, ACancelledOrEmptyAnswerChangesNothing) {
  ShellGame s;
  ASSERT_TRUE(s.tap("obj_edit_nome"));
  // The false marks the question as cancelled, so the text must be ignored even though there is
  // some.
  s.answer(s.text->asked.back().id, "Rita", false);
  EXPECT_EQ(G().gNome1, "Jogador 1");
  ASSERT_TRUE(s.tap("obj_edit_nome"));
  // This one is confirmed, but empty, and must also leave the name alone.
  s.answer(s.text->asked.back().id, "");
  EXPECT_EQ(G().gNome1, "Jogador 1");
  EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "1"), "Jogador 1");
}

TEST(NameField, TwentyCharactersBecomeEighteenHereAndFifteenForAPlayer) {
  // 19 characters here, and the letter added below makes 20. The menu keeps 18 of them, the
  // players' page 15.
  const std::string twenty = "Maximiliano Ferreir";  // 19
  ShellGame s;
  ASSERT_TRUE(s.tap("obj_edit_nome"));
  s.answer(s.text->asked.back().id, twenty + "a");
  EXPECT_EQ(G().gNome1, "Maximiliano Ferrei");
  s.h.enter("jogadores");
  ASSERT_TRUE(s.tap("obj_2jogadores1"));
  auto n = s.text->asked.size();
  // The menu's question is still in the list, so the two new ones are counted from its end.
  s.answer(s.text->asked[n - 2].id, twenty + "a");
  s.answer(s.text->asked[n - 1].id, "Bia");
  s.h.step(6);
  EXPECT_EQ(G().gNome1, "Maximiliano Fer");
}

TEST(NameField, ThePlatformsTextFieldAnswersThroughTheRealDialog) {
  ShellGame s(Harness::Options{}, false);
  ASSERT_TRUE(s.tap("obj_edit_nome"));
  ASSERT_TRUE(services().text->dialog_open());
  ASSERT_TRUE(services().text->answer_open("Joana", false));
  s.h.step(2);
  EXPECT_EQ(G().gNome1, "Joana");
}

TEST(PlayerNames, HostileNamesAreStoredCleanAndReadBackAfterARestart) {
  for (const Typed& t : kHostile) {
    SCOPED_TRACE(t.what);
    std::string dir = test::make_temp_dir("nomes-jogadores");
    Harness::Options o;
    o.data_dir = dir;
    // The players' page allows 15 characters, so its expected names are cut from the menu's 18.
    const std::string cut = string_copy(t.menu_name, 0, 15);
    // A name with nothing left falls back to the one of its seat, so the number matters: seat 3
    // becomes Jogador 3.
    auto expected = [&](int k) { return cut.empty() ? "Jogador " + std::to_string(k) : cut; };
    {
      ShellGame s(o);
      std::size_t sections = ini_file_sections(kSaveFile).size();
      s.h.enter("jogadores");
      ASSERT_TRUE(s.tap("obj_4jogadores1"));
      // A copy of the list, so the ids stay at hand while the answers are given. Nothing was asked
      // before in this game, which is why there are exactly four.
      auto asked = s.text->asked;
      ASSERT_EQ(asked.size(), 4u);
      for (int k = 0; k < 3; ++k) s.answer(asked[std::size_t(k)].id, t.typed);
      // The last seat gets a plain name, to show that odd ones before it do not disturb it.
      s.answer(asked[3].id, "Duda");
      s.h.step(6);
      ASSERT_EQ(s.room(), "temas");
      for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", std::to_string(k)), expected(k));
      EXPECT_EQ(ini_file_sections(kSaveFile).size(), sections);
    }
    ShellGame again(o);
    EXPECT_EQ(G().gNome1, expected(1));
    EXPECT_EQ(G().gNome3, expected(3));
    EXPECT_EQ(G().gNome4, "Duda");
    EXPECT_TRUE(utf8_valid(G().gNome2));
    EXPECT_EQ(again.h.read_ini_real(kSaveFile, "JogoSalvo", "moedas", -1), 50);
  }
}

// Only blanks is no name to show: the seat's own name, at once and after a
// restart alike (it used to stay eighteen blanks until the next start).
TEST(PlayerNames, OnlyBlanksBecomeTheSeatsOwnNameAtOnce) {
  // The second string mixes in blanks beyond the ordinary space, so testing for that one character
  // would not be enough.
  for (const std::string& blanks :
       {std::string(50, ' '), std::string("\xc2\xa0 \xe3\x80\x80 \t ")}) {
    ShellGame s;
    ASSERT_TRUE(s.tap("obj_edit_nome"));
    // A real name goes in first. Without it, the default could not be told from an answer that was
    // ignored.
    s.answer(s.text->asked.back().id, "Rita");
    ASSERT_TRUE(s.tap("obj_edit_nome"));
    s.answer(s.text->asked.back().id, blanks);
    EXPECT_EQ(G().gNome1, "Jogador 1");
    EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "1"), "Jogador 1");
    s.h.enter("jogadores");
    ASSERT_TRUE(s.tap("obj_3jogadores1"));
    auto asked = s.text->asked;
    ASSERT_GE(asked.size(), 3u);
    // The two questions from the menu come first in the list, so with five in all the three seats
    // are at 2, 3 and 4.
    auto n = asked.size();
    s.answer(asked[n - 3].id, "Ana");
    s.answer(asked[n - 2].id, blanks);
    s.answer(asked[n - 1].id, "Caio");
    s.h.step(6);
    ASSERT_EQ(s.room(), "temas");
    EXPECT_EQ(G().gNome2, "Jogador 2");
    EXPECT_EQ(s.h.read_ini(kSaveFile, "Nomes", "2"), "Jogador 2");
  }
}
