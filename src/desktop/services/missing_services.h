// The services of the account SDK that a desktop lacks: store, social networks, e-mail and telephone accounts, voice
// messages, uploads and the SDK's own panels. Each call is answered with its failure line, or, where the protocol has
// none, with a warning.
#pragma once

namespace kavrix {

class NativeClasses;

void AddMissingServices(NativeClasses& classes);

}  // namespace kavrix
