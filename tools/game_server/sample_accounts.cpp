/*
 * Checks the form of what players send and keeps their characters in memory, keyed by player id.
 * Create applies the name rules and hands out ids; CharacterOf finds what it stored.
 */
#include "game_server/sample_accounts.h"

#include <algorithm>

#include "engine/base/text.h"

namespace kavrix::server {
namespace {

constexpr std::size_t kLongestName = 12;

// Lengths are in bytes, which equal characters for the ASCII alphabets used here.
bool IsMadeOf(std::string_view text, std::string_view alphabet, std::size_t shortest, std::size_t longest) {
    return text.size() >= shortest && text.size() <= longest && text.find_first_not_of(alphabet) == text.npos;
}

bool IsToken(std::string_view text) { return IsMadeOf(text, "0123456789abcdef", 32, 32); }

// Names are shown inside rich text, so they may hold no markup.
bool IsName(std::string_view name) {
    // ASCII is held to letters and digits, which shuts out '<', '>' and '&'; beyond it, anything
    // but white space passes.
    const auto allowed = [](char32_t c) {
        return IsAsciiLetter(c) || IsAsciiDigit(c) || (c > 127 && !IsWhiteSpace(c));
    };
    return IsPresentable(name, kLongestName) && std::ranges::all_of(ToUtf32(name), allowed);
}

}  // namespace

bool Credentials::IsPlausible() const {
    return IsMadeOf(playerId, "0123456789", 9, 16) && IsToken(session) && IsToken(passkey);
}

// The limit counts code points, not bytes: "é" is two bytes but one character.
bool IsPresentable(std::string_view text, std::size_t mostCharacters) {
    const std::u32string characters = ToUtf32(text);
    return IsValidUtf8(text) && !Trim(text).empty() && characters.size() <= mostCharacters &&
           std::ranges::none_of(characters, [](char32_t c) { return c < ' ' || c == 127; });
}

// The pointer stays good while the accounts exist: a std::map does not move its entries, and none
// is erased.
Character* SampleAccounts::CharacterOf(const std::string& playerId) {
    const auto found = _characters.find(playerId);
    return found == _characters.end() ? nullptr : &found->second;
}

SampleAccounts::Creation SampleAccounts::Create(const std::string& playerId, const std::string& name,
                                                std::uint8_t career) {
    if (_characters.contains(playerId) || career < 1 || career > kCareers) return Creation::Refused;
    if (!IsName(name)) return Creation::BadName;
    // Names are compared without regard to case across all accounts, so "Anna" blocks "anna".
    const auto isNamesake = [&](const auto& entry) { return EqualsIgnoreCase(entry.second.name, name); };
    if (std::ranges::any_of(_characters, isNamesake)) return Creation::NameTaken;
    // Unique only because characters are never removed: with two present, the next gets 3.
    const auto id = static_cast<std::uint32_t>(_characters.size() + 1);
    _characters[playerId] = {.id = id, .name = name, .career = career};
    return Creation::Done;
}

}  // namespace kavrix::server
