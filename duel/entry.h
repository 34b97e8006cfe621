#pragma once
// The checks in front of the duel: network, the game-service app and the
// sign-in. The duel itself exchanges nothing with anyone; these only decide
// whether the lobby opens.
#include "platform/runtime.h"
#include "shell/controls.h"

namespace velmora {

inline constexpr const char* kPlayGamesPackage = "com.google.android.play.games";
extern const char* const kTextoSemRede;
extern const char* const kTextoSemApp;

// The second duel entry: it waits for the sign-in before it opens the lobby.
class obj_btn_jogar_online : public Botao {
  VELMORA_KIND(obj_btn_jogar_online, Botao)
 public:
  enum Timer { kRetry = 1 };
  static constexpr int kFirstRetry = 30, kRetryEvery = 45;
  obj_btn_jogar_online();
  void create() override;
  void on_tap() override;
  void alarm_event(int i) override;
  bool retry_pending() const { return alarm[kRetry] != -1; }
};

// Sign in / sign out. It shows the sign-in state as it is, so a tap without
// network never makes it look signed in.
class obj_btn_google_services : public Botao {
  VELMORA_KIND(obj_btn_google_services, Botao)
 public:
  obj_btn_google_services();
  void create() override;
  void step() override;
  void on_tap() override;

 private:
  void show_state();
};

// Buttons that only show the sign-in state: opaque while signed in, faint otherwise.
class SignInStateButton : public Entity {
 public:
  void create() override;
  void step() override;
};
class Obj_Button_AutoMatch : public SignInStateButton {
  VELMORA_KIND(Obj_Button_AutoMatch, SignInStateButton)
 public:
  void create() override;
  void touch_release() override;
};
class Obj_Button_Inbox : public SignInStateButton {
  VELMORA_KIND(Obj_Button_Inbox, SignInStateButton)
 public:
  void create() override;
};

// Back to the menu a while after a tap on the auto-match button, unless the
// screen changes first (it goes with its screen).
class obj_achou_jogo : public Entity {
  VELMORA_KIND(obj_achou_jogo, Entity)
 public:
  enum Timer { kToMenu = 0 };
  static constexpr int kWait = 300;
  void create() override;
  void alarm_event(int i) override;
};

void register_duel_entry();

}  // namespace velmora
