// A camera and a 720 x 1280 canvas in a runtime, with helpers that place
// plain or sprite images by their centre in canvas units from the
// canvas's lower-left corner.
#pragma once

#include <memory>
#include <string>

#include "platform/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace pf {

class UiTestScene {
  public:
    explicit UiTestScene(Runtime& rt) {
        rt.scene.CreateNode("Main Camera")->AddComponent<Camera>();
        canvas = rt.scene.CreateNode("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
    }

    Node& Place(const std::string& name, Vec2 center, Vec2 size, Node* parent = nullptr) {
        Node* node = (parent ? parent : canvas)->CreateChild(name);
        RectTransform& rect = node->MakeRect();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetAnchoredPosition(center);
        rect.SetSizeDelta(size);
        return *node;
    }

    Image& Box(const std::string& name, Vec2 center, Vec2 size, Color color) {
        auto* image = Place(name, center, size).AddComponent<Image>();
        image->SetColor(color);
        return *image;
    }

    static SpriteRef MakeSprite(const std::string& name, float width, float height) {
        Sprite sprite;
        sprite.name = name;
        sprite.rect = {0, 0, width, height};
        return std::make_shared<const Sprite>(sprite);
    }

    Node* canvas = nullptr;
};

}  // namespace pf
