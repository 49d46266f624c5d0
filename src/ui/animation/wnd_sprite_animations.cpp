/*
 * Collects sprites from an atlas into lists by name prefix and shows them at a fixed rate. Each
 * Prepare goes through BuildLists, and the lists then stay as they are until the next preparation.
 * Step advances the frame, brings it back into range and only then reads the list. The multi-list
 * animation has a Step of its own, which walks from list to list and notifies its owner at each
 * end.
 */
#include "ui/animation/wnd_sprite_animations.h"

#include <algorithm>

#include "core/text/vq_string.h"
#include "engine/base/text.h"
#include "engine/canvas/image.h"
#include "engine/reflect/type.h"
#include "ui/widgets/wnd_form_utility.h"

namespace kavrix {
namespace {

// `_`, then other signs, digits, letters without their case, and whatever is not ASCII.
std::pair<int, int> Rank(unsigned char c) {
    if (IsAsciiLetter(c)) return {3, c | 0x20};
    return {c == '_' ? 0 : IsAsciiDigit(c) ? 2 : c < 0x80 ? 1 : 4, c};
}

bool ComesBefore(const std::string& a, const std::string& b) {
    // Rank sees no difference between such names, so their bytes decide.
    if (EqualsIgnoreCase(a, b)) return a > b;  // small letters first
    // `a_`, `a-`, `a1` and `ab` come in this order. Digits are compared one at a time, so `a10`
    // comes before `a2`: frame numbers need leading zeros to play in sequence.
    return std::ranges::lexicographical_compare(a, b, {}, Rank, Rank);
}

WndFormAtlas::Entries FramesOf(const WndFormAtlas& atlas, const std::string& prefix) {
    WndFormAtlas::Entries frames;
    std::ranges::copy_if(atlas.spriteDatas(), std::back_inserter(frames),
                         [&](const auto& entry) { return VQString::CustomStartsWith(entry->name, prefix); });
    // Entries of the same name keep the order they have in the atlas.
    std::ranges::stable_sort(frames, ComesBefore, &WndFormSpriteData::name);
    return frames;
}

}  // namespace

void WndSpriteFlipBook::BuildLists(std::span<const std::string> prefixes) {
    _curFrame = 1;
    _curSpriteList = 0;
    // Cleared before the early returns, so that a failed build leaves no old lists and CanPlay
    // turns false.
    _listSprite.clear();
    FindTarget(_uiSprite);
    if (!_uiSprite || _atlasName.empty()) return;
    if (const auto atlas = WndFormUtility::GetAtlas(_atlasName)) {
        for (const std::string& prefix : prefixes) _listSprite.push_back(FramesOf(*atlas, prefix));
    }
}

void WndSpriteFlipBook::Step(float seconds) {
    Advance(seconds);
    // Must come before ShowFrame: a list of one picture also starts at frame 1, which this brings
    // back to 0.
    WrapOrEnd(frameCount());
    // An empty list has no frame 0 either, so the image keeps the sprite it has.
    if (frameCount() > 0) ShowFrame();
}

void WndSpriteFlipBook::ShowFrame() const { _uiSprite->SetSprite(_listSprite[_curSpriteList][_curFrame]->sprite); }

void WndSpriteFlipBook::Describe(Type<WndSpriteFlipBook>& type) {
    type.Extends<WndFlipBook>()
        .NativeOnly()
        .Field("_uiSprite", &WndSpriteFlipBook::_uiSprite, Stored)
        .Field("_atlasName", &WndSpriteFlipBook::_atlasName, Stored);
}

bool WndSpriteAnimation::Prepare() {
    BuildLists({&_prefixName, 1});
    // With the empty lists gone, CanPlay is true only if there is a picture to show.
    std::erase_if(_listSprite, [](const auto& frames) { return frames.empty(); });
    return CanPlay();
}

void WndSpriteAnimation::Describe(Type<WndSpriteAnimation>& type) {
    type.Extends<WndSpriteFlipBook>().NativeOnly().Field("_prefixName", &WndSpriteAnimation::_prefixName, Stored);
}

void WndSpriteSwitchAnimation::Describe(Type<WndSpriteSwitchAnimation>& type) {
    type.Extends<WndSpriteAnimation>().NativeOnly();
}

bool WndSpriteMultiFlipBook::Prepare() {
    BuildLists(_prefixNames);
    return CanPlay();
}

void WndSpriteMultiFlipBook::Describe(Type<WndSpriteMultiFlipBook>& type) {
    type.Extends<WndSpriteFlipBook>().NativeOnly().Field("_prefixNames", &WndSpriteMultiFlipBook::_prefixNames, Stored);
}

void WndSpriteMultiAnimation::SetCallBack(NotifyAnimationChange callback, Value param,
                                          NotifyAnimationChange callbackEnd) {
    _callback = std::move(callback);
    _callbackParam = std::move(param);
    _callbackEnd = std::move(callbackEnd);
}

void WndSpriteMultiAnimation::StopAnimation() {
    WndAnimation::StopAnimation();
    SetCallBack({}, {}, {});
}

void WndSpriteMultiAnimation::Rewind() {
    // Replaces the base's version: it goes back to the first list too, and `_onceDuration` is
    // neither used nor cleared.
    _curFrame = 0;
    _curSpriteList = 0;
    _duration = 0;
}

void WndSpriteMultiAnimation::Step(float seconds) {
    Advance(seconds);
    // The end of a list takes a step of its own, and surplus frames are dropped: in a list of
    // three, going from frame 2 to 4 leads to frame 0 of the next list, shown from the following
    // step on. An empty list ends at once.
    if (_curSpriteList < listCount()) return _curFrame < frameCount() ? ShowFrame() : EndList();
    // `_curSpriteList` is now one past the last list, so frameCount() must not be called before it
    // is reset.
    if (!_loop) return EndRun();
    _curFrame = 0;
    _curSpriteList = 0;
}

// Here and at the end of the run the notification comes last and from a copy: it may stop or restart the animation.
void WndSpriteMultiAnimation::EndList() {
    _curFrame = 0;
    ++_curSpriteList;
    if (const auto notify = _callback) notify(Value(_callbackParam));
}

void WndSpriteMultiAnimation::EndRun() {
    _curSpriteList = listCount() - 1;
    _curFrame = std::max(frameCount() - 1, 0);
    // StopAnimation clears the callbacks and the parameter, so both copies have to be taken before
    // it.
    const auto notify = _callbackEnd;
    const Value param = _callbackParam;
    StopAnimation();
    if (notify) notify(param);
}

void WndSpriteMultiAnimation::Describe(Type<WndSpriteMultiAnimation>& type) {
    type.Extends<WndSpriteMultiFlipBook>().NativeOnly();
}

bool WndSpriteMultiSwitchAnimation::SetAnimationList(int index) {
    if (index >= 0 && index < listCount() && index != _curSpriteList) {
        // The picture changes at the next Step. Whether it is playing stays as it was, and a later
        // play rewinds the frame but keeps this list.
        _curSpriteList = index;
        _curFrame = 1;
    }
    return false;
}

void WndSpriteMultiSwitchAnimation::Describe(Type<WndSpriteMultiSwitchAnimation>& type) {
    type.Extends<WndSpriteMultiFlipBook>().NativeOnly();
}

}  // namespace kavrix
