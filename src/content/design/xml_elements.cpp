/*
 * Reads a whole XML text at once through XmlReader and keeps its start tags as a flat list that is
 * searched by element name.
 */
#include "content/design/xml_elements.h"

namespace kavrix {

XmlElements::XmlElements(std::string_view text) {
    XmlReader reader(text);
    _error = reader.error();
    // Next() would still hand out what came before the error, so returning here keeps a partial
    // document from passing as a whole one.
    if (!_error.empty()) return;
    while (auto tag = reader.Next()) {
        if (tag->opens) _elements.push_back(std::move(*tag));
    }
}

std::vector<const XmlAttributes*> XmlElements::Named(std::string_view name) const {
    std::vector<const XmlAttributes*> found;
    for (const XmlReader::Tag& element : _elements) {
        // These pointers lead into _elements and are good only while this object lives.
        if (element.name == name) found.push_back(&element.attributes);
    }
    return found;
}

const std::string* FindAttribute(const XmlAttributes& attributes, std::string_view name) {
    const auto found = attributes.find(name);
    return found == attributes.end() ? nullptr : &found->second;
}

}  // namespace kavrix
