/*
 * Parses the whole text up front with pugixml, then hands out its start and end tags one at a time
 * from a cursor of two nodes. Each call to Next() either goes down into the waiting child element
 * or closes the open one and turns to its sibling.
 */
#include "content/design/xml_reader.h"

#include <pugixml.hpp>

#include "engine/base/format.h"

namespace kavrix {
namespace {

pugi::xml_node ElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

XmlReader::Tag StartTag(pugi::xml_node element) {
    XmlReader::Tag tag{.opens = true, .name = element.name()};
    // Only a leading text counts: "x<b/>y" gives "x", while an element that is empty or begins
    // with a child gives "".
    if (element.first_child().type() != pugi::node_element) tag.text = element.first_child().value();
    for (const pugi::xml_attribute attribute : element.attributes())
        tag.attributes[attribute.name()] = attribute.value();
    return tag;
}

}  // namespace

struct XmlReader::Cursor {
    pugi::xml_document document;  // after a syntax error it holds what came before it
    pugi::xml_node open;          // the innermost element whose end tag is still to come
    pugi::xml_node next;          // its next child element
};

XmlReader::XmlReader(std::string_view text) : _cursor(std::make_unique<Cursor>()) {
    const pugi::xml_parse_result result = _cursor->document.load_buffer(text.data(), text.size());
    if (!result) _error = Format("{0} at offset {1}", result.description(), result.offset);
    _cursor->open = _cursor->document;
    _cursor->next = _cursor->document.document_element();
}

XmlReader::~XmlReader() = default;

// For "<a><b/></a>" the calls answer start a, start b, end, end, and then nothing, as the open
// node is the document again.
std::optional<XmlReader::Tag> XmlReader::Next() {
    auto& [document, open, next] = *_cursor;
    if (next) {
        open = next;
        next = ElementFrom(open.first_child());
        return StartTag(open);
    }
    if (open == document) return std::nullopt;
    // The sibling has to be read before open moves up to the parent, or the walk would skip the
    // remaining children.
    next = ElementFrom(open.next_sibling());
    open = open.parent();
    return Tag{};
}

}  // namespace kavrix
