/*
 * Runs the game room by room. frame() hides input from the room while an overlay holds it, then
 * run_phases() takes the entities through begin step, alarms, touch, asynchronous answers, step,
 * animation and drawing. Between phases reap() frees the dead and a room change waiting in
 * pending_room_ takes place, so entity pointers held during a phase stay valid. An entity created
 * inside a phase stays unstarted until that phase ends. entities_ owns the entities and index_
 * holds plain pointers by kind, so the two must change together.
 */
#include "platform/runtime.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <unordered_set>

#include "platform/renderer.h"
#include "platform/sprite_cache.h"
#include "platform/sprites.h"

namespace velmora {

static Runtime* g_rt = nullptr;
Runtime& rt() {
  assert(g_rt && "no runtime");
  return *g_rt;
}
void set_runtime(Runtime* r) { g_rt = r; }

static std::unordered_map<std::string, Runtime::Factory>& factories() {
  static std::unordered_map<std::string, Runtime::Factory> f;
  return f;
}
static std::unordered_set<std::string>& tapped_kinds() {
  static std::unordered_set<std::string> k;
  return k;
}
void Runtime::register_kind(const std::string& name, Factory f, bool takes_taps) {
  factories()[name] = std::move(f);
  if (takes_taps)
    tapped_kinds().insert(name);
  else
    tapped_kinds().erase(name);
}
bool Runtime::kind_known(const std::string& name) { return factories().count(name) != 0; }
bool Runtime::kind_takes_taps(const std::string& name) { return tapped_kinds().count(name) != 0; }

Runtime::Runtime() {
  // The first runtime alive becomes the one rt() returns; a further one has to be put in place
  // with set_runtime().
  if (!g_rt) g_rt = this;
}
Runtime::~Runtime() {
  index_.clear();
  entities_.clear();
  // Last, so that an entity destroyed above can still call rt().
  if (g_rt == this) g_rt = nullptr;
}

void Runtime::room_register(RoomDef def) {
  // Copied first, since the move below may empty def.
  std::string n = def.name;
  rooms_[n] = std::move(def);
  if (room_ == n) cur_def_ = &rooms_[n];
}
bool Runtime::room_exists(const std::string& name) const { return rooms_.count(name) != 0; }
std::vector<std::string> Runtime::room_names() const {
  std::vector<std::string> v;
  for (auto& [k, _] : rooms_) v.push_back(k);
  std::sort(v.begin(), v.end());
  return v;
}

RoomDef* Runtime::room_def(const std::string& name) {
  auto it = rooms_.find(name);
  return it == rooms_.end() ? nullptr : &it->second;
}

// Only notes the request; the change happens after the running phase. Of several calls the last
// known room wins, and an unknown name leaves an earlier request standing.
void Runtime::room_goto(const std::string& name) {
  if (!room_exists(name)) {
    std::fprintf(stderr, "velmora: no room named %s\n", name.c_str());
    if (on_unknown_room) on_unknown_room(name);
    return;
  }
  pending_room_ = name;
}
void Runtime::room_restart() { pending_room_ = room_; }

void Runtime::start(const std::string& first_room) {
  enter_room(first_room);
  int guard = 0;
  // A room's creation code may ask for another room at once. The limit keeps two rooms that send
  // to each other from hanging the game.
  while (apply_pending() && ++guard < 100) {}
}

void Runtime::adopt(std::unique_ptr<Entity> e, double x, double y, bool run_create) {
  e->id = next_id_++;
  e->x = e->xstart = x;
  e->y = e->ystart = y;
  // Created inside a phase, it must not take part in that phase; the flag is set when the phase is
  // over.
  e->started_ = !in_phase_;
  Entity* raw = e.get();
  entities_.push_back(std::move(e));
  // Listed and indexed before create(), so that its own code can already find it.
  index(raw);
  if (run_create) raw->create();
}

Entity* Runtime::instance_create(double x, double y, const std::string& kind) {
  auto it = factories().find(kind);
  if (it == factories().end()) {
    std::fprintf(stderr, "velmora: unknown entity kind %s\n", kind.c_str());
    return nullptr;
  }
  auto e = it->second();
  Entity* raw = e.get();
  adopt(std::move(e), x, y, true);
  return raw;
}

// Ids only grow and are not reused, so the id of a dead entity gives null and never some newcomer.
Entity* Runtime::instance_find_id(int id) const {
  for (auto& e : entities_)
    if (e->alive_ && e->id == id) return e.get();
  return nullptr;
}

// Every name the entity answers to. A kind written out by hand (its own
// kind() and is_a) is still found under its own name.
static std::vector<const char*> kinds_of(const Entity& e) {
  std::vector<const char*> kinds;
  e.add_kinds(kinds);
  std::string_view own = e.kind();
  if (std::none_of(kinds.begin(), kinds.end(), [&](const char* k) { return own == k; }))
    kinds.push_back(e.kind());
  return kinds;
}

void Runtime::index(Entity* e) {
  e->owner_ = this;
  for (const char* k : kinds_of(*e)) index_[k].push_back(e);
}

void Runtime::unindex(Entity* e) {
  for (const char* k : kinds_of(*e)) {
    auto it = index_.find(k);
    if (it == index_.end()) continue;
    auto& v = it->second;
    // Usually the newest of its kind goes first, so look from the back.
    auto at = std::find(v.rbegin(), v.rend(), e);
    // base() of a reverse iterator points one past its element, so it is stepped once more to
    // erase the right one. Erasing keeps the order that find(kind, n) counts by.
    if (at != v.rend()) v.erase(std::next(at).base());
  }
  e->owner_ = nullptr;
}

void Runtime::reindex() {
  index_.clear();
  for (auto& e : entities_)
    if (e->alive_) index(e.get());
}

Entity* Runtime::find(const std::string& kind, std::size_t n) const {
  const std::vector<Entity*>* v = bucket(kind);
  return v && n < v->size() ? (*v)[n] : nullptr;
}
std::vector<Entity*> Runtime::all(const std::string& kind) const {
  const std::vector<Entity*>* v = bucket(kind);
  return v ? *v : std::vector<Entity*>{};
}
void Runtime::destroy_all(const std::string& kind) {
  for (Entity* e : all(kind)) e->instance_destroy();
}
std::vector<Entity*> Runtime::entities() const {
  std::vector<Entity*> v;
  for (auto& e : entities_)
    if (e->alive_) v.push_back(e.get());
  return v;
}

void Runtime::enter_room(const std::string& name) {
  ++room_entries;
  // Nothing of the old room survives but the globals (and persistent entities).
  std::vector<std::unique_ptr<Entity>> kept;
  for (auto& e : entities_)
    if (e->alive_ && e->persistent) kept.push_back(std::move(e));
  // index_ still points at the entities freed here until reindex() rebuilds it.
  entities_.clear();
  if (!(input_grab &&
        std::any_of(kept.begin(), kept.end(), [&](auto& e) { return e->id == input_grab; })))
    input_grab = 0;
  entities_ = std::move(kept);
  reindex();
#ifdef __GLIBC__
  // The old room's entities and what they held are freed: the heap's free
  // pages go back to the system (glibc keeps them otherwise; about a tenth of
  // a window's memory after a tour of every screen). Well under a millisecond.
  malloc_trim(0);
#endif
  RoomDef* def = room_def(name);
  assert(def);
  if (def->complete_layout) {
    // Taken out and cleared before the call, so a registered layout is completed only once, at the
    // first entry.
    auto complete = std::move(def->complete_layout);
    def->complete_layout = nullptr;
    complete(*def);
  }
  room_ = name;
  cur_def_ = def;
  // Copies, so scrolling during play leaves the definition alone and entering again starts from
  // it.
  view_enabled = def->view_enabled;
  view_x = def->view_x;
  view_y = def->view_y;
  view_w = def->view_w;
  view_h = def->view_h;
  // The tap that led here must not act in the new room.
  input.pressed = input.released = false;
  // Phase one: every placed entity exists. Phase two: their creation, in layout order.
  std::vector<std::pair<Entity*, const Placement*>> placed;
  for (const Placement& p : def->layout) {
    auto it = factories().find(p.kind);
    if (it == factories().end()) {
      std::fprintf(stderr, "velmora: room %s places unknown kind %s\n", name.c_str(),
                   p.kind.c_str());
      continue;
    }
    auto e = it->second();
    Entity* raw = e.get();
    adopt(std::move(e), p.x, p.y, false);
    raw->started_ = true;
    placed.push_back({raw, &p});
  }
  if (on_room_start) on_room_start();
  bool was = in_phase_;
  in_phase_ = true;
  for (auto& [e, p] : placed) {
    // An earlier creation may have destroyed it; the memory lasts until reap() below.
    if (!e->alive_) continue;
    e->create();
    if (e->alive_ && p->creation_code) p->creation_code(*e);
  }
  in_phase_ = was;
  for (auto& e : entities_) e->started_ = true;
  reap();
}

bool Runtime::apply_pending() {
  if (pending_room_.empty()) return false;
  // Copied and cleared first: a room asked for during enter_room() must remain pending.
  std::string to = pending_room_;
  pending_room_.clear();
  enter_room(to);
  return true;
}

template <class F>
void Runtime::each_started(F f) {
  // Handlers may create entities, and the growing vector would break a loop over entities_ itself.
  // in_phase_ ends as false whatever it was, so a handler must not start another each_started().
  std::vector<Entity*> snap;
  snap.reserve(entities_.size());
  for (auto& e : entities_)
    if (e->alive_ && e->started_) snap.push_back(e.get());
  in_phase_ = true;
  for (Entity* e : snap)
    if (e->alive_) f(*e);
  in_phase_ = false;
  // New ones join the next phase of the same frame: one created in step() can be drawn in this
  // frame but is first stepped in the next.
  for (auto& e : entities_) e->started_ = true;
}

void Runtime::reap() {
  entities_.erase(
      std::remove_if(entities_.begin(), entities_.end(), [](auto& e) { return !e->alive_; }),
      entities_.end());
}

// Delays run down just before answers are delivered: a delay of 1 posted from step() arrives in
// the next frame, one posted from a touch handler still in this one.
void Runtime::post_async(AsyncEvent e, int delay_frames) {
  if (delay_frames <= 0)
    async_.push_back(std::move(e));
  else
    delayed_.push_back({delay_frames, std::move(e)});
}

void Runtime::frame() {
  // A platform overlay (the stand-in video, a dialog) stands over the room:
  // its touch and the back key must not also reach the game's own polling.
  if (input_grab && !instance_find_id(input_grab)) input_grab = 0;
  grabbed_ = input_grab != 0;
  if (grabbed_) {
    // The real state stays in raw_input_ while the room sees nothing pressed or held.
    raw_input_ = input;
    input.pressed = input.released = input.held = false;
    input.back_pressed = input.back_held = false;
  }
  run_phases();
  if (grabbed_) {  // the front end keeps the real state
    input.held = raw_input_.held;
    input.back_held = raw_input_.back_held;
  }
  grabbed_ = false;
}

static double seconds_since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

void Runtime::run_phases() {
  ++frame_count;
  const auto start = std::chrono::steady_clock::now();
  last_times = {};
  struct Logic {  // every way out of the frame before the drawing counts as logic
    Runtime& r;
    std::chrono::steady_clock::time_point t;
    ~Logic() {
      if (r.last_times.draw == 0 && r.last_times.present == 0)
        r.last_times.logic = seconds_since(t);
    }
  } logic{*this, start};
  // True means a new room was entered and the rest of the frame, drawing included, must be
  // skipped, so that its entities begin with a full frame.
  auto after_phase = [&]() {
    reap();
    if (apply_pending()) {
      int guard = 0;
      while (apply_pending() && ++guard < 100) {}
      return true;
    }
    return false;
  };

  // Begin step: before anything else of the frame (a screen transition
  // clears the pending input here).
  each_started([](Entity& e) { e.begin_step(); });
  if (after_phase()) return;

  // Alarms. One set by a handler during this phase (its own or another
  // entity's) starts counting in the next frame, so N always means N frames.
  {
    std::vector<std::pair<Entity*, std::array<int, 12>>> snap;
    snap.reserve(entities_.size());
    for (auto& e : entities_) {
      if (!e->alive_ || !e->started_) continue;
      std::array<int, 12> a;
      std::copy(std::begin(e->alarm), std::end(e->alarm), a.begin());
      snap.emplace_back(e.get(), a);
    }
    in_phase_ = true;
    for (auto& [e, was] : snap) {
      for (int i = 0; i < 12 && e->alive_; ++i) {
        int& a = e->alarm[i];
        // Changed since the snapshot, so set by a handler in this phase.
        if (a != was[i]) continue;
        if (a > 0) {
          if (--a == 0) {
            // Switched off before the event, so that the handler can set the same alarm anew and
            // have it last. An alarm of 1 fires here; one already at 0 is switched off below
            // without firing.
            a = -1;
            e->alarm_event(i);
          }
        } else if (a == 0) {
          a = -1;
        }
      }
    }
    in_phase_ = false;
    for (auto& e : entities_) e->started_ = true;
  }
  if (after_phase()) return;

  // Touch: presses, then releases, each to every entity under the point.
  // Both go to the entities there before the touch: one that a press
  // handler creates does not get the release of that same tap.
  if (input_grab && !instance_find_id(input_grab)) input_grab = 0;
  if ((input.pressed || input.released) && !input_grab) {
    // If the next id is 41 here, a button created by the press gets 41 or more and is passed over
    // by the release, though it counts as started by then.
    const int first_new = next_id_;  // ids only grow
    auto deliver = [&](void (Entity::*handler)()) {
      double px = mouse_x(), py = mouse_y();
      each_started([&](Entity& e) {
        if (e.id < first_new && e.point_in(px, py)) (e.*handler)();
      });
    };
    if (input.pressed) {
      deliver(&Entity::touch_press);
      if (after_phase()) return;
    }
    // The grab is asked again, since a press handler may just have taken it.
    if (input.released && !input_grab) {
      deliver(&Entity::touch_release);
      if (after_phase()) return;
    }
  }

  // Asynchronous answers reach every entity; each picks its own.
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (--it->first <= 0) {
      async_.push_back(std::move(it->second));
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  if (!async_.empty()) {
    std::deque<AsyncEvent> q;
    // Answers posted by the handlers land in the emptied async_ and wait for the next frame, so
    // answering an answer cannot loop here.
    q.swap(async_);
    while (!q.empty()) {
      AsyncEvent ev = std::move(q.front());
      q.pop_front();
      each_started([&](Entity& e) {
        if (ev.source == "dialog")
          e.async_dialog(ev);
        else
          e.async_social(ev);
      });
      if (after_phase()) {
        // Answers still waiting reach the new room next frame, ahead of newer ones.
        async_.insert(async_.begin(), std::make_move_iterator(q.begin()),
                      std::make_move_iterator(q.end()));
        return;
      }
    }
  }

  each_started([](Entity& e) { e.step(); });
  if (after_phase()) return;

  // Animation.
  each_started([](Entity& e) {
    if (e.sprite_index.empty() || e.image_speed == 0) return;
    const SpriteDef* d = sprite_find(e.sprite_index);
    double n = d ? d->frames : 1;
    e.image_index += e.image_speed * (d ? d->rate : 1);
    if (e.image_index >= n) {
      // Takes off whole rounds and keeps the fraction: with 4 frames, 4.5 becomes 0.5, and playing
      // backwards -0.5 becomes 3.5. However many rounds passed, animation_end() runs once.
      e.image_index -= n * std::floor(e.image_index / n);
      e.animation_end();
    } else if (e.image_index < 0) {
      e.image_index += n * std::ceil(-e.image_index / n);
      e.animation_end();
    }
  });
  if (after_phase()) return;

  last_times.logic = seconds_since(start);
  draw_phase();
  after_phase();
}

void Runtime::draw_room_into(int surface, int skip_id) {
  if (!renderer || !cur_def_ || !renderer->surface_exists(surface)) return;
  Renderer& r = *renderer;
  const double w = view_enabled ? view_w : cur_def_->width;
  const double h = view_enabled ? view_h : cur_def_->height;
  const double vx = view_enabled ? view_x : 0, vy = view_enabled ? view_y : 0;
  r.surface_set_target(surface);
  r.rect(0, 0, w, h, c_black, 1, false);
  r.rect(0, 0, w, h, cur_def_->background, 1, false);
  if (cur_def_->paint_background) cur_def_->paint_background(r);
  std::vector<Entity*> order;
  for (auto& e : entities_)
    if (e->alive_ && e->started_ && e->visible && e->id != skip_id) order.push_back(e.get());
  // Greatest depth first, so that lower depths cover it; the stable sort keeps creation order
  // among equals.
  std::stable_sort(order.begin(), order.end(),
                   [](Entity* a, Entity* b) { return a->depth > b->depth; });
  bool was = in_phase_;
  in_phase_ = true;
  for (Entity* e : order)
    if (e->alive_ && e->visible) e->draw();
  // Put back rather than cleared, as this may run inside a phase.
  in_phase_ = was;
  r.surface_set_target(0);
  r.set_view(vx, vy);
}

void Runtime::draw_phase() {
  if (!renderer || !cur_def_) return;
  ++frames_drawn;
  const auto drawing = std::chrono::steady_clock::now();
  sprite_cache_next_frame();
  renderer->begin_frame(cur_def_->width, cur_def_->height, cur_def_->background);
  renderer->set_view(0, 0);
  // Painted without the view offset, so the background stays put while the entities scroll.
  if (cur_def_->paint_background) cur_def_->paint_background(*renderer);
  renderer->set_view(view_enabled ? view_x : 0, view_enabled ? view_y : 0);
  std::vector<Entity*> order;
  for (auto& e : entities_)
    if (e->alive_ && e->started_ && e->visible) order.push_back(e.get());
  std::stable_sort(order.begin(), order.end(),
                   [](Entity* a, Entity* b) { return a->depth > b->depth; });
  in_phase_ = true;
  for (Entity* e : order)
    if (e->alive_ && e->visible) e->draw();
  in_phase_ = false;
  for (auto& e : entities_) e->started_ = true;
  // Without this, a renderer that queues its drawing would have that work counted as presenting.
  if (measure_phases) renderer->finish_drawing();
  last_times.draw = seconds_since(drawing);
  auto presenting = std::chrono::steady_clock::now();
  renderer->end_frame();
  last_times.present = seconds_since(presenting);
}

}  // namespace velmora

namespace velmora {
// Draws the current room once with another renderer, without running any logic phase. It still
// counts in frames_drawn and replaces the draw and present times.
void Runtime::draw_to(Renderer& r) {
  Renderer* old = renderer;
  renderer = &r;
  draw_phase();
  renderer = old;
}
}  // namespace velmora
