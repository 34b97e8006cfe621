#include "startup/assets.h"

#include <cmath>
#include <functional>

#include "platform/fonts.h"
#include "platform/services.h"
#include "platform/sound.h"
#include "platform/synth.h"

#ifndef VELMORA_VOICE_DIR
#define VELMORA_VOICE_DIR ""
#endif

namespace velmora {

using namespace synth;

namespace {

// Sounds are made when first played (or ahead, in the background), never at start-up.
void add(const std::string& name, std::function<Clip()> make) {
  sound_register(name, std::move(make));
}

Clip pluck(int midi, double len, double amp = 0.5, Wave w = Wave::square) {
  Clip c = tone(note_freq(midi), len, amp, w);
  envelope(c, 0.004, len * 0.2, 0.7, std::min(0.05, len / 3));
  decay(c, len / 3);
  return c;
}

// Notes one after the other, each `step` seconds apart.
Clip jingle(const std::vector<int>& notes, double step, Wave w = Wave::square, double tail = 0.25) {
  Clip out;
  for (std::size_t i = 0; i < notes.size(); ++i)
    if (notes[i] >= 0)
      mix(out, pluck(notes[i], step + (i + 1 == notes.size() ? tail : 0.02), 0.4, w), i * step);
  normalize(out, 0.7);
  return out;
}

Clip coin() {
  Clip a = tone(note_freq(83), 0.07, 0.4, Wave::square);  // B5
  Clip b = tone(note_freq(88), 0.35, 0.4, Wave::square);  // E6
  envelope(b, 0.002, 0.05, 0.6, 0.3);
  Clip out = concat({a, b});
  lowpass(out, 6000);
  normalize(out, 0.6);
  return out;
}

Clip click(double len = 0.02, std::uint32_t seed = 3) {
  Clip c = noise(len, 0.8, seed);
  decay(c, len / 5);
  Clip t = tone(1800, len, 0.4);
  decay(t, len / 4);
  mix(c, t);
  return c;
}

// The wheel's ratchet: clicks at a steady rate for the length of a turn.
Clip spin_ticks() {
  Clip out = silence(2.4);
  for (int i = 0; i < 24; ++i) mix(out, click(0.025, 11u + unsigned(i)), i * 0.1, 0.6);
  normalize(out, 0.6);
  return out;
}

Clip applause(double len) {
  Clip out = silence(len);
  std::uint32_t s = 12345;
  auto rnd = [&s] {
    s = s * 1664525u + 1013904223u;
    return double(s >> 8) / double(1u << 24);
  };
  for (int i = 0; i < int(len * 90); ++i) {
    Clip c = noise(0.03, 0.5, s | 1);
    lowpass(c, 2500 + 3000 * rnd());
    decay(c, 0.006);
    double at = rnd() * (len - 0.05);
    // Loud at once, dying away towards the end.
    mix(out, c, at, 1.0 - 0.7 * at / len);
  }
  envelope(out, 0.05, 0.1, 1, len * 0.5);
  normalize(out, 0.6);
  return out;
}

Clip cheer() {
  Clip out = jingle({72, 76, 79, 84, 79, 84}, 0.11, Wave::square, 0.5);
  mix(out, applause(2.2), 0.15, 0.8);
  normalize(out, 0.75);
  return out;
}

Clip buzzer() {
  Clip a = tone(110, 0.6, 0.5, Wave::saw);
  mix(a, tone(116, 0.6, 0.4, Wave::square));
  lowpass(a, 1800);
  envelope(a, 0.01, 0.1, 0.8, 0.15);
  normalize(a, 0.6);
  return a;
}

Clip sad_trombone() {
  Clip out;
  const double f[4] = {note_freq(58), note_freq(57), note_freq(56), note_freq(55)};
  for (int i = 0; i < 4; ++i) {
    double len = i == 3 ? 1.1 : 0.4;
    Clip n = sweep(f[i], i == 3 ? f[i] * 0.94 : f[i], len, 0.5, Wave::saw);
    if (i == 3) tremolo(n, 6, 0.25);  // the wobble of the last note
    lowpass(n, 1200);
    envelope(n, 0.03, 0.1, 0.85, 0.12);
    mix(out, n, i * 0.42);
  }
  normalize(out, 0.65);
  return out;
}

Clip warble(double f0, double f1, double len, double rate, double depth, Wave w = Wave::sine) {
  Clip c = sweep(f0, f1, len, 0.5, w);
  tremolo(c, rate, depth);
  envelope(c, 0.02, 0.05, 0.9, len * 0.3);
  normalize(c, 0.6);
  return c;
}

Clip laugh() {
  Clip out;
  for (int i = 0; i < 5; ++i) {
    Clip h = sweep(520 - i * 25, 380 - i * 20, 0.14, 0.5, Wave::triangle);
    Clip n = noise(0.14, 0.15, 40u + unsigned(i));
    mix(h, n);
    envelope(h, 0.01, 0.03, 0.8, 0.06);
    mix(out, h, i * 0.2);
  }
  lowpass(out, 3500);
  normalize(out, 0.6);
  return out;
}

Clip camera() {
  Clip out = click(0.03, 5);
  mix(out, click(0.04, 9), 0.09);
  Clip whir = sweep(900, 1400, 0.35, 0.12, Wave::saw);
  lowpass(whir, 2500);
  envelope(whir, 0.05, 0.05, 1, 0.1);
  mix(out, whir, 0.15);
  normalize(out, 0.6);
  return out;
}

Clip slap() {
  Clip c = noise(0.18, 0.8, 77);
  lowpass(c, 1500);
  decay(c, 0.03);
  Clip thud = sweep(160, 60, 0.2, 0.6);
  decay(thud, 0.05);
  mix(c, thud);
  normalize(c, 0.7);
  return c;
}

Clip boo() {
  Clip c = sweep(180, 130, 1.4, 0.5, Wave::saw);
  mix(c, sweep(185, 128, 1.4, 0.4, Wave::saw));
  mix(c, noise(1.4, 0.15, 31));
  lowpass(c, 700);
  envelope(c, 0.2, 0.2, 0.9, 0.4);
  normalize(c, 0.6);
  return c;
}

Clip buzz(double f, double len, double vib) {
  Clip c = warble(f, f * 1.05, len, vib, 0.35, Wave::square);
  lowpass(c, 4000);
  normalize(c, 0.45);
  return c;
}

Clip chirps(int n, double f0, double f1, double each, double gap) {
  Clip out;
  for (int i = 0; i < n; ++i) {
    Clip c = sweep(f0, f1, each, 0.5);
    envelope(c, 0.003, 0.01, 0.8, each / 3);
    mix(out, c, i * (each + gap));
  }
  normalize(out, 0.55);
  return out;
}

// A stand-in for a spoken letter: a short two-note call of the letter's own pitch.
Clip letter_tone(char letter) {
  int k = letter - 'a';
  int base = 60 + (k * 5) % 24;
  return jingle({base, base + 7}, 0.16, Wave::triangle, 0.2);
}

}  // namespace

std::vector<float> load_voice_clip(const std::string& dir, char letter) {
  if (dir.empty()) return {};
  std::string path = dir + "/" + letter + ".wav";
  std::vector<float> out = sound_load_wav(path);
  // The speaker's silence before and after the letter would only delay the game.
  std::size_t a = 0, b = out.size();
  while (a < b && std::abs(out[a]) < 0.01f) ++a;
  while (b > a && std::abs(out[b - 1]) < 0.01f) --b;
  std::size_t pad = kRate / 50;
  a = a > pad ? a - pad : 0;
  b = std::min(out.size(), b + pad);
  return std::vector<float>(out.begin() + long(a), out.begin() + long(b));
}

void register_game_fonts_and_sounds() {
  // Fonts: bold faces for everything read at a glance, sized to their places.
  const std::string bold = font_file("DejaVuSans-Bold.ttf"), plain = font_file("DejaVuSans.ttf");
  struct F {
    const char* name;
    const std::string* face;
    int size;
    int shift_x = 0, shift_y = 0;
  };
  // The letter tiles' fonts: one size for the whole alphabet. "W" has its own
  // font because the room writes it lower (and on the board further right)
  // than its neighbours; that font's shift puts it back in line with them.
  const F fonts[] = {
      {"font_padrao", &plain, 28},
      {"font0", &bold, 34},
      {"font_quadro", &bold, 54},
      {"font_quadro2", &bold, 54, -8, -20},  // "W" on the board
      {"font_tecla", &bold, 54, 0, 8},
      {"font_tecla2", &bold, 54, 0, 8 - 12},  // "W" on the keys
      {"font_tempo", &bold, 40},
      {"font_tempo_online", &bold, 36},
      {"font_msg", &bold, 36},
      {"font_msg_grande", &bold, 48},
      {"font_msg_personagem", &bold, 32},
      {"font_msg_sem_moedas", &bold, 32},
      {"font_moedas_grande", &bold, 52},
      {"font_placar", &bold, 30},
      {"font_pre_game", &bold, 120},
      {"font_preco_roupa", &bold, 26},
      {"font_responder_info", &bold, 40},
      {"font_roda", &bold, 40},
      {"font_sf", &bold, 40},
      {"font_sf_pontos", &bold, 28},
  };
  for (auto& f : fonts) font_register(f.name, *f.face, f.size, f.shift_x, f.shift_y);

  // Effects.
  add("snd_coin", [=] { return coin(); });
  add("snd_certo", [=] { return jingle({72, 76, 79, 84}, 0.09, Wave::square, 0.35); });
  add("snd_erro", [=] { return buzzer(); });
  add("snd_rodou", [=] { return spin_ticks(); });
  add("snd_muito_bem", [=] { return cheer(); });
  add("snd_perdeu_tudo", [=] { return sad_trombone(); });
  add("snd_quantas_tem", [=] {
    return jingle({67, 71, 74, 76}, 0.13, Wave::triangle, 0.3);
  });  // a rising question

  // The host's prompts and comments: short calls that differ from each other.
  const std::vector<std::vector<int>> letra = {{67, 72}, {64, 67, 72}, {72, 67, 72}, {69, 74}};
  for (int i = 0; i < 4; ++i)
    add("snd_letra" + std::to_string(i + 1),
        [=] { return jingle(letra[std::size_t(i)], 0.14, Wave::triangle); });
  for (int i = 0; i < 11; ++i) {
    int b = 60 + (i * 3) % 12;
    add("snd_palavra" + std::to_string(i + 1), [=] {
      return jingle({b, b + 4, b + 7, b + 4 + (i % 3) * 3}, 0.1, Wave::square, 0.3);
    });
  }
  const std::vector<std::vector<int>> roda = {
      {60, 64, 67, 72}, {67, 72, 76}, {72, 71, 72, 79}, {65, 69, 72, 77}};
  for (int i = 0; i < 4; ++i)
    add("snd_roda" + std::to_string(i + 1), [=] { return jingle(roda[std::size_t(i)], 0.1); });
  add("snd_passa_vez_1", [=] { return jingle({72, 67}, 0.22, Wave::triangle, 0.4); });
  add("snd_passa_vez_2", [=] { return jingle({71, 66, 62}, 0.18, Wave::triangle, 0.4); });

  // Letter announcements: the spoken clip when the build made one, else a tone.
  for (char c = 'a'; c <= 'z'; ++c)
    add(std::string("snd_letra_") + c, [c] {
      Clip v = load_voice_clip(VELMORA_VOICE_DIR, c);
      return v.empty() ? letter_tone(c) : v;
    });

  // Music: the theme and its faster twin for the last seconds.
  const std::vector<Note> melody = {{72, 1},   {76, 0.5}, {79, 0.5}, {84, 1}, {79, 1},
                                    {77, 0.5}, {76, 0.5}, {74, 1},   {72, 1}, {-1, 1},
                                    {74, 1},   {77, 0.5}, {81, 0.5}, {84, 1}, {83, 1},
                                    {81, 0.5}, {79, 0.5}, {77, 1},   {79, 2}, {-1, 1}};
  const std::vector<Note> bass = {{48, 1}, {55, 1}, {48, 1}, {55, 1},
                                  {53, 1}, {60, 1}, {55, 1}, {50, 1}};
  add("snd_tema", [=] { return tune(melody, bass, 132); });
  add("snd_tema_rapido", [=] { return tune(melody, bass, 176); });

  // Taunts.
  add("snd_taunt_uau", [=] { return warble(300, 700, 0.7, 5, 0.1); });
  add("snd_taunt_assovio", [] {
    Clip w = concat({sweep(1200, 2400, 0.25, 0.5), silence(0.06), sweep(1000, 2000, 0.15, 0.5),
                     sweep(2000, 900, 0.4, 0.5)});
    envelope(w, 0.02, 0.05, 0.9, 0.1);
    normalize(w, 0.5);
    return w;
  });
  add("snd_taunt_arrasou", [=] {
    return jingle({67, 72, 76, 79, 76, 79, 84}, 0.09, Wave::square, 0.6);
  });
  add("snd_taunt_choro", [=] { return warble(700, 380, 1.3, 7, 0.5, Wave::triangle); });
  add("snd_taunt_beijo", [=] { return chirps(1, 900, 2600, 0.08, 0); });
  add("snd_taunt_louco", [=] { return warble(300, 1200, 1.0, 14, 0.6, Wave::square); });
  add("snd_taunt_bravo", [=] { return warble(90, 70, 0.9, 18, 0.5, Wave::saw); });
  add("snd_taunt_vaia", [=] { return boo(); });
  add("snd_taunt_yahoo", [=] {
    return concat(
        {sweep(300, 900, 0.25, 0.5, Wave::triangle), sweep(900, 600, 0.4, 0.5, Wave::triangle)});
  });
  add("snd_taunt_risada", [=] { return laugh(); });
  add("snd_taunt_deal", [=] { return jingle({43, 43, -1, 46, 48}, 0.16, Wave::saw, 0.5); });
  add("snd_taunt_facepalm", [=] { return slap(); });
  add("snd_taunt_foto", [=] { return camera(); });

  // The mascots' own calls.
  add("snd_porco", [=] { return warble(260, 180, 0.35, 30, 0.6, Wave::saw); });
  add("snd_mosquito", [=] { return buzz(620, 1.0, 28); });
  add("snd_pernilongo", [=] { return buzz(880, 1.0, 40); });
  add("snd_morcego", [=] { return chirps(4, 3200, 2200, 0.05, 0.06); });
  add("snd_galinha", [=] { return chirps(5, 700, 500, 0.07, 0.08); });
  add("snd_tucano", [=] { return warble(420, 300, 0.5, 12, 0.7, Wave::square); });
}

void set_stand_in_texts() {
  StandInTexts& t = stand_in_texts();
  t.video_title = "VÍDEO DE RECOMPENSA";
  t.video_watching = "Assistindo ao vídeo...";
  t.ok = "OK";
  t.cancel = "CANCELAR";
  t.yes = "SIM";
  t.no = "NÃO";
  t.achievements = "CONQUISTAS";
  t.leaderboards = "PLACARES";
  t.achievement_row = "Conquista ";
  t.nothing_yet = "Nada por aqui ainda.";
  t.tap_to_close = "Toque para fechar";
}

}  // namespace velmora
