#pragma once
// The game's fonts and sounds, registered once at start.
#include <string>
#include <vector>

namespace velmora {

void register_game_fonts_and_sounds();
// The words on the platform's stand-in screens and prompts, in Portuguese.
void set_stand_in_texts();
// The spoken clip of a letter ('a'..'z') from dir/<letter>.wav as mono
// 44100 Hz samples; empty when the file is missing or unreadable.
std::vector<float> load_voice_clip(const std::string& dir, char letter);

}  // namespace velmora
