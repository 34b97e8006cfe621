#pragma once
// What a frame shows where: the painted box of a sprite as drawn, the box of
// a drawn text, and what a frame draws over a box after a given call.
#include <functional>
#include <string>
#include <vector>

#include "platform/recording_renderer.h"
#include "platform/runtime.h"

namespace velmora::test {

// Room coordinates, right and bottom edges excluded; an empty box meets nothing.
struct Box {
  double x1 = 1e9, y1 = 1e9, x2 = -1e9, y2 = -1e9;
  bool empty() const { return x1 >= x2 || y1 >= y2; }
  bool meets(const Box& o) const {
    return !empty() && !o.empty() && x1 < o.x2 && o.x1 < x2 && y1 < o.y2 && o.y1 < y2;
  }
  bool inside(const Box& o) const {
    return !empty() && x1 >= o.x1 && y1 >= o.y1 && x2 <= o.x2 && y2 <= o.y2;
  }
  void add(const Box& o);
};
std::string describe(const Box& b);
inline constexpr Box kScreen = {0, 0, 1366, 768};

// The pixels a sprite frame paints (alpha above `min_alpha`), drawn with its
// origin at (x, y) and the given scale; frame -1: every frame together.
Box painted(const std::string& sprite, int frame, double x, double y, double xscale = 1,
            double yscale = 1, int min_alpha = 0);
// The same, counting only the pixels of colours that `pick` accepts (alpha above 128).
Box painted_where(const std::string& sprite, int frame, double x, double y,
                  const std::function<bool(Color)>& pick);
// An entity's sprite as it stands: its frame, position and scale.
Box painted(const Entity& e);
// The calls an entity's own drawing makes, and everything they paint (a
// figure of many parts).
std::vector<DrawCall> calls_of(Entity& e);
Box drawn_by(Entity& e);
// A recorded sprite call; a text call: the ink of its characters; other calls: empty.
Box painted(const DrawCall& c);

// What an entity's own draw paints, drawn alone (its calls in `calls` when given).
Box drawn_alone(Entity& e, std::vector<DrawCall>* calls = nullptr);

// Every call of the recorded frame after call `after` whose painted box meets `b`,
// as "name at box" texts (empty: nothing drawn over it).
std::vector<std::string> drawn_over(const RecordingRenderer& r, std::size_t after, const Box& b);
// Every visible entity with a sprite, but `self` and the kinds in `except`,
// whose painted box meets `b`, as "kind at box" texts (empty: none).
std::vector<std::string> entities_meeting(const Box& b, const Entity& self,
                                          const std::vector<std::string>& except = {});
// Index of the first sprite call of `sprite` in the recorded frame; -1 when none.
long first_call(const RecordingRenderer& r, const std::string& sprite);

}  // namespace velmora::test
