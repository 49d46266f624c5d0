/*
 * Keeps the boxes within their limits by walking one list whose order is age. ChannelFilter goes
 * through it backwards, so that the newest boxes win the places, while MakeRoom searches forwards
 * for the oldest one to give up. A caller runs MakeRoom first, then Append.
 */
#include "ui/windows/dormant/chat_log.h"

#include <algorithm>

#include "ui/widgets/layout_parts.h"

namespace kavrix {

void ChatLog::ChannelFilter(int view) const {
    int shown = 0;
    for (auto entry = ChatDataList.rbegin(); entry != ChatDataList.rend(); ++entry) {
        if (view == ALL) {
            ShowPart(entry->MessageBox, shown++ < MaxChannelMessages);
        } else if (entry->ChannelType != view) {
            ShowPart(entry->MessageBox, false);
        } else if (!IsPartShown(entry->MessageBox)) {
            if (shown++ == MaxChannelMessages) return;
            ShowPart(entry->MessageBox, true);
        }
    }
}

Handle<GameObject> ChatLog::MakeRoom(int channel, int view) {
    const auto isShown = [](const ChatData& entry) { return IsPartShown(entry.MessageBox); };
    if (view == ALL && (channel == ALL || std::ranges::count_if(ChatDataList, isShown) < MaxChannelMessages)) return {};

    const auto oldest = std::ranges::find_if(ChatDataList, [&](const ChatData& entry) {
        return entry.ChannelType == channel && (view != ALL || isShown(entry));
    });
    // The counter never falls, so from the 51st message on a channel replaces a box whenever a
    // candidate exists.
    if (GetChannelCount(channel) >= MaxChannelMessages && oldest != ChatDataList.end()) {
        const Handle<GameObject> box = oldest->MessageBox;
        ChatDataList.erase(oldest);
        return box;
    }
    // The search cannot fail: the first test lets a view of all channels come this far only with
    // at least 50 shown boxes.
    if (view == ALL) ShowPart(std::ranges::find_if(ChatDataList, isShown)->MessageBox, false);
    return {};
}

void ChatLog::Append(Handle<GameObject> box, int channel) {
    ChatDataList.push_back({box, channel});
    AddToChannelCounter(channel);
}

}  // namespace kavrix
