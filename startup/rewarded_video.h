#pragma once
// Rewarded videos, for the whole game.
//
// The advert network answers a shown video with async_social events (source
// "advert") that reach every entity of the screen; "type" tells the kind:
//   614 a video is ready, 615 loading or showing failed ("error"),
//   616 the video was closed, 619 it was watched to the end ("reward",
//   "rewarded", "rewardCurrency").
// Only 619 pays, and only the control that asked for that video: every other
// handler just records the answer.
//
// Use:
//   on the tap       pede_video(*this);              // asks and shows the video
//   async_social     resposta.registra(ev);          // the last answer, for the record
//                    double c = recompensa_para(*this, ev);
//                    if (c >= 0) { ...pay c coins... }   // this control's 619, once
//   holding a screen while the video it asked for runs, so that a watched
//   video always pays (the duel game over's 150-frame exit, the message box
//   that carries a video button):
//                    if (video_pendente("obj_btn_video_dobrar")) { alarm[kSair] = 1; return; }
// A watched video whose reward is not a whole number of coins from 0 to the
// limit setting "recompensa_video_maxima" (100) pays nothing.
#include <string>

#include "platform/entity.h"

namespace velmora {

// What a rewarded-video handler keeps of the last answer.
struct RespostaVideo {
  std::string resultado;  // "VideoReady", "VideoFail", "Did End Video", "VideoComplete"
  double erro = -1, reward = 0, rewarded = 0;
  std::string rewardCurrency;
  void registra(const AsyncEvent& ev);
};

// Records `quem` as the one control the next video pays, and shows it.
void pede_video(const Entity& quem);
// Records the ask without showing (a control that shows the video itself later).
void marca_pedido_video(const Entity& quem);
// The coins `quem` is paid for `ev`: >= 0 only for the 619 that answers its
// own ask (the ask is then over); -1 otherwise. A 615 or 616 for its ask ends
// the ask unpaid (a 619 that follows a 616 closely still pays).
double recompensa_para(const Entity& quem, const AsyncEvent& ev);
// True from the ask by a control of `kind` until its video is paid, failed or
// closed (or, should the network never answer, a while after the ask).
bool video_pendente(const std::string& kind);
// Forgets any ask (a new match, tests).
void esquece_pedido_video();

double limite_recompensa_video();
// A video's reward as coins: a whole number from 0 to the limit; -1 when refused.
double recompensa_aceita(const Value& reward);

}  // namespace velmora
