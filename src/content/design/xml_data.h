// One XML document held as a map from element path ("root/a/b") to the elements at that path. It is read a tag at a
// time, so that a large document can be spread over frames. XMLDataMgr shares the stores.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/design/xml_reader.h"
#include "engine/base/math.h"

namespace kavrix {

class TextAsset;

struct XMLTag {
    std::string szTagName;  // the element's path
    std::string szData;
    XmlAttributes dicAttr;
};

// The children that the writer adds to the document element.
struct XMLSPTag {
    static constexpr std::string_view UProj = "__unityproj";
    static constexpr std::string_view STCount = "__STC";
    static constexpr std::string_view TimeStamp = "__time";
};

class XMLData {
public:
    template <class T>
    using List = std::optional<std::vector<T>>;

    static constexpr std::string_view szUnityProj = "1000";

    explicit XMLData(std::string szFile);
    // A read-only store.
    explicit XMLData(const TextAsset* oTxtAsset);

    // Reads one more tag; true once the document is read.
    bool IsReady();
    bool IsReadyQuantum(int nQuantum);
    void ReadComplete();
    void ErrComplete(const std::string& szMsg);

    XmlReader* GetReader() const { return m_oReader.get(); }
    const std::string& GetFileName() const { return m_szFile; }

    // A store that is not ready answers nothing, or the default. So does a text that is not a number; in a list it is
    // 0.
    std::optional<std::string> GetStrData(const std::string& szTagName) const;
    std::string readString(const std::string& szTagName, const std::string& defaultVal = {}) const;
    int readInt(const std::string& szTagName, int defaultVal = 0) const;
    float readFloat(const std::string& szTagName, float defaultVal = 0) const;
    Vector4 readVector4(const std::string& szTagName, Vector4 defaultVal = {}) const;
    List<std::string> readStrings(const std::string& szTagName) const;
    List<int> readInts(const std::string& szTagName) const;
    List<float> readFloats(const std::string& szTagName) const;
    std::optional<std::string> GetStrAttribute(const std::string& szTagName, const std::string& szAttr) const;
    List<std::string> GetAllTagName() const;
    List<std::string> GetNextLVTagName(const std::string& szTagName) const;
    List<std::string> GetAllAttrName(const std::string& szTag) const;

    // What the edits answer.
    enum Outcome { kDone = 1, kNotReady = 0, kReadOnly = -1, kRefused = -2, kTooDeepToDelete = -3 };
    Outcome SetStrData(const std::string& szTagName, const std::string& szData);
    Outcome SetStrAttribute(const std::string& szTagName, const std::string& szAttrName, const std::string& szAttrData);
    Outcome DelTag(const std::string& szTagName);
    Outcome WriteXML();
    void GetBaseTag();

    float fProg = 0;
    std::optional<std::string> szError;

private:
    void ReadElement(XmlReader::Tag tag);
    bool CheckReady() const;
    Outcome CheckEditable() const;
    const XMLTag* First(const std::string& path) const;
    template <class Convert>
    auto ReadAll(const std::string& path, Convert convert) const;
    void Stamp();

    std::string m_szFile;
    bool m_bReadOnly = false;
    bool m_bIsReady = false;
    std::unique_ptr<XmlReader> m_oReader;
    std::string m_szTag;
    std::string m_szBaseTag;
    int m_nSTTagCount = 0;
    int m_nMAXSTTagCount = 0;
    std::map<std::string, std::vector<XMLTag>> m_dicXML;
};

}  // namespace kavrix
