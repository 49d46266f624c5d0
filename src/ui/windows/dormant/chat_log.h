// The message boxes of the chat window, oldest first: which of them a view shows, and which gives way to a new message.
#pragma once

#include <array>

#include "engine/scene/game_object.h"

namespace kavrix {

class ChatLog {
public:
    enum Channel : int { NONE, COMMAND, FRIEND, GUILD, TEAM, WORLD, ALLIES, COUNTRY, SYSTEM, ALL = 10 };

    // The boxes that a channel keeps, and that the view of all channels shows.
    static constexpr int MaxChannelMessages = 50;

    static bool IsCounted(int channel) { return channel >= COMMAND && channel <= SYSTEM; }
    // The messages that were ever added.
    int GetChannelCount(int channel) const { return IsCounted(channel) ? _ChannelCounter[channel] : 0; }
    void AddToChannelCounter(int channel) {
        if (IsCounted(channel)) ++_ChannelCounter[channel];
    }

    // Shows the boxes of that view and hides the others.
    void ChannelFilter(int view) const;
    // Before a message is added: takes out and answers a box to reuse, if the channel is full and has one. A full view
    // of all channels otherwise hides its oldest box.
    Handle<GameObject> MakeRoom(int channel, int view);
    void Append(Handle<GameObject> box, int channel);

private:
    struct ChatData {
        Handle<GameObject> MessageBox;
        int ChannelType;
    };

    std::vector<ChatData> ChatDataList;
    std::array<int, SYSTEM + 1> _ChannelCounter{};
};

}  // namespace kavrix
