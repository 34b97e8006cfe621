/*
 * Ties the advert network's answers to the one control that asked for a video, so that a reward is
 * paid once and to that control alone. An ask lives in the globals as a kind, an id and two frame
 * times, where -1 means no time. The ask is recorded before the video is shown, each event then
 * goes through recompensa_para, and video_pendente reads the same state to tell a screen whether
 * to keep waiting.
 */
#include "startup/rewarded_video.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "startup/globals.h"

namespace velmora {

namespace {
// A 619 may follow the 616 of the same video by a few frames on some networks.
constexpr double kDepoisDeFechar = 30;
// Should the network never answer, a screen held for its video lets go after this.
constexpr double kSemResposta = 90 * 30;

// An ask recorded with id 0 matches any entity of the same kind; otherwise the id must match too.
bool pediu(const Entity& quem) {
  const Globals& g = G();
  return !g.gVideoPedidoPor.empty() && g.gVideoPedidoPor == quem.kind() &&
         (g.gVideoPedidoId == 0 || g.gVideoPedidoId == quem.id);
}
double agora() { return double(rt().frame_count); }
}  // namespace

// Records every advert answer, whoever asked for the video. A close changes only resultado, so the
// error and reward fields keep their earlier values.
void RespostaVideo::registra(const AsyncEvent& ev) {
  if (ev.source != "advert") return;
  switch (int(ev.num("type"))) {
    case 614:
      resultado = "VideoReady";
      erro = -1;
      break;
    case 615:
      resultado = "VideoFail";
      erro = ev.num("error");
      break;
    case 616:
      resultado = "Did End Video";
      break;
    case 619:
      resultado = "VideoComplete";
      erro = -1;
      rewarded = ev.num("rewarded");
      reward = ev.num("reward");
      rewardCurrency = ev.str("rewardCurrency");
      break;
    default:
      break;
  }
}

void marca_pedido_video(const Entity& quem) {
  Globals& g = G();
  g.gVideoPedidoPor = quem.kind();
  g.gVideoPedidoId = quem.id;
  g.gVideoPedidoEm = agora();
  // Clears the close time of an earlier video, which would otherwise count against the new ask.
  g.gVideoFechadoEm = -1;
}

void pede_video(const Entity& quem) {
  marca_pedido_video(quem);
  if (services().ads) services().ads->show();
}

void esquece_pedido_video() {
  Globals& g = G();
  g.gVideoPedidoPor = "";
  g.gVideoPedidoId = 0;
  g.gVideoPedidoEm = g.gVideoFechadoEm = -1;
}

double recompensa_para(const Entity& quem, const AsyncEvent& ev) {
  if (ev.source != "advert" || !pediu(quem)) return -1;
  Globals& g = G();
  switch (int(ev.num("type"))) {
    case 615:
      // A failed video pays nothing, now or later.
      esquece_pedido_video();
      return -1;
    case 616:
      // Only the first close sets the time, so a repeated 616 cannot stretch the wait. Closed at
      // frame 1000, the video still pays at frame 1030 but not at 1031.
      if (g.gVideoFechadoEm < 0) g.gVideoFechadoEm = agora();
      return -1;
    case 619: {
      if (g.gVideoFechadoEm >= 0 && agora() - g.gVideoFechadoEm > kDepoisDeFechar) {
        esquece_pedido_video();
        return -1;
      }
      // The ask ends before the reward is read, so a second 619 finds no ask and gives -1, and a
      // refused reward uses up the ask too.
      esquece_pedido_video();
      auto it = ev.data.find("reward");
      return it == ev.data.end() ? -1 : recompensa_aceita(it->second);
    }
    default:
      return -1;
  }
}

bool video_pendente(const std::string& kind) {
  const Globals& g = G();
  if (g.gVideoPedidoPor.empty() || g.gVideoPedidoPor != kind) return false;
  if (g.gVideoFechadoEm >= 0 && agora() - g.gVideoFechadoEm > kDepoisDeFechar) return false;
  // An ask made at frame 1000 holds its screen up to frame 3700, 2700 frames later. This limit
  // applies here only; recompensa_para does not check it.
  return g.gVideoPedidoEm < 0 || agora() - g.gVideoPedidoEm <= kSemResposta;
}

double limite_recompensa_video() { return setting_real("recompensa_video_maxima", 100); }

double recompensa_aceita(const Value& v) {
  double n;
  if (v.is_number()) {
    n = v.num();
  } else {
    const std::string s = v.str();
    // Text must be 1 to 12 plain digits, so a sign, a space, a point or an exponent is refused
    // before strtod could accept it.
    if (s.empty() || s.size() > 12 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return -1;
    n = std::strtod(s.c_str(), nullptr);
  }
  // With the limit at 100, both 0 and 100 pass, while 2.5, 101, a negative number and NaN give -1.
  if (!std::isfinite(n) || n < 0 || n != std::floor(n) || n > limite_recompensa_video()) return -1;
  return n;
}

}  // namespace velmora
