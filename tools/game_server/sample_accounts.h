// The sample game's accounts, each with at most one character. They last as long as the server runs.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace kavrix::server {

struct Character {
    std::uint32_t id = 0;
    std::string name;
    std::uint8_t career = 0;
    std::uint16_t level = 1;
};

struct Credentials {
    std::string playerId, session, passkey;

    // A real server would ask the account service whether it issued them. The desktop's one-click account is known to
    // no service, so the sample can only check their form.
    bool IsPlausible() const;

    bool operator==(const Credentials&) const = default;
};

// Whether players may be shown this text: sound UTF-8 of a bounded length, not blank, without control characters.
bool IsPresentable(std::string_view text, std::size_t mostCharacters);

class SampleAccounts {
public:
    enum class Creation { Done, BadName, NameTaken, Refused };

    static constexpr std::uint8_t kCareers = 3;

    // Null while the account has none.
    Character* CharacterOf(const std::string& playerId);
    Creation Create(const std::string& playerId, const std::string& name, std::uint8_t career);

private:
    std::map<std::string, Character> _characters;
};

}  // namespace kavrix::server
