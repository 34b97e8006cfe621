#pragma once
// How the device stand-ins' own screens look (the rewarded video, the text
// prompts, the achievements and leaderboards screens). The game gives its
// panels, buttons and lettering; where it gives none, the screens draw plain
// shapes. The screens' boxes are fixed, so a look can prepare its pictures.
#include <functional>
#include <string>

namespace velmora {

struct StandInBox {
  double x1, y1, x2, y2;
};

// Where the stand-in screens put their parts.
namespace stand_in_boxes {
inline constexpr StandInBox card{333, 184, 1033, 584};       // the video and the prompts
inline constexpr StandInBox large_card{283, 84, 1083, 684};  // achievements and leaderboards
inline constexpr StandInBox field{393, 330, 973, 400};       // a prompt's text
inline constexpr StandInBox ok{453, 480, 663, 540};
inline constexpr StandInBox cancel{703, 480, 913, 540};
inline constexpr StandInBox bar{403, 440, 963, 470};  // the video's progress
}  // namespace stand_in_boxes

enum class StandInText { title, body, button };

struct StandInLook {
  // The screen dimmed behind a card filling the box.
  std::function<void(const StandInBox&)> card;
  // A button; `yes` for the accepting one.
  std::function<void(const StandInBox&, bool yes)> button;
  std::function<void(const StandInBox&)> field;
  // The progress bar, `fill` from 0 to 1.
  std::function<void(const StandInBox&, double fill)> bar;
  // One line at (x, y) with the drawing's current alignment.
  std::function<void(double x, double y, const std::string& s, StandInText role)> text;
};
StandInLook& stand_in_look();

}  // namespace velmora
