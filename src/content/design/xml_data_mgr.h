// The run's XML stores, by file or by text asset. A second caller gets the store as far as the first has read it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "content/design/xml_data.h"

namespace kavrix {

class XMLDataMgr {
public:
    static XMLDataMgr& Instance();

    std::shared_ptr<XMLData> GetXMLData(const std::string& szFile);
    std::shared_ptr<XMLData> GetXMLData(const TextAsset* oTxtAsset);
    void Purge(const std::string& szFile);
    void Purge(const TextAsset* oTxtAsset);

private:
    std::map<std::string, std::shared_ptr<XMLData>> _dicXMLData;
};

}  // namespace kavrix
