// The flip-books that show sprites of an atlas on an image. A list of frames is the sprites whose names have a prefix,
// in the order of those names: case aside, `_` comes before digits and digits before letters.
#pragma once

#include <string>

#include "ui/animation/wnd_flip_book.h"
#include "ui/widgets/wnd_form_atlas.h"

namespace kavrix {

class Image;

// Holds one list for each prefix, and plays the selected one.
class WndSpriteFlipBook : public WndFlipBook {
public:
    Handle<Image> uiSprite() const { return _uiSprite; }
    void SetUiSprite(Handle<Image> image) { _uiSprite = image; }
    const std::string& atlasName() const { return _atlasName; }
    void SetAtlasName(std::string name) { _atlasName = std::move(name); }

    static void Describe(Type<WndSpriteFlipBook>& type);

protected:
    // An empty prefix takes the whole atlas.
    void BuildLists(std::span<const std::string> prefixes);
    bool CanPlay() const override { return _uiSprite && listCount() > 0; }
    void Step(float seconds) override;

    int listCount() const { return static_cast<int>(_listSprite.size()); }
    int frameCount() const { return static_cast<int>(_listSprite[_curSpriteList].size()); }
    void ShowFrame() const;

    std::vector<WndFormAtlas::Entries> _listSprite;
    int _curSpriteList = 0;

private:
    Handle<Image> _uiSprite;
    std::string _atlasName;
};

class WndSpriteAnimation : public WndSpriteFlipBook {
public:
    const std::string& prefixName() const { return _prefixName; }
    void SetPrefixName(std::string prefix) { _prefixName = std::move(prefix); }

    static void Describe(Type<WndSpriteAnimation>& type);

private:
    bool Prepare() override;

    std::string _prefixName;
};

// Takes up a new prefix or atlas at each play, which therefore always starts afresh.
class WndSpriteSwitchAnimation : public WndSpriteAnimation {
public:
    static void Describe(Type<WndSpriteSwitchAnimation>& type);

private:
    bool PreparesForEveryPlay() const override { return true; }
};

// A prefix that matches nothing keeps its place, as an empty list.
class WndSpriteMultiFlipBook : public WndSpriteFlipBook {
public:
    const std::vector<std::string>& prefixNames() const { return _prefixNames; }
    void SetPrefixNames(std::vector<std::string> prefixes) { _prefixNames = std::move(prefixes); }

    static void Describe(Type<WndSpriteMultiFlipBook>& type);

private:
    bool Prepare() override;

    std::vector<std::string> _prefixNames;
};

// Plays its lists one after another.
class WndSpriteMultiAnimation : public WndSpriteMultiFlipBook {
public:
    using NotifyAnimationChange = std::function<void(const Value& param)>;

    // `callback` follows every list, and `callbackEnd` a run that does not loop. They last until that end or a stop.
    void SetCallBack(NotifyAnimationChange callback, Value param, NotifyAnimationChange callbackEnd);
    void StopAnimation() override;

    static void Describe(Type<WndSpriteMultiAnimation>& type);

private:
    void Step(float seconds) override;
    void Rewind() override;
    void EndList();
    void EndRun();

    NotifyAnimationChange _callback;
    Value _callbackParam;
    NotifyAnimationChange _callbackEnd;
};

class WndSpriteMultiSwitchAnimation : public WndSpriteMultiFlipBook {
public:
    // Goes on with frame 1 of another list; an index without a list is ignored. The answer is always false.
    bool SetAnimationList(int index);

    static void Describe(Type<WndSpriteMultiSwitchAnimation>& type);
};

}  // namespace kavrix
