// The sample's road for the tests that play in its game: what a person does to get there, and the two things done
// there most, a line in the console and a line in the chat.
#pragma once

#include <string>
#include <string_view>

#include "tour/player.h"

namespace kavrix::test {

// From a first start to the map: the download, the announcements, a one-click login and a new character of that
// name, standing there once the loading screen has gone, which takes the keys meanwhile.
void EnterGameAsNewCharacter(tour::Player& player, const std::string& name);

// The tour's stops in turn, each as the player's hand makes it, up to and with the one named `last`.
void PlayTourTo(tour::Player& player, std::string_view last);

// A line in the developer console, which is open only for it.
void ConsoleLine(tour::Player& player, const std::string& line);

// A line said in the chat, once the log shows it under the speaker's name.
void Say(tour::Player& player, const std::string& speaker, const std::string& line);

}  // namespace kavrix::test
