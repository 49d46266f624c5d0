// Builds the address of a request to the web services, one address at a time. No value can add or cut a parameter.
#pragma once

#include <string>
#include <string_view>

namespace kavrix {

class URLBuilder {
public:
    static void Init(std::string url);

    // Percent-encodes only what would change the query's meaning: & # + and %.
    static void AddParam(std::string_view key, std::string_view value);
    static void AddParam(std::string_view key, int value) { AddParam(key, std::to_string(value)); }
    // Encodes the value as an HTML form does.
    static void AddParamEscape(std::string_view key, std::string_view value);
    static void AddParamEscape(std::string_view key, int value) { AddParamEscape(key, std::to_string(value)); }

    static std::string URL();
    // With what may not stand in an address encoded too; the escapes of the values stay as they are.
    static std::string escapeURL();
    // The whole address as one value of a form.
    static std::string escapeWWWURL();
};

}  // namespace kavrix
