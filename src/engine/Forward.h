/*
 * Forward-declares engine types so that headers can name them by pointer or reference without
 * including their definitions.
 */
#pragma once

namespace engine {

class Action;
class ActionManager;
class Animate;
class Animation;
class ClippingNode;
class DrawNode;
class Label;
class Layer;
class LayerColor;
class Menu;
class MenuItem;
class Node;
class ParticleSystem;
class ProgressTimer;
class Ref;
class Renderer;
class RenderTexture;
class Scale9Sprite;
class Scene;
class ScrollView;
class ShaderProgram;
class SkeletonAnimation;
class Sprite;
class SpriteFrame;
class TableView;
class TableViewCell;
class Texture;
class Touch;
class TouchListener;
class Value;

// The underlying type is int, as the definition must also have.
enum class Pointer;

} // namespace engine
