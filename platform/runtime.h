#pragma once
// The room runtime: rooms, entities, the fixed-rate frame and its phases.
#include <cassert>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/entity.h"
#include "platform/input.h"

namespace velmora {

class Renderer;

struct Placement {
  std::string kind;
  double x = 0, y = 0;
  std::function<void(Entity&)> creation_code;  // runs right after the entity's create handler
};

struct RoomDef {
  std::string name;
  int width = 1366, height = 768;
  Color background = make_color_rgb(0x1A, 0x10, 0x33);
  bool view_enabled = false;  // a scrolling view (camera) over a larger room
  int view_w = 1366, view_h = 768;
  double view_x = 0, view_y = 0;  // start offset
  std::vector<Placement> layout;
  // Draws before any entity (the room's background art); may be empty.
  std::function<void(Renderer&)> paint_background;
  // Completes the layout when the room is first entered, then is dropped:
  // placements that cost something to work out (measured text) are not
  // worked out at the start for rooms the run may never visit.
  std::function<void(RoomDef&)> complete_layout;
};

class Runtime {
 public:
  Runtime();
  ~Runtime();

  // Kinds by name, for layouts and scripts.
  using Factory = std::function<std::unique_ptr<Entity>()>;
  static void register_kind(const std::string& name, Factory f, bool takes_taps = false);
  template <class T>
  static void register_kind() {
    // A kind takes taps when it, or a kind it derives from, handles a release.
    constexpr bool taps = !std::is_same_v<decltype(&T::touch_release), void (Entity::*)()>;
    register_kind(
        T::kKind, [] { return std::unique_ptr<Entity>(new T()); }, taps);
  }
  static bool kind_known(const std::string& name);
  // Whether the kind has a release handler of its own: a control a player taps.
  static bool kind_takes_taps(const std::string& name);

  void room_register(RoomDef def);
  bool room_exists(const std::string& name) const;
  std::vector<std::string> room_names() const;  // sorted
  RoomDef* room_def(const std::string& name);
  // Takes effect once the running phase has run for every entity; the last ask wins.
  void room_goto(const std::string& name);
  void room_restart();
  const std::string& room() const { return room_; }
  const RoomDef* current_room() const { return cur_def_; }
  bool room_change_pending() const { return !pending_room_.empty(); }
  // Enters the first room at once (start of the program).
  void start(const std::string& first_room);

  // Creation runs the new entity's create handler at once.
  Entity* instance_create(double x, double y, const std::string& kind);
  template <class T>
  T* instance_create(double x, double y) {
    auto* e = new T();
    adopt(std::unique_ptr<Entity>(e), x, y, true);
    return e;
  }
  Entity* instance_find_id(int id) const;

  // Queries skip destroyed entities; kinds derived from T count as T. A kind
  // is looked up in the per-kind index (constant time per result); a plain
  // base class that is no kind of its own is found by a walk.
  template <class T>
  T* find(std::size_t n = 0) const {
    if constexpr (indexed_kind<T>) {
      const std::vector<Entity*>* v = bucket(T::kKind);
      if (!v || n >= v->size()) return nullptr;
      assert(dynamic_cast<T*>((*v)[n]));
      return static_cast<T*>((*v)[n]);
    } else {
      for (auto& e : entities_)
        if (e->alive_)
          if (auto* t = dynamic_cast<T*>(e.get()); t && n-- == 0) return t;
      return nullptr;
    }
  }
  template <class T>
  bool exists() const {
    return find<T>() != nullptr;
  }
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> v;
    if constexpr (indexed_kind<T>) {
      if (const std::vector<Entity*>* b = bucket(T::kKind)) {
        v.reserve(b->size());
        for (Entity* e : *b) v.push_back(static_cast<T*>(e));
      }
    } else {
      for (auto& e : entities_)
        if (e->alive_)
          if (auto* t = dynamic_cast<T*>(e.get())) v.push_back(t);
    }
    return v;
  }
  template <class T>
  std::size_t count() const {
    if constexpr (indexed_kind<T>) {
      const std::vector<Entity*>* b = bucket(T::kKind);
      return b ? b->size() : 0;
    } else {
      return all<T>().size();
    }
  }
  template <class T>
  void destroy_all() {
    for (T* t : all<T>()) t->instance_destroy();
  }
  Entity* find(const std::string& kind, std::size_t n = 0) const;
  bool exists(const std::string& kind) const { return find(kind) != nullptr; }
  std::vector<Entity*> all(const std::string& kind) const;
  void destroy_all(const std::string& kind);
  std::vector<Entity*> entities() const;  // alive, in creation order

  // One frame: alarms, touch, async answers, step, animation, draw.
  void frame();
  // Draws the current room to r without running a frame (screenshots).
  void draw_to(Renderer& r);
  // Draws the current room once more into an off-screen surface (fully
  // opaque), leaving out the entity `skip_id`. Each entity's draw handler
  // runs again for it. Drawing into a surface ignores the view, so a
  // scrolling room comes out from its top left.
  void draw_room_into(int surface, int skip_id = 0);
  // Queues an asynchronous answer, delivered in the next frame's async phase.
  void post_async(AsyncEvent e, int delay_frames = 0);

  Input input;
  int input_grab = 0;  // id of a modal platform overlay that takes every touch
  // The pointer as it is: while an overlay takes the touch, the game's input
  // shows no press, hold, release or back key for the frame; the overlay reads this.
  const Input& overlay_input() const { return grabbed_ ? raw_input_ : input; }
  Renderer* renderer = nullptr;  // may be null: nothing is drawn
  int room_speed = 30;
  long frame_count = 0;
  long room_entries = 0;  // rooms entered so far: tells one visit of a room from the next
  double view_x = 0, view_y = 0;
  int view_w = 1366, view_h = 768;
  bool view_enabled = false;
  // Touch position in room coordinates (the view's scroll included).
  double mouse_x() const { return input.x + (view_enabled ? view_x : 0); }
  double mouse_y() const { return input.y + (view_enabled ? view_y : 0); }

  // Where the last frame's time went, in seconds: logic is every phase before
  // the drawing, draw the entities' drawing, present the hand-over of the
  // frame to the screen (the renderer's end of frame).
  struct PhaseTimes {
    double logic = 0, draw = 0, present = 0;
  };
  PhaseTimes last_times;
  bool measure_phases = false;  // the renderer finishes its drawing before presenting

  // Called when a room's placed entities exist, before their creation runs.
  std::function<void()> on_room_start;
  // Called after a room change to a name no room has was printed and
  // ignored; the engine makes it an error where one must not slip by.
  std::function<void(const std::string& name)> on_unknown_room;
  long frames_drawn = 0;  // frames whose draw phase ran (a room change skips it)

 private:
  friend class Entity;
  // A class that declares its own kind (VELMORA_KIND), so the index knows it by name.
  template <class T>
  static constexpr bool indexed_kind = requires {
    T::kKind;
  }
  &&std::is_same_v<decltype(&T::kind), const char* (T::*)() const>;
  const std::vector<Entity*>* bucket(std::string_view kind) const {
    auto it = index_.find(kind);
    return it == index_.end() ? nullptr : &it->second;
  }
  void index(Entity* e);
  void unindex(Entity* e);
  void reindex();
  void adopt(std::unique_ptr<Entity> e, double x, double y, bool run_create);
  void enter_room(const std::string& name);
  bool apply_pending();  // true when the room changed
  template <class F>
  void each_started(F f);
  void reap();
  void draw_phase();
  void run_phases();

  std::unordered_map<std::string, RoomDef> rooms_;
  std::string room_;
  RoomDef* cur_def_ = nullptr;
  std::string pending_room_;
  std::vector<std::unique_ptr<Entity>> entities_;
  // Alive entities by every kind they are, in creation order (the names are the kinds' own).
  std::unordered_map<std::string_view, std::vector<Entity*>> index_;
  std::deque<AsyncEvent> async_;
  std::vector<std::pair<int, AsyncEvent>> delayed_;
  int next_id_ = 100001;
  bool in_phase_ = false;
  bool grabbed_ = false;
  Input raw_input_;
};

// The game's one runtime.
Runtime& rt();
void set_runtime(Runtime* r);

// Short forms that read like the rest of the game's code.
inline void room_goto(const std::string& r) { rt().room_goto(r); }
inline void room_restart() { rt().room_restart(); }
inline const std::string& room() { return rt().room(); }
template <class T>
T* instance_create(double x, double y) {
  return rt().instance_create<T>(x, y);
}
template <class T>
bool instance_exists() {
  return rt().exists<T>();
}
template <class T>
T* instance_find(std::size_t n = 0) {
  return rt().find<T>(n);
}
template <class T>
std::size_t instance_number() {
  return rt().count<T>();
}
template <class T>
void instance_destroy_all() {
  rt().destroy_all<T>();
}

}  // namespace velmora
