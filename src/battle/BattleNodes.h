#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/render/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "framework/SkAnimate.h"

// Making and placing the nodes of a battle. Wherever a node may be missing from the content, null is accepted.

/// Z-orders on the unit layer, which sorts those from 2 to 6 together by height.
inline constexpr int kGroundZ = 0;
inline constexpr int kCorpseZ = 1;
inline constexpr int kStuckArrowZ = 2;
inline constexpr int kEnemyZ = 3;
inline constexpr int kHeroZ = 4;
inline constexpr int kTowerZ = 6;
inline constexpr int kBulletZ = 7;
inline constexpr int kEffectZ = 8;
inline constexpr int kMissileZ = 11;
/// Above every unit and missile.
inline constexpr int kAboveAllZ = 12;
/// Z-orders on a unit's own node: a flash at the feet or the body, such as a heal; the blood and sparks of a blow; an
/// effect that stays on the unit.
inline constexpr int kFlashZ = 26;
inline constexpr int kBlowZ = 28;
inline constexpr int kAttachedEffectZ = 30;
/// Z-orders on the overlay map layer.
inline constexpr int kOverlayTrailZ = 98;
inline constexpr int kOverlayBulletZ = 99;

/// Such an action pauses, speeds up and slows down with the battle.
void runOnBattleClock(engine::Node* node, engine::Action* action, int tag = engine::Action::kNoTag);
/// For a step that belongs to no node. It ends with the battle scene.
void runAfterBattleDelay(float seconds, engine::Action* step);
engine::Action* soundAction(const char* event);
/// The little jump by which a node of that scale answers a touch.
engine::Action* hopAction(float scale);

void addToUnitLayer(engine::Node* node, engine::Vec2 fieldPoint, int z);
/// Adds a node to a unit's node at scale 1, since the parent is drawn at the art scale already.
void attach(engine::Node* node, engine::Node* parent, engine::Vec2 position, int z = 0);
void rescale(engine::Node* node, float factor);
void reorder(engine::Node* node, int z);
/// Only sprites and skeletons can be flipped.
void flipNode(engine::Node* node, bool flipped);
bool isNodeFlipped(engine::Node* node);
void showHurtTint(engine::Node* node, bool shown);

/// At the art scale.
engine::Sprite* makePicture(const std::string& name);
engine::SkeletonAnimation* makeSkeleton(const std::string& jsonFile, const std::string& atlasFile,
                                        const std::string& skin = {});
engine::SpriteFrame* findSpriteFrame(const std::string& name);
/// Both are zero when the node is no skeleton or lacks the bone. The first is relative to the bone's parent.
engine::Vec2 bonePosition(const engine::Node* node, const std::string& bone);
engine::Vec2 boneWorldPosition(const engine::Node* node, const std::string& bone);

/// An entry of the animation table as a node with the action that plays it once; empty when there is no such entry.
template <class NodeKind, class ActionKind>
struct Visual {
    explicit operator bool() const { return node; }
    /// The node then removes itself.
    void playOnce() const;
    void loop() const;

    NodeKind* node = nullptr;
    ActionKind* action = nullptr;
};
using SkeletonEffect = Visual<engine::SkeletonAnimation, SkAnimate>;
using FrameEffect = Visual<engine::Sprite, engine::Animate>;

/// At the art scale.
SkeletonEffect makeSkeletonEffect(const std::string& key);
/// At scale 1. An interval of 0 takes the table's own.
FrameEffect makeFrameEffect(const std::string& key, float interval = 0);
/// Makes an animation stay on its last frame instead of going back to its first.
engine::Animate* keepLastFrame(engine::Animate* animate);

/// With the particles' sizes multiplied by the scale.
engine::ParticleSystem* makeParticles(const std::string& file, float sizeScale);
/// Stops the emission; the system removes itself when its last particle is gone.
void fadeParticles(engine::ParticleSystem* particles);
