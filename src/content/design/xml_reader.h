// A forward-only walk over the tags of an XML text, so that a caller can stop after any of them and go on later.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kavrix {

using XmlAttributes = std::map<std::string, std::string, std::less<>>;

class XmlReader {
public:
    struct Tag {
        bool opens = false;  // an end tag carries nothing else
        std::string name;
        std::string text;  // what stands between the start tag and the first child
        XmlAttributes attributes;
    };

    explicit XmlReader(std::string_view text);
    ~XmlReader();

    // Nothing at the end of the text, or where a syntax error cut it short.
    std::optional<Tag> Next();
    // The syntax error, or "".
    const std::string& error() const { return _error; }

private:
    struct Cursor;
    std::unique_ptr<Cursor> _cursor;
    std::string _error;
};

}  // namespace kavrix
