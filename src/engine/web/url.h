// Web addresses as text.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

// Whether the address is an http or https one: the only kinds that are ever fetched.
bool IsWebAddress(std::string_view address);

// Percent-encodes what may not stand in an address, '%' included; separators such as '?', '&' and '/' stay.
std::string EscapeUri(std::string_view text);
// The same for an address that may already hold escapes, which stay as they are.
std::string NormalizeUri(std::string_view text);

// As for the value of an HTML form: a blank is '+'.
std::string EscapeForm(std::string_view text);
std::string UnescapeForm(std::string_view text);

}  // namespace kavrix
