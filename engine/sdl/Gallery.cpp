/*
 * Builds a demonstration scene in code, with pictures drawn from SVG text, so that rendering,
 * input and interface components can be seen at work together. The constructor makes the pictures
 * first, then a world tree with a camera, a board of draggable pieces and some effects, then a
 * separate canvas tree. Motion comes from small functions run once per frame that compute their
 * state from the time since start. Presses, drops, clicks and the button's place on screen are
 * written to the log.
 */
#include "engine/sdl/Gallery.h"

#include "engine/core/Log.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/sdl/Presentation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {

namespace {

constexpr int Columns = 6;
constexpr int Rows = 5;
// The board's world height; OnPointerUp uses it as well when it turns a drop point into a row.
constexpr float BoardCentreY = 1.3F;
// World units that always fit on screen: the design's portrait proportions.
constexpr float VisibleWidth = 7.6F;
constexpr float VisibleHeight = 13.5F;

// Returns half the visible height, the larger of what the width and the height ask for. At aspect
// 0.5 the width decides: 7.6 / 1.0 = 7.6 against 6.75. At aspect 2 the height decides: 1.9 against
// 6.75. The two meet at an aspect of about 0.56.
float FittingSize(float aspect) {
    return std::max(VisibleWidth / (2.0F * aspect), VisibleHeight * 0.5F);
}

const Color Palette[] = {
    Color::FromRgba8(0x4F, 0x9D, 0xE8), Color::FromRgba8(0x5C, 0xC9, 0x8B), Color::FromRgba8(0xF2, 0xC1, 0x4E),
    Color::FromRgba8(0xF0, 0x8A, 0x4B), Color::FromRgba8(0xE8, 0x5D, 0x75), Color::FromRgba8(0xA9, 0x6C, 0xE0),
    Color::FromRgba8(0x3D, 0xC4, 0xC4), Color::FromRgba8(0xE0, 0x6C, 0xC4), Color::FromRgba8(0x8F, 0xB3, 0x3A),
    Color::FromRgba8(0xD9, 0x4F, 0x3D), Color::FromRgba8(0x6B, 0x7C, 0xF0), Color::FromRgba8(0xC9, 0x9A, 0x5C),
};

std::string Hex(Color color) {
    // Clamped first so that a channel always takes two hex digits; 0.5 becomes 127.5, rounds to
    // 128 and prints as 80.
    const auto channel = [](float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0F, 1.0F) * 255.0F)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(color.R), channel(color.G), channel(color.B));
}

// Seven-segment digits: the SVG rasterizer draws shapes, not text.
std::string Digit(int digit, float x, float y) {
    // The letters name the lit segments, drawn in a cell 24 wide and 40 high: a is the top bar, b
    // and c the right side, d the bottom, e and f the left side from below, and g the middle. So 1
    // is "bc". The digit indexes the table directly and must be 0 to 9.
    static constexpr const char* Masks[10] = {"abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abfgcd"};
    std::string out;
    for (const char* segment = Masks[digit]; *segment; ++segment) {
        float sx = 0, sy = 0, w = 0, h = 0;
        switch (*segment) {
        case 'a':
            sx = 3, sy = 0, w = 18, h = 6;
            break;
        case 'b':
            sx = 18, sy = 3, w = 6, h = 16;
            break;
        case 'c':
            sx = 18, sy = 21, w = 6, h = 16;
            break;
        case 'd':
            sx = 3, sy = 34, w = 18, h = 6;
            break;
        case 'e':
            sx = 0, sy = 21, w = 6, h = 16;
            break;
        case 'f':
            sx = 0, sy = 3, w = 6, h = 16;
            break;
        default:
            sx = 3, sy = 17, w = 18, h = 6;
            break;
        }
        out += fmt::format("<rect x='{}' y='{}' width='{}' height='{}' rx='3' fill='#ffffff'/>", x + sx, y + sy, w, h);
    }
    return out;
}

std::string Svg(int width, int height, const std::string& body) {
    // The view box matches the size, so the coordinates in the body are picture pixels.
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' viewBox='0 0 {} {}'>{}</svg>", width, height, width,
                       height, body);
}

// A component that runs a function every frame: the gallery's small animations.
class EveryFrame final : public Component {
public:
    // The step receives the component it runs on and the seconds since start, not the time since
    // the last frame.
    explicit EveryFrame(std::function<void(Component&, float)> step) : _step(std::move(step)) {}

protected:
    void Update() override { _step(*this, static_cast<float>(GetTime().TimeSinceStart())); }

private:
    std::function<void(Component&, float)> _step;
};

// A piece that follows the pointer while held and snaps to the nearest cell when let go.
class DraggablePiece final : public Component, public IPointerDownHandler, public IPointerDragHandler, public IPointerUpHandler {
public:
    void OnPointerDown(const PointerEventData& data) override {
        // Remembers where the piece was grabbed, so it does not jump to centre itself under the
        // pointer.
        _offset = GetTransform().Position().XY() - data.WorldPosition.XY();
        // Lifts the held piece above the others, which stay at 2 and 3, and above the particles at
        // 5.
        SetOrder(10);
        Log::Info("Gallery piece pressed: " + GetGameObject().Name());
    }
    void OnPointerDrag(const PointerEventData& data) override {
        const Vector2 at = data.WorldPosition.XY() + _offset;
        GetTransform().SetPosition({at.X, at.Y, GetTransform().Position().Z});
    }
    void OnPointerUp(const PointerEventData& data) override {
        const Vector2 at = data.WorldPosition.XY() + _offset;
        // Undoes the centring of the grid: column 0 lies at x -2.5, so a drop at 0.7 gives 3.2,
        // rounds to column 3 and lands at 0.5. The clamp brings a drop outside the board to the
        // nearest edge cell.
        const float column = std::clamp(std::round(at.X + (Columns - 1) * 0.5F), 0.0F, Columns - 1.0F);
        // Rows count downwards from the top one at y 3.3. A drop at y 1.0 gives 2.3, so row 2, and
        // the piece lands at 1.3.
        const float row = std::clamp(std::round(BoardCentreY + (Rows - 1) * 0.5F - at.Y), 0.0F, Rows - 1.0F);
        GetTransform().SetPosition({column - (Columns - 1) * 0.5F, BoardCentreY + (Rows - 1) * 0.5F - row, GetTransform().Position().Z});
        SetOrder(2);
        Log::Info(fmt::format("Gallery piece dropped: {} on cell {} {}", GetGameObject().Name(), column, row));
    }

private:
    void SetOrder(int order) {
        std::vector<SpriteRenderer*> renderers;
        GetGameObject().GetComponentsInChildren<SpriteRenderer>(renderers);
        for (SpriteRenderer* renderer : renderers) {
            // Keeps the even or odd part of the order, so a link stays just above its piece: 2 and
            // 3 become 10 and 11, and go back to 2 and 3 on release. Orders given to a piece and
            // its children must keep to this pattern.
            renderer->SetSortingOrder(order + (renderer->SortingOrder() % 2));
        }
    }

    Vector2 _offset;
};

RectTransform& Place(GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 sizeDelta) {
    // Reuses the rect the object may already have, so Place can be called for an object whose
    // other components brought one.
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) {
        rect = &object.AddComponent<RectTransform>();
    }
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetPivot(pivot);
    rect->SetSizeDelta(sizeDelta);
    rect->SetAnchoredPosition(position);
    return *rect;
}

Label& AddLabel(GameObject& object, std::string text, int size, HorizontalAlignment horizontal = HorizontalAlignment::Center) {
    auto& label = object.AddComponent<Label>();
    label.SetText(std::move(text));
    label.SetFontSize(size);
    label.SetAlignment(horizontal, VerticalAlignment::Middle);
    // Text does not take the pointer, so a press on a caption can reach the control it sits on.
    label.SetRaycastTarget(false);
    return label;
}

}  // namespace

Gallery::Gallery(Presentation& presentation, Scene& scene) : _presentation(presentation), _scene(scene) {
    // Must come first: the two builders look pictures up by name, and Picture returns null for a
    // name not yet added.
    MakePictures();
    BuildWorld();
    BuildInterface();
}

GameObject* Gallery::Root() const {
    return _root.Get();
}
GameObject* Gallery::Interface() const {
    return _interface.Get();
}

std::shared_ptr<Sprite> Gallery::Picture(const std::string& name) const {
    const auto found = _pictures.find(name);
    return found == _pictures.end() ? nullptr : found->second;
}

std::string Gallery::PieceSvg(int value) {
    // Colours repeat after twelve values: 13 gives index 12 % 12 = 0, the same as 1. Values below
    // 1 also use the first colour.
    const Color color = Palette[(std::max(value, 1) - 1) % std::size(Palette)];
    std::string body = fmt::format("<rect x='4' y='4' width='92' height='92' rx='20' fill='{}'/>", Hex(color));
    body += "<rect x='12' y='10' width='76' height='34' rx='14' fill='#ffffff' fill-opacity='0.18'/>";
    // Limits the text to two digits, which is what fits the tile; the colour above still follows
    // the unclamped value.
    const std::string digits = std::to_string(std::clamp(value, 0, 99));
    // Digits are 24 wide with gaps of 8. Two digits take 56, so they start at 22 and 54 and end at
    // 78, centred in 100; a single digit runs from 38 to 62.
    const float width = static_cast<float>(digits.size()) * 24.0F + static_cast<float>(digits.size() - 1) * 8.0F;
    float x = 50.0F - width * 0.5F;
    for (const char digit : digits) {
        body += Digit(digit - '0', x, 30.0F);
        x += 32.0F;
    }
    return Svg(100, 100, body);
}

void Gallery::MakePictures() {
    const IImageDecoder& decoder = _presentation.Sprites().Decoder();
    // Each picture is kept under its short name for Picture and also handed to the presentation's
    // sprites under "gallery/", both entries sharing one sprite.
    const auto add = [&](const std::string& name, const std::string& svg, SpriteSettings settings = {}) {
        _pictures[name] = Sprite::FromSvg("gallery/" + name, svg, decoder, settings);
        _presentation.Sprites().Add("gallery/" + name, _pictures[name]);
    };
    // These are the only piece pictures made, so a value used on the board has to lie between 1
    // and 12.
    for (int value = 1; value <= 12; ++value) {
        add("piece_" + std::to_string(value), PieceSvg(value));
    }
    add("tile", Svg(100, 100,
                    "<rect x='3' y='3' width='94' height='94' rx='14' fill='#2b3247'/><rect x='3' y='3' width='94' height='94' rx='14' "
                    "fill='none' stroke='#3a4360' stroke-width='3'/>"));
    add("link", Svg(40, 24, "<rect x='2' y='4' width='36' height='16' rx='8' fill='#ffffff'/>"));
    add("board", Svg(100, 100, "<rect x='0' y='0' width='100' height='100' rx='10' fill='#161a26'/>"));
    add("panel", Svg(100, 100, "<rect x='2' y='2' width='96' height='96' rx='26' fill='#37406a' stroke='#9aa8ff' stroke-width='5'/>"));
    // The bar covers 60 of the 100 pixels across; the empty rest becomes the gap when the picture
    // is repeated along the line.
    add("dash", Svg(100, 20, "<rect x='10' y='4' width='60' height='12' rx='6' fill='#f2c14e'/>"));
    add("star", Svg(100, 100,
                    "<polygon points='50,4 61,38 97,38 68,59 79,94 50,73 21,94 32,59 3,38 39,38' fill='#ffd35c' stroke='#b8860b' "
                    "stroke-width='3'/>"));
    add("button", Svg(300, 100,
                      "<rect x='3' y='3' width='294' height='94' rx='47' fill='#4f9de8'/><rect x='14' y='10' width='272' height='36' "
                      "rx='18' fill='#ffffff' fill-opacity='0.2'/>"));
    add("bar", Svg(200, 24, "<rect x='0' y='0' width='200' height='24' rx='12' fill='#5cc98b'/>"));
    add("bar_back", Svg(200, 24, "<rect x='0' y='0' width='200' height='24' rx='12' fill='#000000' fill-opacity='0.35'/>"));
    add("ring", Svg(100, 100,
                    "<circle cx='50' cy='50' r='46' fill='#e85d75'/><circle cx='50' cy='50' r='30' fill='#ffffff' fill-opacity='0.25'/>"));
    add("box",
        Svg(64, 64,
            "<rect x='3' y='3' width='58' height='58' rx='12' fill='#ffffff' fill-opacity='0.15' stroke='#ffffff' stroke-width='4'/>"));
    add("check", Svg(64, 64,
                     "<polyline points='14,34 27,47 50,18' fill='none' stroke='#5cc98b' stroke-width='9' stroke-linecap='round' "
                     "stroke-linejoin='round'/>"));
}

void Gallery::BuildWorld() {
    GameObject& root = _scene.CreateGameObject("Gallery");
    // A handle and not a pointer, since the scene owns the object and may destroy it before the
    // gallery goes.
    _root = root.GetHandle();

    GameObject& cameraObject = _scene.CreateGameObject("Main Camera", &root);
    cameraObject.GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
    auto& camera = cameraObject.AddComponent<Camera>();
    camera.SetMain(true);
    camera.SetBackgroundColor(Color::FromRgba8(0x1F, 0x24, 0x33));
    // The world fits any screen: a tall phone shows more above and below, a wide window more at the sides.
    cameraObject.AddComponent<EveryFrame>([](Component& self, float) {
        // Looked up afresh each frame, so the function holds no reference to a component that the
        // scene owns. The aspect is read again too, which lets the view follow a resized window.
        auto* own = self.GetGameObject().GetComponent<Camera>();
        own->SetOrthographicSize(FittingSize(own->Aspect()));
    });
    // Sets the size at once, so it is already right before the first Update.
    camera.SetOrthographicSize(FittingSize(camera.Aspect()));

    // The board: a backdrop, tiles, pieces (some linked), each piece draggable.
    GameObject& board = _scene.CreateGameObject("Board", &root);
    board.GetTransform().SetLocalPosition({0.0F, BoardCentreY, 0.0F});
    GameObject& backdrop = _scene.CreateGameObject("Backdrop", &board);
    backdrop.GetTransform().SetLocalScale({Columns + 0.3F, Rows + 0.3F});
    auto& backdropRenderer = backdrop.AddComponent<SpriteRenderer>();
    backdropRenderer.SetSprite(Picture("board"));
    // Drawing order in this world: backdrop -2, tiles -1, pieces 2, links 3, particles 5, and a
    // held piece 10 with its link at 11.
    backdropRenderer.SetSortingOrder(-2);
    // Gives positions relative to the board, one unit per cell: column 0, row 0 is (-2.5, 2) at
    // the top left and column 5, row 4 is (2.5, -2). OnPointerUp repeats this calculation in world
    // space, so the two must change together.
    const auto cellPosition = [](int column, int row) {
        return Vector3{static_cast<float>(column) - (Columns - 1) * 0.5F, (Rows - 1) * 0.5F - static_cast<float>(row), 0.0F};
    };
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            GameObject& tile = _scene.CreateGameObject(fmt::format("Tile_{}_{}", column, row), &board);
            tile.GetTransform().SetLocalPosition(cellPosition(column, row));
            tile.GetTransform().SetLocalScale({0.96F, 0.96F});
            auto& renderer = tile.AddComponent<SpriteRenderer>();
            renderer.SetSprite(Picture("tile"));
            renderer.SetSortingOrder(-1);
        }
    }
    struct Piece {
        int Column, Row, Value;
        bool IsLinkedRight;
    };
    // Column, row, value and whether a link is drawn to the right. Row 4 is the bottom row, so the
    // first entry is the bottom left cell.
    const Piece pieces[] = {{0, 4, 1, true},   {1, 4, 2, false},  {2, 4, 3, false},  {3, 4, 5, true},  {4, 4, 5, true},
                            {5, 4, 7, false},  {0, 3, 4, false},  {1, 3, 6, true},   {2, 3, 8, false}, {4, 3, 9, false},
                            {5, 3, 10, false}, {1, 2, 11, false}, {4, 2, 12, false}, {5, 2, 3, false}};
    for (const Piece& piece : pieces) {
        GameObject& object = _scene.CreateGameObject(fmt::format("Piece_{}_{}", piece.Column, piece.Row), &board);
        object.GetTransform().SetLocalPosition(cellPosition(piece.Column, piece.Row));
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(Picture("piece_" + std::to_string(piece.Value)));
        renderer.SetSortingOrder(2);
        // The collider gives the pointer an area to hit; the component after it handles the press,
        // drag and release.
        object.AddComponent<BoxCollider>();
        object.AddComponent<DraggablePiece>();
        if (piece.IsLinkedRight) {
            // A child of the piece, so it travels along in a drag. It is only a mark: the
            // neighbour it points to does not move with it.
            GameObject& link = _scene.CreateGameObject("Link", &object);
            // Half a cell to the right, on the border between the two cells.
            link.GetTransform().SetLocalPosition({0.5F, 0.0F, 0.0F});
            link.GetTransform().SetLocalScale({1.1F, 1.1F});
            auto& mark = link.AddComponent<SpriteRenderer>();
            mark.SetSprite(Picture("link"));
            mark.SetSortingOrder(3);
        }
    }

    // A spinning star, a looping particle burst, a nine-sliced panel and a tiled, scrolling line.
    GameObject& star = _scene.CreateGameObject("Star", &root);
    star.GetTransform().SetLocalPosition({-2.5F, -2.2F, 0.0F});
    star.GetTransform().SetLocalScale({1.1F, 1.1F});
    star.AddComponent<SpriteRenderer>().SetSprite(Picture("star"));
    // Sixty degrees a second, one turn in six seconds. The remainder keeps the angle below 360: at
    // 7 seconds 420 becomes 60.
    star.AddComponent<EveryFrame>(
        [](Component& self, float time) { self.GetTransform().SetLocalRotation(std::fmod(time * 60.0F, 360.0F)); });

    GameObject& burst = _scene.CreateGameObject("Burst", &root);
    burst.GetTransform().SetLocalPosition({0.0F, -2.2F, 0.0F});
    auto& particles = burst.AddComponent<ParticleSystem>();
    // The loop is longer than the longest lifetime, 1.0, so one burst has faded out before the
    // next begins.
    particles.Main().Duration = 1.5F;
    particles.Main().IsLooping = true;
    particles.Main().StartLifetime = {0.6F, 1.0F};
    particles.Main().StartSpeed = {1.2F, 2.6F};
    particles.Main().StartSize = {0.15F, 0.3F};
    particles.Main().StartColor = Palette[2];
    particles.Main().GravityModifier = 0.25F;
    particles.Emission().Bursts = {{0.0F, 28}};
    particles.OverLifetime().AlphaEnd = 0.0F;
    particles.OverLifetime().SizeEnd = 0.3F;
    particles.SetSortingOrder(5);
    particles.Play();

    GameObject& panel = _scene.CreateGameObject("SlicedPanel", &root);
    panel.GetTransform().SetLocalPosition({2.4F, -2.2F, 0.0F});
    auto mesh = std::make_shared<Mesh>();
    {
        // A four by four grid of vertices forms nine patches. The outer strips keep a fixed 0.28
        // units and show 0.3 of the picture, so corners are not stretched with the panel; the
        // middle column takes the remaining 1.44 units for 0.4 of the picture.
        const float border = 0.28F, width = 2.0F, height = 1.2F, margin = 0.3F;
        const float xs[4] = {0.0F, border, width - border, width};
        const float ys[4] = {0.0F, border, height - border, height};
        const float us[4] = {0.0F, margin, 1.0F - margin, 1.0F};
        std::vector<Vector3> vertices;
        std::vector<Vector2> uv;
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                // Shifted by half the size so the panel is centred on its object: x runs from -1
                // to 1 and y from -0.6 to 0.6.
                vertices.push_back({xs[x] - width * 0.5F, ys[y] - height * 0.5F, 0.0F});
                uv.push_back({us[x], us[y]});
            }
        }
        std::vector<int> triangles;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The lower left vertex of the patch; a + 1 is to its right and a + 4 above it.
                // The middle patch has a = 5 and yields 5, 9, 6 and 6, 9, 10. Both triangles wind
                // the same way, and the factor 4 must match the vertices per row.
                const int a = y * 4 + x;
                triangles.insert(triangles.end(), {a, a + 4, a + 1, a + 1, a + 4, a + 5});
            }
        }
        mesh->SetVertices(std::move(vertices));
        mesh->SetUv(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
    }
    auto& meshRenderer = panel.AddComponent<MeshRenderer>();
    meshRenderer.SetMesh(mesh);
    meshRenderer.SetSprite(Picture("panel"));

    GameObject& line = _scene.CreateGameObject("TiledLine", &root);
    line.GetTransform().SetLocalPosition({0.0F, -3.25F, 0.0F});
    line.GetTransform().SetLocalScale({6.0F, 1.0F});
    auto& dashes = line.AddComponent<SpriteRenderer>();
    dashes.SetSprite(Picture("dash"));
    // Repeats the dash twelve times along the line.
    dashes.SetTextureScale({12.0F, 1.0F});
    line.AddComponent<EveryFrame>([](Component& self, float time) {
        // Scrolls 0.8 of a repeat each second. The offset wraps at 1, which is one whole repeat,
        // so the jump back does not show: at 2 seconds 1.6 becomes 0.6.
        self.GetGameObject().GetComponent<SpriteRenderer>()->SetTextureOffset({std::fmod(time * 0.8F, 1.0F), 0.0F});
    });
}

void Gallery::BuildInterface() {
    // Created without a parent, so the interface is a second root beside "Gallery". Destroying one
    // leaves the other, which is why each has its own handle.
    GameObject& canvasObject = _scene.CreateGameObject("GalleryCanvas");
    _interface = canvasObject.GetHandle();
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<CanvasScaler>();

    // The safe area: everything of the display lives inside it.
    GameObject& safe = _scene.CreateGameObject("SafeArea", &canvasObject);
    Place(safe, {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {}, {});
    // The per-frame functions below capture this by reference, so the screen has to outlive the
    // objects they run on.
    Screen& screen = _presentation.GetScreen();
    safe.AddComponent<EveryFrame>([&screen](Component& self, float) {
        const Rect area = screen.SafeArea();
        const auto width = static_cast<float>(screen.Width());
        const auto height = static_cast<float>(screen.Height());
        auto* rect = self.GetGameObject().GetComponent<RectTransform>();
        // Anchors are fractions of the full screen. With a height of 2000 and a safe area 1800
        // high that starts at 100, they run from 0.05 to 0.95. Computed every frame, they follow a
        // rotation or a resize.
        rect->SetAnchors({area.X / width, area.Y / height}, {(area.X + area.Width) / width, (area.Y + area.Height) / height});
    });
    // Its edges, drawn as thin bars of plain colour.
    const Vector2 edges[4][3] = {{{0, 1}, {1, 1}, {0, -3}}, {{0, 0}, {1, 0}, {0, 3}}, {{0, 0}, {0, 1}, {3, 0}}, {{1, 0}, {1, 1}, {-3, 0}}};
    // Each row holds the lower anchor, the upper anchor and the inward shift, in the order top,
    // bottom, left, right.
    for (const auto& edge : edges) {
        GameObject& bar = _scene.CreateGameObject("SafeEdge", &safe);
        // The bar is 6 thick across its edge and its centre is shifted 3 inwards, so its outer
        // side lies on the edge. Along the edge the size is zero and the length comes from the
        // anchors alone.
        auto& rect = Place(bar, edge[0], edge[1], {0.5F, 0.5F}, edge[2], {edge[2].X != 0 ? 6.0F : 0.0F, edge[2].Y != 0 ? 6.0F : 0.0F});
        (void)rect;
        auto& image = bar.AddComponent<Image>();
        image.SetColor(Color::FromRgba8(0xF0, 0x8A, 0x4B, 0xB0));
        image.SetRaycastTarget(false);
    }

    GameObject& title = _scene.CreateGameObject("Title", &safe);
    Place(title, {0.0F, 1.0F}, {1.0F, 1.0F}, {0.5F, 1.0F}, {0.0F, -16.0F}, {-40.0F, 70.0F});
    AddLabel(title, "Component gallery", 46).SetBold(true);

    GameObject& score = _scene.CreateGameObject("Score", &safe);
    Place(score, {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {40.0F, -100.0F}, {420.0F, 60.0F});
    AddLabel(score, "Score <color=#ffd35c>150</color>/1000", 36, HorizontalAlignment::Left);

    GameObject& barBack = _scene.CreateGameObject("ScoreBarBack", &safe);
    Place(barBack, {0.0F, 1.0F}, {0.0F, 1.0F}, {0.0F, 1.0F}, {40.0F, -170.0F}, {480.0F, 30.0F});
    barBack.AddComponent<Image>().SetSprite(Picture("bar_back"));
    GameObject& bar = _scene.CreateGameObject("ScoreBar", &barBack);
    // Stretched over the back bar through its anchors, so it follows a change in that bar's size.
    Place(bar, {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {}, {});
    auto& fill = bar.AddComponent<Image>();
    fill.SetSprite(Picture("bar"));
    fill.SetType(Image::ImageType::Filled);
    fill.SetFillMethod(Image::FillMethod::Horizontal);
    bar.AddComponent<EveryFrame>([](Component& self, float time) {
        // Drains from full to empty in six seconds and starts over; at 1.5 seconds the fill is
        // 0.75.
        self.GetGameObject().GetComponent<Image>()->SetFillAmount(1.0F - std::fmod(time / 6.0F, 1.0F));
    });

    GameObject& ring = _scene.CreateGameObject("Cooldown", &safe);
    Place(ring, {1.0F, 1.0F}, {1.0F, 1.0F}, {1.0F, 1.0F}, {-40.0F, -96.0F}, {110.0F, 110.0F});
    auto& radial = ring.AddComponent<Image>();
    radial.SetSprite(Picture("ring"));
    radial.SetType(Image::ImageType::Filled);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(2);
    // Runs the other way from the bar, filling up in three seconds: at 1.5 seconds it is half
    // full.
    ring.AddComponent<EveryFrame>(
        [](Component& self, float time) { self.GetGameObject().GetComponent<Image>()->SetFillAmount(std::fmod(time / 3.0F, 1.0F)); });

    // Bottom: a button with a click counter, a toggle and a rich, auto-sized text.
    GameObject& buttonObject = _scene.CreateGameObject("Button", &safe);
    Place(buttonObject, {0.5F, 0.0F}, {0.5F, 0.0F}, {0.5F, 0.0F}, {-150.0F, 150.0F}, {300.0F, 100.0F});
    buttonObject.AddComponent<Image>().SetSprite(Picture("button"));
    auto& button = buttonObject.AddComponent<Button>();
    GameObject& caption = _scene.CreateGameObject("Caption", &buttonObject);
    Place(caption, {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {}, {-30.0F, -10.0F});
    Label& captionLabel = AddLabel(caption, "Press me", 38);
    captionLabel.SetBold(true);
    // The function uses this, so the subscription is stored in the gallery along with the counter
    // it changes. The caption is held by handle: once it is destroyed, clicks are still counted
    // and logged but no text is set.
    _subscriptions += button.OnClick().Subscribe([this, handle = caption.GetHandle()] {
        ++_clicks;
        Log::Info(fmt::format("Gallery button clicked {}", _clicks));
        if (GameObject* object = handle.Get()) {
            object->GetComponent<Label>()->SetText(fmt::format("Clicked {}", _clicks));
        }
    });
    // Where the button is on screen, in window points, whenever that changes: what a script clicks.
    buttonObject.AddComponent<EveryFrame>([&screen, lastRect = Rect{}](Component& self, float) mutable {
        const Camera* mainCamera = Camera::Main(self.GetScene());
        auto* canvas = self.GetScene().FindObjectOfType<Canvas>();
        auto* rect = self.GetGameObject().GetComponent<RectTransform>();
        // Without a camera, a canvas or a rect there is no position to work out; the check is made
        // again next frame.
        if (!mainCamera || !canvas || !rect) {
            return;
        }
        // Brings the layout up to date first, so the rect read below reflects this frame's anchors
        // and screen size.
        canvas->UpdateLayout();
        // Applied right to left: from the button's own space to the world, then from the world to
        // pixels.
        const Affine2 toPixels = mainCamera->WorldToPixels() * RenderWorld::WorldMatrix(self.GetGameObject());
        const Rect local = rect->LocalRect();
        // Y grows upwards in the local rect and downwards in window pixels, so the top edge is Y +
        // Height and the height computed below comes out positive.
        const Vector2 topLeft = toPixels.Apply({local.X, local.Y + local.Height});
        const Vector2 bottomRight = toPixels.Apply({local.X + local.Width, local.Y});
        const float density = screen.PixelDensity();
        // Pixels divided by density give window points: at a density of 2, pixel 600 is point 300.
        const Rect points{topLeft.X / density, topLeft.Y / density, (bottomRight.X - topLeft.X) / density,
                          (bottomRight.Y - topLeft.Y) / density};
        // The last rect lives inside the mutable function and so survives between frames; a button
        // at rest writes no further lines.
        if (!(points == lastRect)) {
            lastRect = points;
            Log::Info(fmt::format("Gallery button at {:.0f} {:.0f} {:.0f} {:.0f}", points.X, points.Y, points.Width, points.Height));
        }
    });

    GameObject& toggleObject = _scene.CreateGameObject("Toggle", &safe);
    Place(toggleObject, {0.5F, 0.0F}, {0.5F, 0.0F}, {0.5F, 0.0F}, {170.0F, 168.0F}, {64.0F, 64.0F});
    toggleObject.AddComponent<Image>().SetSprite(Picture("box"));
    auto& toggle = toggleObject.AddComponent<Toggle>();
    GameObject& check = _scene.CreateGameObject("Check", &toggleObject);
    Place(check, {0.0F, 0.0F}, {1.0F, 1.0F}, {0.5F, 0.5F}, {}, {});
    auto& checkImage = check.AddComponent<Image>();
    checkImage.SetSprite(Picture("check"));
    // The mark covers the whole box, so it has to let the pointer through to the toggle beneath.
    checkImage.SetRaycastTarget(false);
    toggle.SetMark(&checkImage);
    // Sets the starting state without raising the change event, so start-up does not look like a
    // user's action.
    toggle.SetIsOnWithoutNotify(true);
    GameObject& toggleText = _scene.CreateGameObject("ToggleLabel", &toggleObject);
    // Anchored to the middle of the box's right side with its pivot on the left, so the text
    // begins 14 units to the right of the box.
    Place(toggleText, {1.0F, 0.5F}, {1.0F, 0.5F}, {0.0F, 0.5F}, {14.0F, 0.0F}, {120.0F, 50.0F});
    AddLabel(toggleText, "Sound", 30, HorizontalAlignment::Left);
    // Captures nothing, so unlike the button's function it depends on no object's lifetime.
    _subscriptions += toggle.OnValueChanged.Subscribe([](bool isOn) { Log::Info(std::string("Gallery toggle ") + (isOn ? "on" : "off")); });

    GameObject& rich = _scene.CreateGameObject("RichText", &safe);
    Place(rich, {0.0F, 0.0F}, {1.0F, 0.0F}, {0.5F, 0.0F}, {0.0F, 30.0F}, {-60.0F, 100.0F});
    Label& richLabel = AddLabel(
        rich, "Rich <color=#5cc98b>text</color> in <b>bold</b> and <color=#e85d75>colour</color>, wrapped and sized to fit its box", 40);
    // The size is now chosen between the two limits below; the upper one repeats the 40 given to
    // AddLabel.
    richLabel.SetAutoSize(true);
    richLabel.SetMinFontSize(16);
    richLabel.SetMaxFontSize(40);
}

}  // namespace Engine
