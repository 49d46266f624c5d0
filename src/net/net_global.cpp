/*
 * Turns connection trouble into calls on the current agent: a loss that the client did not cause
 * starts automatic reconnection, and an error makes the agent disconnect, after the base class has
 * logged the message.
 */
#include "net/net_global.h"

#include "engine/base/per_run.h"
#include "net/net_agent.h"

namespace kavrix {

void NetReceiverGlobal::OnSvrConnectClose(bool isClientDrive) {
    if (!isClientDrive) NetAgent::Instance().SetAutoConnect(true, AutoConnectFail);
}

void NetReceiverGlobal::OnSvrConnectError(const std::string& errorMsg) {
    NetReceiverBase::OnSvrConnectError(errorMsg);
    NetAgent::Instance().Disconnect(true);
}

NetSenderGlobal::NetSenderGlobal() : _agent(NetAgent::Instance()) {}

NetSenderGlobal& NetSenderGlobal::Instance() { return PerRun<NetSenderGlobal>(); }

bool NetSenderGlobal::IsConnected() const { return _agent && _agent->IsConnected(); }

void NetSenderGlobal::DisConnect() const {
    if (_agent) _agent->Disconnect(true);
}

}  // namespace kavrix
