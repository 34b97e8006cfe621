#include <cstdio>
#include <iostream>

#include "platform/engine.h"
#include "startup/game.h"

int main(int argc, char** argv) {
  using namespace velmora;
  EngineOptions o;
  std::string err;
  if (!parse_options(argc, argv, o, err)) {
    std::fprintf(stderr, "velmora: %s\n", err.c_str());
    return 2;
  }
  if (o.help) {
    std::cout << usage_text();
    return 0;
  }
  Engine e(o, game_hooks());
  e.boot();
  return e.run(nullptr);
}
