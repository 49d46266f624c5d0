/*
 * Tests typed text against patterns compiled once per run.
 */
#include "platform/sdk/format_checker.h"

#include <re2/re2.h>

#include "engine/base/per_run.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

struct Patterns {
    // RE2's own `\w` knows ASCII only.
    RE2 email{Replace(FormatChecker::MatchEmailPattern, R"(\w)", R"(\p{L}\p{Nd}_)")};
    RE2 password{FormatChecker::MatchPasswordPattern};
    RE2 playerId{FormatChecker::MatchPlayerIdPattern};
};

bool Matches(const std::optional<std::string>& text, const RE2& pattern) {
    // Absent text never matches. RE2's `$` accepts no trailing line feed, so one is removed first:
    // "abc123\n" passes as a password.
    return text && RE2::FullMatch(WithoutSuffix(*text, "\n"), pattern);
}

}  // namespace

bool FormatChecker::IsEmail(const std::optional<std::string>& email) {
    return Matches(email, PerRun<Patterns>().email);
}

bool FormatChecker::IsPassword(const std::optional<std::string>& pwd) {
    return Matches(pwd, PerRun<Patterns>().password);
}

bool FormatChecker::IsPlayerId(const std::optional<std::string>& pid) {
    return Matches(pid, PerRun<Patterns>().playerId);
}

}  // namespace kavrix
