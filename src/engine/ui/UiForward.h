#pragma once

// The engine classes that screen headers name only through references and pointers, declared once so a
// header that holds `Ref<Button>` or `shared_ptr<Template>` members need not include their definitions.
namespace engine {
class Animator;
class Button;
class Canvas;
class Graphic;
class Image;
class Material;
class SceneObject;
class ScrollView;
class Selectable;
class Slider;
class Sprite;
class SpriteRenderer;
class Template;
class Text;
class TextInput;
class Toggle;
class Transform;
class UiRect;
}  // namespace engine
