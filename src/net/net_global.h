// A plain receiver and a sending front, for native code that talks to the server without the scripts.
#pragma once

#include "net/net_receiver_base.h"

namespace kavrix {

class NetAgent;

// Reconnects when the connection is lost, and disconnects on an error.
class NetReceiverGlobal : public NetReceiverBase {
public:
    void OnSvrConnectClose(bool isClientDrive) override;
    void OnSvrConnectError(const std::string& errorMsg) override;
    void ShowMessage(const std::string&) override {}
    // Giving up has no consequence here.
    static void AutoConnectFail() {}
};

// Stays with the agent that existed when it was first used.
class NetSenderGlobal {
public:
    NetSenderGlobal();

    static NetSenderGlobal& Instance();

    bool IsConnected() const;
    void DisConnect() const;
    // Has no effect: a connect needs a first request, which only the agent's caller can give.
    void ConnectToServer(const std::string& /*address*/, int /*port*/) const {}

private:
    Handle<NetAgent> _agent;
};

}  // namespace kavrix
