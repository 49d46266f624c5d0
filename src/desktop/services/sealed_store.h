// Texts that outlast the run, each encrypted, in a file of the data directory. The file is apart from the preferences
// because the game may wipe those, and what the account SDK keeps must survive that.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace kavrix {

class SealedStore {
public:
    // Without a data directory the texts last for the run only. A damaged file is set aside, with an error in the log.
    explicit SealedStore(std::string fileName);

    std::optional<std::string> Get(const std::string& key) const;
    // Written at once. Throws, and changes nothing, when the file cannot be written.
    void Set(const std::string& key, const std::string& value);

private:
    void Load();
    std::string LabelOf(const std::string& key) const { return _name + "/" + key; }

    std::string _name;
    std::filesystem::path _file;
    std::map<std::string, std::string> _sealed;  // by the key in Base64, since a script's key need not be UTF-8
};

}  // namespace kavrix
