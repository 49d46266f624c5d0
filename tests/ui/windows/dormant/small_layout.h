// Writes the layout of a native window. Its parts stand apart in a grid, so that each can be touched, and a part whose
// name is that of a field is bound to it.
#pragma once

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "support/game/ui_stage.h"

namespace kavrix::test {

class SmallLayout {
public:
    static constexpr std::string_view kImage = R"({"type": "Engine.Image"})";
    static constexpr std::string_view kLabel = R"({"type": "Engine.Text"})";
    static constexpr std::string_view kGroup = R"({"type": "Engine.CanvasGroup"})";

    static std::string Child(std::string_view name, std::string_view components = {}, std::string_view children = {}) {
        return Format(R"({{"name": "{0}", "rect": {{}}, "components": [{1}], "children": [{2}]}})", name, components,
                      children);
    }
    // The components of a button that hands `comp` to the method.
    static std::string Clicks(std::string_view method, std::string_view action = "None",
                              std::string_view comp = "@.:Engine.Button") {
        return Format(R"({0}, {{"type": "Engine.Button"}},
                         {{"type": "WndClickMethod", "_methodName": "{1}", "btnAction": "{2}", "_comp": "{3}"}})",
                      kImage, method, action, comp);
    }

    SmallLayout& Add(std::string_view name, std::string_view components = {}, std::string_view children = {}) {
        const int cell = static_cast<int>(_parts.size());
        _parts.push_back(Format(
            R"({{"name": "{0}", "rect": {{"anchoredPosition": [{3}, {4}]}}, "components": [{1}], "children": [{2}]}})",
            name, components, children, cell % 10 * 120 - 540, cell / 10 * 120 - 240));
        return *this;
    }
    // The object of that name, or its component of that class.
    SmallLayout& Bind(std::string_view name, std::string_view type = {}) {
        _bindings.push_back(
            Format(R"({{"_name": "{0}", "_object": "@{0}{1}{2}"}})", name, type.empty() ? "" : ":", type));
        return *this;
    }

    SmallLayout& Panel(std::string_view name, std::string_view components = {}, std::string_view children = {}) {
        return Add(name, components, children).Bind(name);
    }
    SmallLayout& Part(std::string_view name, std::string_view type) {
        return Add(name, Format(R"({{"type": "{0}"}})", type)).Bind(name, type);
    }
    SmallLayout& Label(std::string_view name) { return Part(name, "Engine.Text"); }
    SmallLayout& Button(std::string_view name) { return Add(name, Clicks("OnClick")).Bind(name, "Engine.Button"); }

    std::string Json() const {
        return LayoutJson(R"({"type": "WndProperty", "_properties": [)" + Join(_bindings, ",") + "]}",
                          Join(_parts, ","));
    }

private:
    std::vector<std::string> _parts;
    std::vector<std::string> _bindings;
};

}  // namespace kavrix::test
