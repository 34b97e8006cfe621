#pragma once
// What the memory and window benchmarks play: every screen once, a classic
// game, and a duel that plays every emote and many messages; each case in a
// process of its own (a process's high-water mark never goes down, so a case
// run after another would report the other's peak).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "duel/taunts.h"
#include "emotes/page.h"
#include "startup/globals.h"
#include "startup/room_names.h"
#include "tests/duel/duel_support.h"
#include "tests/support/harness.h"

namespace velmora::bench {

using Figures = std::map<std::string, double>;

// Runs `work` in a child process and returns the figures it reported, with
// "failed" set when the child did not end well.
inline Figures in_own_process(const std::function<Figures()>& work) {
  int fd[2];
  if (pipe(fd) != 0) return {{"failed", 1}};
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid < 0) return {{"failed", 1}};
  if (pid == 0) {
    close(fd[0]);
    Figures f = work();
    std::ostringstream out;
    for (auto& [k, v] : f) out << k << ' ' << v << '\n';
    std::string s = out.str();
    for (std::size_t done = 0; done < s.size();) {
      ssize_t n = write(fd[1], s.data() + done, s.size() - done);
      if (n <= 0) break;
      done += std::size_t(n);
    }
    close(fd[1]);
    _exit(0);  // no static destructors of a half-copied process
  }
  close(fd[1]);
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(fd[0], buf, sizeof buf)) > 0;) text.append(buf, std::size_t(n));
  close(fd[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  Figures f;
  std::istringstream in(text);
  std::string k;
  double v;
  while (in >> k >> v) f[k] = v;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) f["failed"] = 1;
  return f;
}

// The process's resident high-water mark and its resident memory now, MiB.
inline double peak_rss_mib() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_maxrss) / 1024;
}
inline double status_mib(const char* field) {
  std::ifstream f("/proc/self/status");
  std::string line;
  while (std::getline(f, line))
    if (line.rfind(field, 0) == 0) return std::stod(line.substr(std::string(field).size())) / 1024;
  return 0;
}
// Processor time of the whole process (every thread), seconds.
inline double cpu_seconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The menu reached without the first start's overlay.
inline void settle_in_menu(test::Harness& h) {
  test::to_menu(h);
  h.step(5);
}

// The duel's wheel room against a known opponent, as the lobby leaves it.
inline void to_duel(test::Harness& h) {
  settle_in_menu(h);
  test::duel_ready();
  h.enter(rooms::jogo_online);
  h.step(10);
}

// Every room for `frames` frames, and on the menu the message shop's pages
// and the emote page.
inline void every_screen(test::Harness& h, int frames = 30) {
  settle_in_menu(h);
  h.step(60);
  for (const char* page : {"obj_btn_ver_animacao", "obj_btn_ver_emotes"}) {
    if (!h.runtime().exists("obj_box_taunt_grande")) h.tap_entity("obj_btn_anim_msg");
    h.step(frames);
    h.tap_entity(page);
    h.step(frames * 2);
  }
  for (const char* room : rooms::all) {
    G().gSom = G().gMusica = 0;
    h.enter(room, frames);
  }
}

// Into a classic game for one player, a spin, letters, as a player would.
inline void classic_game(test::Harness& h) {
  settle_in_menu(h);
  h.step(60);
  struct Tap {
    const char* button;
    const char* next;  // the room it leads to
    int look;          // frames spent there before the next tap
  };
  for (const Tap& t :
       {Tap{"obj_btn_offline", rooms::pre_modos, 10},
        Tap{"obj_btn_fases_classico", rooms::jogadores, 10}, Tap{"obj_1jogador", rooms::modos, 40},
        Tap{"obj_btn_classico", rooms::temas, 10}, Tap{"obj_btn_continuar1", rooms::jogo1, 20}}) {
    h.tap_entity(t.button);
    h.run_until_room(t.next, 60);
    h.step(t.look);
  }
  for (int k = 0; k < 3; ++k) {
    h.tap(656, 460);
    h.step(10);
  }
  h.swipe(1200, 300, 500, 320, 8);
  h.step(200);
  for (const char* key : {"obj_tecla_a", "obj_tecla_e", "obj_tecla_o", "obj_tecla_s"}) {
    h.tap_entity(key);
    h.step(90);
  }
  h.step(300);
}

// The duel: every emote bought and played from the picker, and every message
// of both pickers sent by the player and by the opponent.
inline void duel_with_every_emote(test::Harness& h) {
  to_duel(h);
  G().gMoedas = 999999;
  const std::size_t emotes = emotes_pagina().size();
  for (std::size_t k = 0; k < emotes && h.room() == rooms::jogo_online; ++k) {
    h.tap_entity("obj_taunt_box");
    h.step(15);
    for (auto* t : h.runtime().all<obj_box_taunt_peq>())
      if (t->sprite == chave_emote(emotes_pagina()[k].nome)) {
        h.tap(t->x + 60, t->y + 120);
        break;
      }
    h.step(150);
  }
  for (const TauntMsg& m : taunt_msgs()) {
    if (h.room() != rooms::jogo_online) break;
    mostrar_msg(false, std::string("spr_msg_") + m.nome);
    h.step(25);
    mostrar_msg(true, std::string("spr_msg_") + m.nome);
    h.step(25);
  }
  h.step(60);
}

}  // namespace velmora::bench
