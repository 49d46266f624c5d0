// What the stores of the two mobile platforms have in common: whether the store can sell, and the slots of a purchase.
#pragma once

#include "platform/sdk/sdk_module.h"

namespace kavrix {

template <class Self>
class StoreModule : public SdkModule<Self, dEventProcess> {
public:
    bool IsSupplied() const { return isSupplied; }

    void MsgProcessInitFinished(const SdkArgs& args) {
        isSupplied = NumberArgument(args, 0) == 1;
        (isSupplied ? doEventInitSucceeded : doEventInitFailed).Fire();
    }

    dEventProcess doEventInitSucceeded{this, "doEventInitSucceeded"};
    dEventProcess doEventInitFailed{this, "doEventInitFailed"};
    dEventProcess doEventPurchaseSucceeded{this, "doEventPurchaseSucceeded"};
    dEventProcess doEventUserCanceled{this, "doEventUserCanceled"};
    dEventProcess doEventPurchaseFailed{this, "doEventPurchaseFailed"};
    dEventProcess doEventRequestGold{this, "doEventRequestGold"};
    dEventProcess doEventCharacterNotExist{this, "doEventCharacterNotExist"};
    dEventProcess doEventVerifyFail{this, "doEventVerifyFail"};

protected:
    using SdkModule<Self, dEventProcess>::SdkModule;

    // For a failure whose line carries an error code: the code must be there, but is not passed on.
    static MessageReceiver::MessageProcess FiresAfterCode(const dEventProcess& slot) {
        return MessageReceiver::FiresByResult(slot, slot);
    }

    bool isSupplied = false;
};

}  // namespace kavrix
