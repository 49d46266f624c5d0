// The console's page of facts about the device, its graphics, the bundle cache and the patch host.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "devtools/console/console_cmd.h"

namespace kavrix {

class SystemInfoCmd final : public ConsoleCmd {
public:
    SystemInfoCmd() : ConsoleCmd("SystemInfo") {}

    void V_OnGUI() override;

    // The page's lines, read anew.
    static std::vector<std::string> Lines();
    // "1023", "1.00Kb", "3.00Gb".
    static std::string FormatSizeString(std::int64_t memSize);

private:
    std::vector<std::string> _lines;
    float _readAt = -1;
};

}  // namespace kavrix
