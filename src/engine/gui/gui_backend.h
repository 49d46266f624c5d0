// Dear ImGui on this engine: its context and look, our input into it, and its draw lists onto the screen. A texture id
// is a `Texture*`, with coordinates in texels. Made when the first control of a run is drawn.
#pragma once

#include "engine/gui/gui_fonts.h"
#include "engine/render/dynamic_geometry.h"

struct ImDrawList;
struct ImGuiContext;

namespace kavrix {

class Material;

class GuiBackend {
public:
    GuiBackend();

    void BeginFrame();
    void EndFrame();

    GuiFonts& fonts() { return _fonts; }
    // Keeps the texture until the frame is drawn, and answers its id.
    void* Hold(std::shared_ptr<Texture> texture);

private:
    void FeedInput();
    void Draw();
    void Append(const ImDrawList& list);

    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> _context;
    GuiFonts _fonts;
    std::shared_ptr<Material> _material;
    DynamicGeometry _geometry;
    std::vector<std::shared_ptr<Texture>> _held;
    std::string _pasted;
};

}  // namespace kavrix
