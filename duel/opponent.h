#pragma once
// The made-up duel opponent and the duel's trophy and coin table. Nothing here
// talks to another device: every detail of the opponent is drawn by the game.
#include <string>
#include <vector>

namespace velmora {

// The handles an opponent may go by. One entry of each list stands twice, so
// it comes up twice as often.
const std::vector<std::string>& opponent_names_boy();
const std::vector<std::string>& opponent_names_girl();

// Catalogue sizes of the opponent's parts in record order (boy: hair,
// eyebrows, eyes, mouth, shirt, trousers, shoes; girl: front hair, back
// hair, eyelashes, eyebrows, eyes, mouth, shirt, trousers, shoes). A part is
// drawn from 1 to n - 1, so the first entry of a catalogue never is.
const std::vector<int>& opponent_part_counts(bool girl);

// Accessory numbers of a slot (0 glasses, 1 hat, 2 middle, 3 top, 4 pet).
struct AccessoryRange {
  int first, last;
};
AccessoryRange opponent_accessory_range(bool girl, int slot);

// The costume-set ids in the order the opponent's draw of 1 to 9 names them.
const std::vector<std::string>& opponent_costume_ids();

// Writes a new opponent and the duel's settings into the globals (name, sex,
// avatar record, accessories, costume set, trophies, difficulty, personality,
// history, mode, clocks, players, themes). Reads the costume set's record
// from the save file. The catalogue sizes are the lobby figure's, or the
// table above.
void make_up_opponent();
void make_up_opponent(const std::vector<int>& boy_counts, const std::vector<int>& girl_counts);

// --- the duel's result ---------------------------------------------------------

enum class DuelOutcome { win, loss, draw };

struct DuelPayout {
  long trofeus = 0;  // t: trophies won (win, draw) or taken (loss)
  long moedas = 0;   // coins paid for the duel
};

// Trophies and coins of a duel from the two trophy totals before it.
DuelPayout duel_payout(DuelOutcome o, long own, long theirs);
// The player's trophy total after the duel: a loss never leaves it below 0.
long trophies_after(DuelOutcome o, long own, long t);

}  // namespace velmora
