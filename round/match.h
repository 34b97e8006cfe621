#pragma once
// The match and its board: the reset, the word draw and the letter check.
#include <string>

namespace velmora {

// Starts a fresh match (the menu calls it at every visit).
void resetar_variaveis();
// Draws the next board from the word bank (25 records for the fast duel, else 3).
void sortearPalavras(int numPalavrasSortear);
// The fast duel's next board, from the records drawn ahead.
void atualizarPalavrasSorteadas();
// A picked letter, a to z in either case: announced first while gEsperarSom is 1.
// Anything else is ignored.
void confereLetra(const std::string& letra);

// Counts a word completed by the player in the fast duel.
void conferePalavra(const std::string& mascara);
// Cuts the host's comment clip that may still be playing.
void pararSomPalavra();
// The host asks for a letter (one of four prompts).
void audioLetra();
// Appends every letter whose key is still free to gListaLetrasDisponiveis.
void letrasDisponiveis();

// --- helpers shared by the round's rooms --------------------------------------

// The theme's first and last key in the word bank; false for an unknown theme.
bool theme_key_range(int theme, int& first, int& last);
// The answer shown on row 1 to 3 (items 0, 3 and 4 of gLista); "" when absent.
std::string answer_of_row(int row);
// The masked answer of row 1 to 3; "" when absent.
std::string mask_of_row(int row);
void set_mask_of_row(int row, const std::string& mask);
// A masked answer has no hidden cell left.
bool mask_complete(const std::string& mask);
// The masked form of an answer: plain capitals, "*" at each space.
std::string mascarar(const std::string& resposta);
// The lower-case letter a to z of a one-letter text in either case, else 0.
char letter_of(const std::string& letra);
// The kind and the announcement clip of a letter, from a fixed a-to-z table;
// nullptr outside it.
const char* key_kind_of(char letra);
const char* letter_clip_of(char letra);

}  // namespace velmora
