#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/scene/Node.h"

class BattleScene;

namespace engine {
struct SkeletonEvent;
}

/// The film that a new player sees first: a battle that plays itself and is lost. A skeleton directs it, whose bones
/// move the camera and place the cast, and whose events call each scene. It ends in the first real level.
class FirstPlayIntro final : public engine::Node {
public:
    explicit FirstPlayIntro(BattleScene& scene) : scene_(scene) {}

    void start();
    /// Moves the field and the world boss after their bones.
    void stepCamera();

private:
    engine::SkeletonAnimation* addSkeleton(const std::string& json, int z, int tag = kNoTag);
    void addDirector();
    void addWorldBoss();
    void addTalk();
    void addLetterbox();
    void placeCast();

    void onEvent(const engine::SkeletonEvent& event);
    void speak(int line);
    void directWorldBoss(const std::string& act);
    void fadeToBlack();
    void finish();

    BattleScene& scene_;
    engine::SkeletonAnimation* director_ = nullptr;
    engine::SkeletonAnimation* worldBoss_ = nullptr;
    /// These follow the director's bones; null where it lacks one.
    engine::Node* cameraMark_ = nullptr;
    engine::Node* worldBossMark_ = nullptr;
    engine::Label* speech_ = nullptr;
    engine::Node* fadeLayer_ = nullptr;
    bool finished_ = false;
};
