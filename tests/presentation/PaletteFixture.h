#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/object/World.h"
#include "platform/render/Camera.h"
#include "services/SfxObject.h"
#include "shell/OwnResourcesTest.h"

// Scenes of the palette and the stacking built from text, on resources the test writes: pictures
// of a given size in canvas units, the built sounds ("Sounds/undo", ...) and "Sfx" made in code
// with a short silent button sound ("Test/button"). The headless 1280 x 720 screen maps one canvas unit
// to one pixel, centre on centre. Times are seconds of game time.
class PaletteFixture : public OwnResourcesTest {
 protected:
  void SetUp() override {
    OwnResourcesTest::SetUp();
    std::filesystem::create_directory_symlink(std::filesystem::path(SIZZLE_RESOURCE_DIR) / "Sounds", res() / "Sounds");
  }

  // A picture of w x h canvas units (the 1x set's one pixel a unit) at this resource path.
  void writePicture(const std::string& path, float w, float h) {
    const auto file = res() / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(w), static_cast<int>(h), 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 200, 60, 255));
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
  }
  // Thumbnails and images 1..count of a category folder (resources "Test/<folder>/...").
  void writeCategory(const std::string& folder, int count, eng::Vec2 thumb, eng::Vec2 image) {
    for (int n = 1; n <= count; ++n) {
      writePicture("Test/" + folder + "/Thumbs/" + std::to_string(n), thumb.x, thumb.y);
      writePicture("Test/" + folder + "/Images/" + std::to_string(n), image.x, image.y);
    }
  }
  // A palette on the canvas: "Stack" holds the replaceable "Bun" and the hidden templates "Layer"
  // (a plain piece) and "Piece" (a movable one, landing within (-100, -50)..(100, 50), dragged
  // within (-150, -120)..(150, 120), with its hidden "Frame"); the bars
  // "Bar" (horizontal) and "Column" (vertical), the thumbnail template "Element", the categories
  // "Buns" (code 1, 3 replaceable buns), "Cheese" (code 3, 3 plain pieces) and "Sauce" (code 2, 4
  // movable pieces, thumbnail 1 an undo) and the hidden tool panel "Tools" with its five buttons.
  // Thumbnails are 60 x 50; bun pictures 200 x 60, cheese 180 x 30, sauce 80 x 60.
  void loadPalette() {
    writePicture("Test/Plain", 20, 20);
    writeCategory("Buns", 3, {60, 50}, {200, 60});
    writeCategory("Cheese", 3, {60, 50}, {180, 30});
    writeCategory("Sauce", 4, {60, 50}, {80, 60});
    std::string tools;
    const char* buttons[][2] = {{"DeleteButton", "DeleteClicked"},
                                {"RotateLeftButton", "RotateLeftClicked"},
                                {"RotateRightButton", "RotateRightClicked"},
                                {"ZoomInButton", "ZoomInClicked"},
                                {"ZoomOutButton", "ZoomOutClicked"}};
    float x = -260;
    for (const auto& [name, op] : buttons) {
      tools += std::string(tools.empty() ? "" : ",") + R"({"name": ")" + name + R"(", "rect": {"anchoredPosition": [)" +
               std::to_string(x) + R"(, 0], "sizeDelta": [120, 120]}, "components": [{"type": "Image"},
               {"type": "Button", "onClick": [{"target": "Canvas/Tools", "op": ")" +
               op + R"("}]}]})";
      x += 130;
    }
    loadScene(R"({"version": 1, "objects": [
      {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Stack", "rect": {"anchoredPosition": [0, 50], "sizeDelta": [400, 300]}, "children": [
          {"name": "Bun", "active": false, "rect": {"anchoredPosition": [0, -100], "sizeDelta": [200, 60]},
           "components": [{"type": "Image", "sprite": "Test/Plain"}]},
          {"name": "Layer", "active": false, "rect": {"anchoredPosition": [30, -60], "sizeDelta": [10, 10]},
           "components": [{"type": "Image", "raycastTarget": false}]},
          {"name": "Piece", "active": false, "rect": {"anchoredPosition": [150, 120], "sizeDelta": [10, 10]},
           "components": [{"type": "Image"},
             {"type": "DecorationSubItem", "panningTools": "Canvas/Tools", "minPos": [-100, -50], "maxPos": [100, 50],
              "areaMin": [-150, -120], "areaMax": [150, 120], "frame": "Canvas/Stack/Piece/Frame"}],
           "children": [{"name": "Frame", "active": false, "rect": {"sizeDelta": [10, 10]},
             "components": [{"type": "Image", "raycastTarget": false}]}]}]},
        {"name": "Bar", "rect": {"anchoredPosition": [0, -250], "sizeDelta": [10, 130]},
         "components": [{"type": "HorizontalLayoutGroup"}]},
        {"name": "Column", "rect": {"anchoredPosition": [520, 0], "sizeDelta": [130, 10]},
         "components": [{"type": "VerticalLayoutGroup"}]},
        {"name": "Element", "active": false, "rect": {"sizeDelta": [10, 10]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Buns", "rect": {"anchoredPosition": [-560, 200], "sizeDelta": [120, 120]},
         "components": [{"type": "Image"}, {"type": "Button"},
           {"type": "DecorationItem", "itemName": "Buns", "itemCode": 1, "subItemsCount": 3, "isReplaceable": true,
            "folderName": "Buns", "resourcesPath": "Test/", "subItemsGrid": "Canvas/Bar", "gridElement": "Canvas/Element",
            "respectiveItem": "Canvas/Stack/Bun", "itemSound": "Sounds/pop", "panningTools": "Canvas/Tools"}]},
        {"name": "Cheese", "rect": {"anchoredPosition": [-560, 60], "sizeDelta": [120, 120]},
         "components": [{"type": "Image"}, {"type": "Button"},
           {"type": "DecorationItem", "itemName": "Cheese", "itemCode": 3, "subItemsCount": 3, "folderName": "Cheese",
            "resourcesPath": "Test/", "subItemsGrid": "Canvas/Bar", "gridElement": "Canvas/Element",
            "respectiveItem": "Canvas/Stack/Layer", "itemSound": "Sounds/pop"}]},
        {"name": "Sauce", "rect": {"anchoredPosition": [-560, -80], "sizeDelta": [120, 120]},
         "components": [{"type": "Image"}, {"type": "Button"},
           {"type": "DecorationItem", "itemName": "Sauce", "itemCode": 2, "subItemsCount": 4, "canUndo": true,
            "folderName": "Sauce", "resourcesPath": "Test/", "subItemsGrid": "Canvas/Bar", "gridElement": "Canvas/Element",
            "respectiveItem": "Canvas/Stack/Piece", "itemSound": "Sounds/pop", "panningTools": "Canvas/Tools"}]},
        {"name": "Tools", "active": false, "rect": {"anchoredPosition": [0, 280], "sizeDelta": [700, 130]},
         "components": [{"type": "PanningTools"}], "children": [)" +
              tools + "]}]}]}");
  }

  // "Sfx", then the scene's objects from text (a camera and a canvas are the caller's).
  void loadScene(const std::string& text) {
    makeSfxObject(world(), 0.01f);
    load(text);
  }

  // An object by slash path from a root, active or not.
  eng::GameObject* at(const std::string& path) {
    const auto slash = path.find('/');
    for (eng::Transform* r : world().roots()) {
      if (r->gameObject().name() != path.substr(0, slash)) continue;
      if (slash == std::string::npos) return &r->gameObject();
      if (eng::Transform* t = r->Find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
  }
  template <class T>
  T* component(const std::string& path) {
    eng::GameObject* go = at(path);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // The live children's names, in order.
  std::vector<std::string> childNames(const std::string& path) {
    std::vector<std::string> out;
    for (eng::Transform* c : at(path)->transform().children())
      if (!c->gameObject().isDestroying()) out.push_back(c->gameObject().name());
    return out;
  }

  // Where an object stands on the screen, in canvas units from the centre.
  eng::Vec2 canvasPointOf(const eng::GameObject* go) const {
    return eng::View::current(engine->world()).WorldToScreenPoint(go->transform().position()) - eng::Vec2{640, 360};
  }
  void pointer(eng::PointerPhase phase, eng::Vec2 canvasPoint, int id = 0) {
    engine->input().pushPointer(phase, id, canvasPoint + eng::Vec2{640, 360});
    step();
  }
  void tap(eng::Vec2 p) {
    pointer(eng::PointerPhase::Down, p);
    pointer(eng::PointerPhase::Up, p);
  }
  void tapOn(const std::string& path) { tap(canvasPointOf(at(path))); }
  // Press at `from`, move to `to` in `frames` even steps, one frame each, and lift there.
  void drag(eng::Vec2 from, eng::Vec2 to, int frames = 8) {
    pointer(eng::PointerPhase::Down, from);
    for (int i = 1; i <= frames; ++i) pointer(eng::PointerPhase::Move, from + (to - from) * (i / float(frames)));
    pointer(eng::PointerPhase::Up, to);
  }

  int soundCount(const std::string& clipPath) const {
    int n = 0;
    for (const auto& e : events("sound")) n += e["clip"] == clipPath;
    return n;
  }
  // Error lines of the log that contain `part`.
  int errorsContaining(const std::string& part) const {
    int n = 0;
    for (const std::string& line : logged(eng::Log::Level::Error)) n += line.find(part) != std::string::npos;
    return n;
  }
};
