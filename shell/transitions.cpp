// The transition kit and its two test screens.
#include "shell/transitions.h"

#include <cmath>

#include "platform/draw.h"
#include "platform/random.h"
#include "platform/renderer.h"
#include "startup/artkit.h"
#include "startup/room_names.h"

namespace velmora {

namespace {
// The picture's size: the view of a scrolling room, else the room.
void screen_size(double& w, double& h) {
  // Without a view or a current room the size falls back to 1366 by 768, so the surfaces made from
  // it still get a usable size.
  const Runtime& r = rt();
  w = r.view_enabled ? r.view_w : (r.current_room() ? r.current_room()->width : 1366);
  h = r.view_enabled ? r.view_h : (r.current_room() ? r.current_room()->height : 768);
}
// Draw positions are in room coordinates, so in a scrolling room the view's corner has to be added
// to keep the pictures fixed on the screen.
double view_left() { return rt().view_enabled ? rt().view_x : 0; }
double view_top() { return rt().view_enabled ? rt().view_y : 0; }
}  // namespace

// Persistent because it must outlive the room change it makes. The old screen has to be captured
// here, before room_goto_transition asks for the new room. next_room starts as the present room,
// and the caller then puts the target in.
void sys_transition::create() {
  persistent = true;
  depth = -1000000;  // over everything
  next_room = room();
  double w, h;
  screen_size(w, h);
  surface_from = surface_create(int(w), int(h));
  surface_to = surface_create(int(w), int(h));
  // The old screen as it stands, fully opaque.
  rt().draw_room_into(surface_from, id);
}

// Counts frames from 1 and ends on the first one past length. With length 30, step 30 is the last
// one drawn, at t = 1, and step 31 destroys the instance.
void sys_transition::begin_step() {
  ++current_step;
  if (current_step > length) {
    instance_destroy();
    return;
  }
  if (jam) {
    Input& in = rt().input;
    in.pressed = in.released = in.back_pressed = in.space_pressed = false;
  }
  if (!surface_exists(surface_from) || !surface_exists(surface_to)) {
    // The pictures are gone (the platform may drop them): change and stop.
    if (room() != next_room) room_goto(next_room);
    instance_destroy();
    return;
  }
  // The fade changes rooms when the colour covers most: length 30 gives step 15, length 15 gives
  // ceil(7.5) = 8. The changed flag keeps the room from being asked for twice.
  if (transition_kind == 0 && !changed && current_step == int(std::ceil(length / 2))) {
    changed = true;
    room_goto(next_room);
  }
}

// Kinds 1 to 5, 10 and 11 paint only the captured old picture, since the new room is already drawn
// beneath this very low depth. Kinds 6 to 9 move the new room too, so new_at renders it into
// surface_to on each draw.
void sys_transition::draw() {
  if (current_step < 0 || length <= 0) return;
  double W, H;
  screen_size(W, H);
  const double t = current_step / length, x0 = view_left(), y0 = view_top();
  auto old_at = [&](double x, double y, double w, double h, double a) {
    draw_surface_stretched(surface_from, x0 + x, y0 + y, w, h, a);
  };
  auto new_at = [&](double x, double y) {
    rt().draw_room_into(surface_to, id);
    draw_surface_stretched(surface_to, x0 + x, y0 + y, W, H, 1);
  };
  switch (transition_kind) {
    case 0: {
      // Opacity rises to the middle and falls again: with length 30 it is 0.33 at step 5, 1 at
      // step 15 and 0 at step 30.
      double half = length / 2;
      double a = 1 - std::abs(current_step - half) / half;
      Renderer* r = rt().renderer;
      if (r && a > 0) r->rect(x0, y0, x0 + W, y0 + H, color, a, false);
      break;
    }
    case 1:
      old_at(0, 0, W, H, 1 - t);
      break;
    case 2:
      old_at(-t * W, 0, W, H, 1);
      break;
    case 3:
      old_at(t * W, 0, W, H, 1);
      break;
    case 4:
      old_at(0, -t * H, W, H, 1);
      break;
    case 5:
      old_at(0, t * H, W, H, 1);
      break;
    case 6:
      // Both pictures move by the same amount, so their edges stay joined. With W 1366 and t 0.25
      // the new one starts at 1024.5, just where the old one, moved to -341.5, ends.
      new_at((1 - t) * W, 0);
      old_at(-t * W, 0, W, H, 1);
      break;
    case 7:
      new_at((t - 1) * W, 0);
      old_at(t * W, 0, W, H, 1);
      break;
    case 8:
      new_at(0, (1 - t) * H);
      old_at(0, -t * H, W, H, 1);
      break;
    case 9:
      new_at(0, (t - 1) * H);
      old_at(0, t * H, W, H, 1);
      break;
    case 10:
      // Grows around the centre while fading: at t 0.5 it starts at -W/4 and is 1.5 W wide, so its
      // middle stays at W/2. Kind 11 shrinks the same way, down to nothing at t 1.
      old_at(-W / 2 * t, -H / 2 * t, W + t * W, H + t * H, 1 - t);
      break;
    case 11:
      old_at(W / 2 * t, H / 2 * t, W - t * W, H - t * H, 1);
      break;
    default:
      break;
  }
}

void sys_transition::destroy_event() {
  surface_free(surface_from);
  surface_free(surface_to);
  surface_from = surface_to = 0;
}

void room_goto_transition(const std::string& target, int kind, double length, long color, int jam) {
  if (kind < 0 || kind >= kTransitionKinds) {
    room_goto(target);
    return;
  }
  // One at a time: a second would capture the first one's half-drawn screen.
  if (rt().exists<sys_transition>()) return;
  auto* t = instance_create<sys_transition>(0, 0);
  t->next_room = target;
  t->transition_kind = kind;
  // Zero or less keeps the default, so draw does not divide by a zero length.
  if (length > 0) t->length = length;
  if (color >= 0) t->color = Color(color);
  if (jam >= 0) t->jam = jam != 0;
  // These kinds uncover the new room from the first frame, so the change is asked for now and
  // changed is set to match. Kind 0 leaves it to begin_step at half length.
  if (kind >= 1) {
    t->changed = true;
    room_goto(target);
  }
}

// --- the test screens ----------------------------------------------------------------

void obj_test_controller::create() {
  // One controller goes with the player between the two screens.
  for (auto* c : rt().all<obj_test_controller>())
    if (c != this) {
      // The layout of room_test1 places a controller on each entry. The newcomer gives way, so the
      // older one keeps its place in the sequence of kinds.
      instance_destroy();
      return;
    }
  persistent = true;
  next_transition = 0;
  randomize();
}

namespace {
bool on_test_screen() { return room() == rooms::room_test1 || room() == rooms::room_test2; }
}  // namespace

void obj_test_controller::step() {
  // It goes with the player between the two test screens only.
  if (!on_test_screen()) {
    instance_destroy();
    return;
  }
  // Both changes below pass jam as 1, so begin_step clears space_pressed while one is running.
  if (!rt().input.space_pressed) return;
  if (room() == rooms::room_test1)
    room_goto_transition(rooms::room_test2, next_transition, 30, long(c_black), 1);
  else
    room_goto_transition(rooms::room_test1, next_transition, 15, long(c_black), 1);
  next_transition = (next_transition + 1) % kTransitionKinds;
}

void obj_test_controller::draw() {
  if (!on_test_screen()) return;
  // Which screen this is, and the kind the next change will use.
  double x0 = view_left(), y0 = view_top();
  bool first = room() == rooms::room_test1;
  draw_set_font("font_moedas_grande");
  draw_set_halign(HAlign::center);
  draw_set_valign(VAlign::middle);
  draw_set_color(first ? pal::stage_blue : pal::orange);
  draw_circle(x0 + 683, y0 + 384, 170, false);
  draw_text_color(x0 + 683, y0 + 384, first ? "1" : "2", c_white, 1);
  draw_set_font("font_msg");
  draw_text_color(x0 + 683, y0 + 640, std::to_string(next_transition), pal::gold, 1);
  draw_set_halign(HAlign::left);
  draw_set_valign(VAlign::top);
}

// Only room_test1 places the controller. room_test2 has none in its layout and relies on the
// persistent one that arrives with the player.
void register_transitions() {
  Runtime::register_kind<sys_transition>();
  Runtime::register_kind<obj_test_controller>();
  RoomDef a;
  a.name = rooms::room_test1;
  a.paint_background = draw_stage_background;
  a.layout = {{"obj_test_controller", 0, 0, nullptr}};
  rt().room_register(a);
  RoomDef b;
  b.name = rooms::room_test2;
  b.background = make_color_rgb(0x2E, 0x8B, 0x57);
  b.paint_background = draw_stage_background_floor;
  rt().room_register(b);
}

}  // namespace velmora
