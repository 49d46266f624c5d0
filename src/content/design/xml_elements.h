// The elements of an XML text as flat records of attributes: the shape of the patch files and the design tables.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/design/xml_reader.h"

namespace kavrix {

class XmlElements {
public:
    explicit XmlElements(std::string_view text);

    // The syntax error, or "". A text with an error has no elements.
    const std::string& error() const { return _error; }
    // The attributes of every element of that name, at any depth, in document order.
    std::vector<const XmlAttributes*> Named(std::string_view name) const;

private:
    std::vector<XmlReader::Tag> _elements;
    std::string _error;
};

// The attribute's value, or null.
const std::string* FindAttribute(const XmlAttributes& attributes, std::string_view name);

}  // namespace kavrix
