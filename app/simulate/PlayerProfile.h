#pragma once
// A kind of player the simulator plays: the bot's skill and the rhythm of its sessions.
#include <optional>
#include <string>
#include <vector>

#include "app/BotSkill.h"

struct PlayerProfile {
  std::string name;
  BotSkill skill;
  // Minutes of play per session, then minutes away (idle earnings count while away).
  double sessionMinutes = 15;
  double breakMinutes = 60;
};

// The built-in profiles: "casual", "average" and "expert".
const std::vector<PlayerProfile>& StandardProfiles();
// A built-in name, or name:speed:miss:videos:session:break (videos is yes or no), for example
// "lazy:3:0.3:no:5:240". Nothing, with the reason in error, when the text is neither.
std::optional<PlayerProfile> ParseProfile(const std::string& text, std::string& error);
