/*
 * Makes up a duel opponent by random draws and works out what a duel pays. make_up_opponent fills
 * the shared globals step by step: the sex comes first because the names, parts and accessories
 * depend on it, and the trophies come before the difficulty, which is read off the gap to the
 * player's own. The avatar leaves as one line of fields joined by '|', so the order in which they
 * are pushed is its format. duel_payout and trophies_after work on their arguments alone, and
 * neither writes the globals.
 */
#include "duel/opponent.h"

#include <algorithm>

#include "platform/ini.h"
#include "platform/random.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "startup/save_helpers.h"
#include "startup/text.h"

namespace velmora {

namespace {

// The sex draw: 0 to 5 a boy, 6 to 11 a girl.
constexpr int kSexDraws = 11, kLastBoyDraw = 5;
// The opponent's trophies lie in this window around the player's.
constexpr long kTrophiesBelow = 55, kTrophiesAbove = 45;
// Up to 15 trophies above the player still counts as an even match.
constexpr long kEvenMatchGap = 15;
// One draw in 60 for each of the nine costume sets (1 to 9).
constexpr int kCostumeDraws = 59;

std::string whole(long n) { return std::to_string(n); }

}  // namespace

const std::vector<std::string>& opponent_names_boy() {
  // Built on the first call and then kept, so the reference handed back stays good for the rest of
  // the run.
  static const std::vector<std::string> names = {
      "Lucas",       "Pedrinho",   "Gabriel10",      "rafa.silva",    "JoaoPedro",   "Mateus22",
      "Davi",        "Enzo07",     "Theo.lima",      "Guga",          "Bruninho",    "HeitorSouza",
      "Miguel2010",  "caio.rocha", "Vini",           "Arthur99",      "Samuca",      "Leo.santos",
      "Gui",         "Felipe123",  "Dudu",           "NicolasMendes", "Tiago.f",     "Beto",
      "Rodrigo88",   "Kaique",     "MarcosVinicius", "Juninho",       "bernardo.r",  "Igor11",
      "Toninho",     "Henrique.p", "Fabinho",        "Lorenzo",       "Danilo77",    "Murilo.c",
      "Zeca",        "AndreLuiz",  "Breno2012",      "Renatinho",     "Vitor.alves", "Cadu",
      "Gustavo9",    "Pietro",     "luan.costa",     "Chico",         "Samuel01",    "Yuri",
      "Thiago.m",    "Diego10",    "Rafinha",        "Otavio.b",      "Paulinho",    "Lipe",
      "Leandro21",   "Jorginho",   "Cauã",           "erick.dias",    "Nando",       "Benício",
      "Fernando3",   "Ravi",       "Joca",           "Marcelo.t",     "Alemão",      "Zé",
      "kadu.ferraz", "Tom",        "Wesley14",       "Marquinhos",    "JoséCarlos",  "Lucas",
  };
  return names;
}

const std::vector<std::string>& opponent_names_girl() {
  static const std::vector<std::string> names = {
      "Ana",        "Julinha",     "maria.clara", "Beatriz10", "Lari",         "Sofia2011",
      "Manu",       "Alice.lima",  "Helena",      "Cecília22", "bia.santos",   "Valentina",
      "Luiza07",    "Mel",         "Giovanna.r",  "Isa",       "LauraSouza",   "Nina",
      "duda.costa", "Lívia99",     "Carol",       "Marina.p",  "Yasmin12",     "Gabi",
      "Letícia.m",  "Fernandinha", "Clara3",      "Jujuba",    "rebeca.alves", "Lorena",
      "Mari88",     "Tati",        "Camila.f",    "Luna",      "Aninha",       "Vivi2010",
      "Paulinha",   "elisa.rocha", "Malu",        "Bruna15",   "Sarah",        "Teca",
      "Isadora.b",  "Heloísa",     "Amanda21",    "Cacau",     "Patrícia.n",   "Lia",
      "Jéssica01",  "Pri",         "Renata.c",    "Nanda",     "Melissa9",     "Dani",
      "larissa.g",  "Gigi",        "Raquel77",    "Bel",       "Vanessa.t",    "Lulu",
      "Antonella",  "Carla.dias",  "Flavinha",    "Joana11",   "Keka",         "Thais.p",
      "Mirella",    "Sol",         "Bianca2012",  "Estela",    "Rosinha",      "taina.lopes",
      "Nicole5",    "Fabi",        "Manu",
  };
  return names;
}

const std::vector<int>& opponent_part_counts(bool girl) {
  static const std::vector<int> boy = {21, 10, 14, 12, 31, 29, 20};
  static const std::vector<int> girl_counts = {8, 24, 8, 10, 4, 26, 41, 26, 30};
  return girl ? girl_counts : boy;
}

AccessoryRange opponent_accessory_range(bool girl, int slot) {
  static const AccessoryRange boy[5] = {{1, 5}, {6, 10}, {11, 16}, {17, 20}, {21, 25}};
  static const AccessoryRange girl_r[5] = {{1, 5}, {6, 10}, {11, 16}, {17, 21}, {22, 27}};
  // A slot outside 0 to 4 is pulled to the nearest end, which keeps the index inside both
  // five-entry tables.
  slot = std::clamp(slot, 0, 4);
  return girl ? girl_r[slot] : boy[slot];
}

const std::vector<std::string>& opponent_costume_ids() {
  // The place in this list is the meaning of the draw: 1 gives "bremil", 9 gives "gremido". The
  // same words are keys in the save's "trajes" section, so a changed spelling would no longer find
  // its record.
  static const std::vector<std::string> ids = {"bremil", "punel",  "lotavi", "voltrac", "astrene",
                                               "zeblin", "tovilo", "sareta", "gremido"};
  return ids;
}

void make_up_opponent() {
  make_up_opponent(opponent_part_counts(false), opponent_part_counts(true));
}

void make_up_opponent(const std::vector<int>& boy_counts, const std::vector<int>& girl_counts) {
  Globals& g = G();
  randomize();

  // Twelve equally likely numbers, six on each side of the limit, make the two sexes equally
  // likely.
  const bool girl = irandom_range(0, kSexDraws) > kLastBoyDraw;
  g.gPersonagemSexoAdversario = girl ? "menina" : "menino";
  {
    // The list is only needed for this one draw.
    const auto& names = girl ? opponent_names_girl() : opponent_names_boy();
    // Both ends of the range can come up, hence the size less one.
    g.gNome2 = names[std::size_t(irandom_range(0, long(names.size()) - 1))];
  }

  // Theme 20 never comes up in a duel.
  for (int t = 1; t <= 19; ++t) g.gTemas.items.emplace_back(double(t));

  g.gModoJogo = modes::ia;
  g.gTempo = g.gTempo2 = 160;
  g.gTrofeusAdv = 0;
  g.gJogadores = 2;
  g.gJogadorAtivo = 1;

  // Accessories: up to three slot draws; outcomes past the five slots leave a draw empty.
  long slots[5] = {0, 0, 0, 0, 0};
  const long draws = irandom_range(0, 3);
  for (long k = 0; k < draws; ++k) {
    // A boy's draw has eight outcomes and a girl's ten, so five in eight or five in ten land on a
    // slot. A slot hit twice keeps the later number, and a slot left at 0 has no accessory.
    long outcome = irandom_range(0, girl ? 9 : 7);
    if (outcome > 4) continue;
    AccessoryRange r = opponent_accessory_range(girl, int(outcome));
    slots[outcome] = irandom_range(r.first, r.last);
  }

  // Record order: parts, five accessories, skin, then hair colours and zero fillers, and the sex
  // last. With the built-in counts a boy's line has 7 + 5 + 1 + 4 + 1 = 18 fields and a girl's 9 +
  // 5 + 1 + 5 + 1 = 21. A part count of 21 draws 1 to 20; a count below 2 still gives 1.
  std::vector<std::string> f;
  // Position 0 of a catalogue is never drawn for an opponent.
  for (int n : girl ? girl_counts : boy_counts)
    f.push_back(whole(irandom_range(1, std::max(1, n - 1))));
  for (long s : slots) f.push_back(whole(s));
  f.push_back(whole(irandom_range(0, 5)));  // skin
  if (girl) {
    // Front and back hair share one colour.
    std::string hair = whole(irandom_range(0, 11));
    f.push_back(hair);
    f.push_back(hair);
    for (int k = 0; k < 3; ++k) f.push_back("0");
  } else {
    for (int k = 0; k < 4; ++k) f.push_back("0");
  }
  f.push_back(g.gPersonagemSexoAdversario);
  std::string linha;
  // The bar goes before each field but the first, so the line neither starts nor ends with one.
  for (std::size_t i = 0; i < f.size(); ++i) linha += (i ? "|" : "") + f[i];
  g.gPersonagemAdversarioLinha = linha;

  const long own = long(g.gTrofeus);
  // With 20 trophies of the player's own the draw runs from -35 to 65, and whatever falls below
  // zero becomes 0.
  g.gTrofeusAdv = double(std::max(0L, irandom_range(own - kTrophiesBelow, own + kTrophiesAbove)));
  const long theirs = long(g.gTrofeusAdv);
  // For a player with 100 trophies, an opponent at 45 to 99 is easy, 100 to 115 medium and 116 to
  // 145 hard.
  if (own > theirs)
    g.gDificuldadePC = difficulty::facil;
  else if (own >= theirs - kEvenMatchGap)
    g.gDificuldadePC = difficulty::medio;
  else
    g.gDificuldadePC = difficulty::dificil;

  g.gPersonalidadeAdv = double(irandom_range(0, 3));

  const long t = irandom_range(0, kCostumeDraws);
  // Draws 1 to 9 pick a set; 0 and 10 to 59 leave the id empty, so 51 draws in 60 bring no
  // costume.
  g.gTrajeAtivoAdversario = t >= 1 && t <= 9 ? opponent_costume_ids()[std::size_t(t - 1)] : "";
  g.gTrajeListaAdversario.clear();
  if (!g.gTrajeAtivoAdversario.empty()) {
    // The save is opened only when a set was drawn. If it has no record for that set, the list
    // stays empty while the set's id remains.
    ini_open(kSaveFile);
    std::string rec = ini_read_string("trajes", g.gTrajeAtivoAdversario, "");
    ini_close();
    if (!rec.empty()) g.gTrajeListaAdversario = Split(rec, "|");
  }

  // Five results, each -1, 0 or 1, the values place_history_icon takes.
  for (int k = 0; k < 5; ++k) g.gHistoricoAdv.items.emplace_back(double(irandom_range(0, 2) - 1));
}

// --- the duel's result ---------------------------------------------------------

namespace {

// A big gap pays little to the stronger side: 1, 2 or 3 trophies, else r.
long ladder(long r, long otherwise) {
  // The highest limit has to be tested first, since r = 120 passes all three. In duel_payout's
  // terms r reaches 25 at a gap of 585, 50 at 1335 and 100 at 2835.
  if (r >= 100) return 1;
  if (r >= 50) return 2;
  if (r >= 25) return 3;
  return otherwise;
}

}  // namespace

// With totals of 400 and 100, d is 300 and r is 5 + 315 / 30 = 15. At 800 against 100, r is 28: a
// win pays the stronger side 3 and the weaker 28, while a loss costs the stronger 28 and the
// weaker 3.
DuelPayout duel_payout(DuelOutcome o, long own, long theirs) {
  own = std::max(0L, own);
  theirs = std::max(0L, theirs);
  const long d = own >= theirs ? own - theirs : theirs - own;
  // r = 5 + d/30 rounded to the nearest whole number, a half rounding up
  // (d = 15 gives 6), in whole numbers: (d + 15) / 30 is that rounding for d >= 0.
  const long r = 5 + (d + 15) / 30;
  // Equal totals take the stronger side's branches, where a gap of zero moves 5 trophies whatever
  // the outcome.
  const bool stronger = own >= theirs;
  DuelPayout p;
  switch (o) {
    case DuelOutcome::win:
      p.trofeus = stronger ? (d == 0 ? 5 : ladder(r, r)) : std::min(r, 100L);
      // 8 + t/3 rounded; t/3 never falls on a half, so (t + 1) / 3 is that rounding.
      p.moedas = std::min(25L, 8 + (p.trofeus + 1) / 3);
      break;
    case DuelOutcome::loss:
      p.trofeus = stronger ? (d == 0 ? 5 : r) : ladder(r, 4);
      p.moedas = 3;
      break;
    case DuelOutcome::draw:
      p.trofeus = stronger ? (d == 0 ? 5 : ladder(r, r)) : std::min(r, 50L);
      p.moedas = 3;
      break;
  }
  return p;
}

// A draw adds its trophies just as a win does. A loss of 5 from a total of 3 leaves 0.
long trophies_after(DuelOutcome o, long own, long t) {
  if (o == DuelOutcome::loss) return std::max(0L, own - t);
  return own + t;
}

}  // namespace velmora
