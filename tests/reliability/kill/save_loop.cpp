// The kill test's two halves (scripts/kill_test builds and drives them):
//   save_loop DIR          saves for ever: the store's own file and the
//                          desktop services' two files, one generation at a time
//   save_loop --check DIR  exits 0 when every file is a whole generation (the
//                          old or the new), 1 with the reason otherwise; then
//                          starts the store as the game does (leftovers removed)
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/ds.h"
#include "platform/ini.h"
#include "platform/services.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {
constexpr int kKeys = 400;

[[noreturn]] void save_forever(const std::string& dir) {
  ini_set_data_dir(dir);
  services_install_desktop(ServiceOptions{});
  for (long g = 1;; ++g) {
    ini_open("jogo.ini");
    for (int i = 0; i < kKeys; ++i)
      ini_write_string("geracao", std::to_string(i),
                       std::to_string(g) + "|" + std::string(40, 'x'));
    ini_write_real("geracao", "numero", double(g));
    ini_close();
    services().games->post_score("placar_pontos", double(g));
    services().games->post_achievement("velmora.conquista" + std::to_string(g % 50), 100);
    services().scores->add("Jogador " + std::to_string(g), double(g));
  }
}

int bad(const char* why) {
  std::printf("damaged: %s\n", why);
  return 1;
}

int check(const std::string& dir) {
  std::size_t leftovers = 0;
  for (auto& e : fs::directory_iterator(dir))
    leftovers += e.path().filename().string().find(".tmp") != std::string::npos;
  ini_set_data_dir(dir);
  for (auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".tmp") != std::string::npos)
      return bad("a leftover temporary file was not removed");
  if (fs::exists(ini_path("jogo.ini"))) {
    IniFile f("jogo.ini");
    if (f.keys("geracao").size() != kKeys + 1) return bad("jogo.ini lost keys");
    std::string g = number_to_string(f.read_real("geracao", "numero", -1));
    for (int i = 0; i < kKeys; ++i) {
      std::string v = f.read_string("geracao", std::to_string(i), "");
      if (v.substr(0, v.find('|')) != g) return bad("jogo.ini mixes two generations");
    }
  }
  if (fs::exists(ini_path("servicos_jogo.ini"))) {
    IniFile f("servicos_jogo.ini");
    if (f.read_real("placar placar_pontos", "melhor", -1) < 1) return bad("the best score is lost");
  }
  if (fs::exists(ini_path("recordes.ini"))) {
    IniFile f("recordes.ini");
    std::size_t n = f.keys("recordes").size();
    if (n == 0 || n > 20 || n % 2) return bad("the top ten is cut");
    double last = 1e300;
    for (std::size_t i = 1; i <= n / 2; ++i) {
      double p = f.read_real("recordes", "pontos" + std::to_string(i), -1);
      if (p < 1 || p > last) return bad("the top ten is out of order");
      last = p;
    }
  }
  std::printf("whole%s\n", leftovers ? " (leftover removed)" : "");
  return 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc == 2) save_forever(argv[1]);
  if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
  std::fprintf(stderr, "usage: save_loop DIR | save_loop --check DIR\n");
  return 2;
}
