// One entry of the patch host list: the version it applies to and where everything else is fetched from.
#pragma once

#include <span>
#include <string>

#include "engine/reflect/object.h"

namespace kavrix {

struct PatchHostData : Object {
    std::string Version;
    std::string VersionAndroid;
    std::string PatchHostAndroid;
    std::string PatchAndroidVersion;
    std::string VersionIOS;
    std::string PatchHostIOS;
    std::string PatchIOSVersion;
    std::string PatchAnnounce;
    std::string PatchDefineVersion;
    std::string PatchServerList;

    // Whether every address is there, those of both platforms.
    bool IsPatchAllDone() const;
    void ShowPatchData() const;

    // The three records of the host list.
    enum Record : unsigned { kCurrent = 1, kPreview = 2, kOld = 4 };

    struct Column {
        std::string PatchHostData::*field;
        const char* name;
        const char* attribute;  // in the host list
        const char* logLine;
        bool isAddress = true;
        unsigned records = kCurrent | kPreview;  // those whose element carries it
    };
    static std::span<const Column> Columns();

    static void Describe(Type<PatchHostData>& type);
};

}  // namespace kavrix
