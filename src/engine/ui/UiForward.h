#pragma once

// The engine classes that screen headers name only through references and pointers, declared once so a
// header that holds `Ref<Button>` or `shared_ptr<Template>` members need not include their definitions.
namespace engine {
class AlphaTweener;
class Animator;
class Button;
class Camera;
class Canvas;
class ColorTweener;
class Dropdown;
class FadeGroup;
class Graphic;
class GridLayout;
class HorizontalLayout;
class Image;
class LayoutHints;
class LineView;
class Material;
class Particles;
class PointerData;
class PointerRelay;
class PositionTweener;
class ScaleTweener;
class SceneObject;
class Script;
class ScrollView;
class Selectable;
class Sequence;
class Shader;
class SizeFitter;
struct SkeletonEvent;
class SkeletonState;
class SkeletonUi;
class SkeletonView;
class Slider;
class SoundSource;
class Sprite;
class SpriteAtlasData;
class SpriteRenderer;
class Template;
class Text;
class TextInput;
class Texture;
class Toggle;
class TrackEntry;
class Transform;
class Tween;
class TweenClip;
class TweenComponent;
class UiInput;
class UiRect;
class VerticalLayout;
}  // namespace engine
