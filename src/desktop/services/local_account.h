// The desktop's account service. It knows one account, which the first one-click login makes and which lasts on this
// machine; every login starts a new session with a new passkey. It talks to no server.
#pragma once

#include <optional>
#include <string>

#include "desktop/services/native_classes.h"
#include "desktop/services/sealed_store.h"

namespace kavrix {

class LocalAccount {
public:
    explicit LocalAccount(NativeClasses& classes);
    LocalAccount(const LocalAccount&) = delete;

private:
    struct Credentials {
        std::string playerId;
        std::string password;
    };

    void AddLogins(NativeClasses::Class& manager);
    void AddIdentities(NativeClasses::Class& manager);

    Credentials credentials() const;
    void Keep(const Credentials& account);

    void LoginByOneClick();
    void LoginWithPassword(const std::string& playerId, const std::string& password);
    void StartSession(bool isNew);
    void LogOut();
    void ModifyPassword(const std::string& old, const std::string& wanted, const std::string& repeated);
    void SetNickname(const std::optional<std::string>& playerId, const std::string& name);
    void AnswerRequest(int command) const;

    SealedStore _store{"account.json"};
    std::string _session;
    std::string _passkey;
    bool _isNew = false;
    std::string _serviceUrl;
    std::string _downloadUrl;
};

}  // namespace kavrix
