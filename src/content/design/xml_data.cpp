/*
 * Reads an XML file or text asset step by step into a map from slash-joined paths, such as
 * "root/a/b", to the elements found there, and lets callers query, edit and write it back. Each
 * IsReady call takes one tag from the reader, so a caller can spread a large document over time;
 * until it reports true, queries and edits are refused. Data from a text asset is read-only.
 * WriteXML adds its own stamp entries, rebuilds a document from the paths and replaces the file.
 */
#include "content/design/xml_data.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "core/time/date_time.h"
#include "engine/assets/text_asset.h"
#include "engine/base/engine_log.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace kavrix {
namespace {

// "root/a/b" has three segments and can be set or deleted; "root/a/b/c" has four and is refused.
constexpr int kMostSegmentsToEdit = 3;

int SegmentCount(std::string_view path) { return 1 + std::ranges::count(path, '/'); }

// The character after the shared prefix decides: "root/a/b" is below "root/a", but "root/ab" is
// not, although it starts with the same letters. The size test comes first and keeps the index in
// range.
bool IsAtOrBelow(std::string_view path, std::string_view ancestor) {
    return path.starts_with(ancestor) && (path.size() == ancestor.size() || path[ancestor.size()] == '/');
}

std::string ChildPath(std::string_view parent, std::string_view name) { return Format("{0}/{1}", parent, name); }

template <class Map>
std::vector<std::string> KeysOf(const Map& map) {
    std::vector<std::string> keys;
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

std::string LocalTimeText() {
    // tm_year counts from 1900 and tm_mon from 0, hence the two additions below.
    const std::tm local = LocalTime(WallClockNow());
    return Format("{0}{1}{2}{3}{4}{5}", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                  local.tm_min, local.tm_sec);
}

// Throws when the paths do not make one well-formed document.
std::string DocumentText(const std::map<std::string, std::vector<XMLTag>>& tags, const std::string& basePath) {
    pugi::xml_document document;
    for (const auto& [path, elements] : tags) {
        // A path outside the base would give the document a second top element.
        if (!IsAtOrBelow(path, basePath)) throw std::runtime_error(Format("{0} lies outside {1}", path, basePath));
        pugi::xml_node node = document;
        for (const std::string& name : Split(path, '/')) {
            const pugi::xml_node known = node.child(name.c_str());
            // Paths share their ancestors, so a node that exists is reused: "root/a" and "root/b"
            // meet in one root. A parent that has no entry of its own is created on the way.
            node = known ? known : node.append_child(name.c_str());
        }
        // There is one node for each path, and it takes its text and attributes from the first
        // element stored there.
        const XMLTag& tag = elements.front();
        for (const auto& [name, value] : tag.dicAttr) node.append_attribute(name.c_str()) = value.c_str();
        if (!tag.szData.empty()) node.text() = tag.szData.c_str();
    }
    std::ostringstream text;
    document.save(text, "    ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // pugixml writes the names it is given without checking them, so the text goes through
    // XmlReader again, and an error reported there stops the write.
    if (const XmlReader check(text.view()); !check.error().empty()) throw std::runtime_error(check.error());
    return text.str();
}

}  // namespace

// There are three outcomes. Text that was read waits in the reader for IsReady; a file that does
// not exist counts as ready and empty, so that it can be filled and written; any other failure
// also sets szError. The parameter has been moved from, so the body uses m_szFile.
XMLData::XMLData(std::string szFile) : m_szFile(std::move(szFile)) {
    std::error_code error;
    if (const auto text = ReadFileText(m_szFile)) {
        m_oReader = std::make_unique<XmlReader>(*text);
    } else if (std::filesystem::status(m_szFile, error).type() == std::filesystem::file_type::not_found) {
        EngineLog::Error("[XData] File Not Exist: " + m_szFile + ",desc:" + error.message());
        ReadComplete();
    } else {
        ErrComplete("[Err] cannot read " + m_szFile);
    }
}

XMLData::XMLData(const TextAsset* oTxtAsset) : m_bReadOnly(true) {
    if (!oTxtAsset) {
        ErrComplete("[Err] TextAsset is NULL !!");
        return;
    }
    m_szFile = oTxtAsset->name();
    m_oReader = std::make_unique<XmlReader>(oTxtAsset->text());
}

// Relies on the reader being there whenever the data is not ready; each constructor either creates
// one or completes at once. An error in the XML is logged and ends the reading, but the elements
// read so far remain.
bool XMLData::IsReady() {
    if (m_bIsReady) return true;
    auto tag = m_oReader->Next();
    if (!tag) {
        const std::string& error = m_oReader->error();
        if (!error.empty()) EngineLog::Error(Format("[XData] fileName = {0} , e = {1}", m_szFile, error));
        ReadComplete();
    } else if (tag->opens) {
        ReadElement(std::move(*tag));
    } else {
        // A closing tag takes the last segment off the current path: "root/a" becomes "root", and
        // "root" becomes empty.
        const std::size_t slash = m_szTag.rfind('/');
        m_szTag.resize(slash == m_szTag.npos ? 0 : slash);
    }
    return m_bIsReady;
}

// Makes at most nQuantum calls of IsReady, but at least one even if nQuantum is 0 or less. False
// means there is more to read, so call again.
bool XMLData::IsReadyQuantum(int nQuantum) {
    for (int calls = 1; !IsReady(); ++calls) {
        if (calls >= nQuantum) return false;
    }
    return true;
}

void XMLData::ReadComplete() {
    m_oReader.reset();
    m_bIsReady = true;
    fProg = 1;
}

void XMLData::ErrComplete(const std::string& szMsg) {
    EngineLog::Error(szMsg);
    ReadComplete();
    szError = szMsg;
}

// Moves the current path down by one segment and files the element under it. The first element of
// the document becomes the base tag.
void XMLData::ReadElement(XmlReader::Tag tag) {
    m_szTag = m_szTag.empty() ? tag.name : ChildPath(m_szTag, tag.name);
    if (m_szBaseTag.empty()) m_szBaseTag = m_szTag;
    ++m_nSTTagCount;
    // Progress starts once the stored count is known: with a count of 40, the tenth opening tag
    // gives 0.25. The clamp is needed because Stamp counts paths, while elements are counted here,
    // and several can share a path.
    if (m_nMAXSTTagCount > 0) fProg = Mathf::Clamp01(static_cast<float>(m_nSTTagCount) / m_nMAXSTTagCount);
    // Has to come before the next line, which moves the text away. A count that is no number
    // becomes 0 and leaves progress alone until the end.
    if (m_szTag == ChildPath(m_szBaseTag, XMLSPTag::STCount)) m_nMAXSTTagCount = ParseInteger(tag.text).value_or(0);
    // Elements with the same path collect in document order, so the front one is the first in the
    // file.
    m_dicXML[m_szTag].push_back({m_szTag, std::move(tag.text), std::move(tag.attributes)});
}

bool XMLData::CheckReady() const {
    if (!m_bIsReady) EngineLog::Info("[Err] XMLData is Not Ready !!");
    return m_bIsReady;
}

// kDone means here that the edit may go ahead. Read-only is tested first, so such data gives
// kReadOnly even before it is ready.
XMLData::Outcome XMLData::CheckEditable() const {
    if (!m_bReadOnly) return CheckReady() ? kDone : kNotReady;
    EngineLog::Info("[Err] XMLData is ReadOnly !!");
    return kReadOnly;
}

// Taking the front element needs no check, because no path is kept with an empty list: ReadElement
// and SetStrData both put an element in. The pointer leads into the map and is invalid once DelTag
// removes that path.
const XMLTag* XMLData::First(const std::string& path) const {
    if (!CheckReady()) return nullptr;
    const auto found = m_dicXML.find(path);
    return found == m_dicXML.end() ? nullptr : &found->second.front();
}

template <class Convert>
auto XMLData::ReadAll(const std::string& path, Convert convert) const {
    List<std::invoke_result_t<Convert, std::string>> values;
    if (!CheckReady()) return values;
    // From here on the result holds a list, so an unknown path gives an empty one; nullopt is left
    // to mean that the data is not ready.
    values.emplace();
    if (const auto found = m_dicXML.find(path); found != m_dicXML.end()) {
        for (const XMLTag& tag : found->second) values->push_back(convert(tag.szData));
    }
    return values;
}

std::optional<std::string> XMLData::GetStrData(const std::string& szTagName) const {
    const XMLTag* tag = First(szTagName);
    return tag ? std::optional(tag->szData) : std::nullopt;
}

// The default covers both a missing path and data that is not ready; an element that is there but
// empty gives its empty text.
std::string XMLData::readString(const std::string& szTagName, const std::string& defaultVal) const {
    return GetStrData(szTagName).value_or(defaultVal);
}

int XMLData::readInt(const std::string& szTagName, int defaultVal) const {
    return ParseInteger(readString(szTagName)).value_or(defaultVal);
}

float XMLData::readFloat(const std::string& szTagName, float defaultVal) const {
    return ParseFloat(readString(szTagName)).value_or(defaultVal);
}

// Each axis falls back by itself: "1 2" with the default (0, 0, 0, 1) gives (1, 2, 0, 1). Parts
// after the fourth are ignored.
Vector4 XMLData::readVector4(const std::string& szTagName, Vector4 defaultVal) const {
    const std::vector<std::string> parts = SplitAny(readString(szTagName), " \t", EmptyParts::Skip);
    for (int axis = 0; axis < 4 && axis < std::ssize(parts); ++axis) {
        defaultVal[axis] = ParseFloat(parts[axis]).value_or(defaultVal[axis]);
    }
    return defaultVal;
}

XMLData::List<std::string> XMLData::readStrings(const std::string& szTagName) const {
    return ReadAll(szTagName, [](const std::string& text) { return text; });
}

// Text that is no number becomes 0 instead of being left out, so positions still match the
// elements.
XMLData::List<int> XMLData::readInts(const std::string& szTagName) const {
    return ReadAll(szTagName, [](const std::string& text) { return ParseInteger(text).value_or(0); });
}

XMLData::List<float> XMLData::readFloats(const std::string& szTagName) const {
    return ReadAll(szTagName, [](const std::string& text) { return ParseFloat(text).value_or(0); });
}

std::optional<std::string> XMLData::GetStrAttribute(const std::string& szTagName, const std::string& szAttr) const {
    const XMLTag* tag = First(szTagName);
    if (!tag || !tag->dicAttr.contains(szAttr)) return std::nullopt;
    return tag->dicAttr.at(szAttr);
}

XMLData::List<std::string> XMLData::GetAllTagName() const {
    if (!CheckReady()) return std::nullopt;
    return KeysOf(m_dicXML);
}

// Keeps direct children only: for "root/a" that is "root/a/b", but neither "root/a" itself nor
// "root/a/b/c". Children of the same name share a path and appear once.
XMLData::List<std::string> XMLData::GetNextLVTagName(const std::string& szTagName) const {
    List<std::string> paths = GetAllTagName();
    const auto isNoChild = [&](const std::string& path) {
        return !IsAtOrBelow(path, szTagName) || SegmentCount(path) != SegmentCount(szTagName) + 1;
    };
    if (paths) std::erase_if(*paths, isNoChild);
    return paths;
}

XMLData::List<std::string> XMLData::GetAllAttrName(const std::string& szTag) const {
    const XMLTag* tag = First(szTag);
    return tag ? std::optional(KeysOf(tag->dicAttr)) : std::nullopt;
}

XMLData::Outcome XMLData::SetStrData(const std::string& szTagName, const std::string& szData) {
    if (const Outcome refusal = CheckEditable(); refusal != kDone) return refusal;
    // Must come before the map is indexed, since indexing a new path already inserts it with an
    // empty list.
    if (SegmentCount(szTagName) > kMostSegmentsToEdit) return kRefused;
    std::vector<XMLTag>& elements = m_dicXML[szTagName];
    if (elements.empty()) elements.push_back({szTagName});
    elements.front().szData = szData;
    return kDone;
}

// Unlike SetStrData, this never creates an element; an unknown path is refused.
XMLData::Outcome XMLData::SetStrAttribute(const std::string& szTagName, const std::string& szAttrName,
                                          const std::string& szAttrData) {
    if (const Outcome refusal = CheckEditable(); refusal != kDone) return refusal;
    const auto found = m_dicXML.find(szTagName);
    if (found == m_dicXML.end()) return kRefused;
    found->second.front().dicAttr[szAttrName] = szAttrData;
    return kDone;
}

// Removes the element together with all paths below it. Finding nothing to remove still counts as
// done.
XMLData::Outcome XMLData::DelTag(const std::string& szTagName) {
    if (const Outcome refusal = CheckEditable(); refusal != kDone) return refusal;
    if (SegmentCount(szTagName) > kMostSegmentsToEdit) return kTooDeepToDelete;
    // The name may be one of the keys that are about to go.
    std::erase_if(m_dicXML, [path = szTagName](const auto& entry) { return IsAtOrBelow(entry.first, path); });
    return kDone;
}

// Data that was read has its base tag already. For data built by setters it is the first path with
// a single segment, so setting only "root/a" without "root" leaves it empty and WriteXML refuses.
void XMLData::GetBaseTag() {
    if (!m_szBaseTag.empty()) return;
    const auto top = std::ranges::find_if(m_dicXML, [](const auto& entry) { return SegmentCount(entry.first) == 1; });
    if (top != m_dicXML.end()) m_szBaseTag = top->first;
}

// Needs the base tag, and an editable state that the caller has checked, as the outcomes are
// ignored. The count goes in last so that it includes the two entries before it.
void XMLData::Stamp() {
    SetStrData(ChildPath(m_szBaseTag, XMLSPTag::UProj), std::string(szUnityProj));
    SetStrData(ChildPath(m_szBaseTag, XMLSPTag::TimeStamp), LocalTimeText());
    SetStrData(ChildPath(m_szBaseTag, XMLSPTag::STCount), ToText(m_dicXML.size() + 1));
}

XMLData::Outcome XMLData::WriteXML() {
    if (const Outcome refusal = CheckEditable(); refusal != kDone) return refusal;
    GetBaseTag();
    // Has to come before Stamp, which would otherwise add entries of its own, so that the data
    // would no longer look empty.
    if (m_szBaseTag.empty() || m_dicXML.empty()) {
        EngineLog::Info("[Err] Write XML Error: Data Empty or No Lv1 Tag, m_szBaseTag = " + m_szBaseTag +
                        " , m_dicXML.Count=" + ToText(m_dicXML.size()));
        return kRefused;
    }
    Stamp();
    // The whole text is built before the file is written, so if DocumentText throws, the old file
    // is left as it was.
    const auto write = [&] { WriteFileAtomically(m_szFile, DocumentText(m_dicXML, m_szBaseTag)); };
    return Guarded("XMLData.WriteXML", write) ? kDone : kRefused;
}

}  // namespace kavrix
