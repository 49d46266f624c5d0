// The forms that the account service accepts for what a player types. Checking takes time linear in the text.
#pragma once

#include <optional>
#include <string>

namespace kavrix {

class FormatChecker {
public:
    // In these, `\w` is a letter or digit of any script or the underscore, and `$` tolerates one final line feed.
    static constexpr const char* MatchEmailPattern =
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@)"
        R"(((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.)"
        R"(([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1})"
        R"(|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)";
    static constexpr const char* MatchPasswordPattern = "^[a-zA-Z0-9]{6,16}$";
    static constexpr const char* MatchPlayerIdPattern = "^[0-9]{9,16}$";

    static bool IsEmail(const std::optional<std::string>& email);
    static bool IsPassword(const std::optional<std::string>& pwd);
    static bool IsPlayerId(const std::optional<std::string>& pid);
};

}  // namespace kavrix
