#pragma once

#include "battle/Unit.h"
#include "framework/PropertyMap.h"

class Enemy;
struct TowerAnimationKeys;
struct TowerProperty;
struct TowerProto;

/// A unit that stands on a build site. It is built in a second, watches for the enemy nearest to the exit, and calls
/// `attack` at the key frame of its attack animation; the kinds say what an attack is. A plain tower deals no damage.
class Tower : public Unit {
public:
    Tower();
    ~Tower() override;
    /// Runs again at every upgrade.
    virtual void init(const TowerProto& proto, int level);
    /// Takes the extra properties that a level file gives one of its towers.
    virtual void initWithExtProperty(const PropertyMap&) {}

    void born() override;
    void update(float dt) override;
    void upgrade() override;

    bool attack() override;
    bool findEnemy(engine::Vec2 center, float radius) override;
    bool checkEnemy() override;
    /// What the build site adds.
    float getExtraAttackRange() const override;

    bool getCanUseSkill() const override;
    void useSkillOnce(const std::string& key, float interval = 0, float timeScale = 1) override;
    std::string getDefaultUseSkillAnimKey() const override;

    TowerState getTowerState() const { return state_; }
    virtual void setTowerState(TowerState state);
    int getSellPrice() const { return sellPrice_.getValue(); }
    int getUpgradePrice() const { return upgradePrice_.getValue(); }
    void setUpgradePrice(int price) { upgradePrice_.setValue(price); }
    bool getSoldEnable() const { return soldEnable_; }
    int getPortalIndex() const { return portalIndex_; }
    void setPortalIndex(int index) { portalIndex_ = index; }
    bool getNeedConstruct() const { return needConstruct_; }
    void setNeedConstruct(bool need) { needConstruct_ = need; }
    /// The current level's record in the table of the tower's side, or null.
    const TowerProperty* getProperty() const;
    /// Whether a point of the screen lies on the tower's picture.
    bool containsTouch(const engine::Touch& touch) const;

    engine::Node* createDefaultNode() override;
    engine::SpriteFrame* getIdleFrame() override;
    virtual engine::Action* getIdleAnim();
    engine::Action* getIdleOverlapAnim();
    engine::Action* getOverlapAnim();
    engine::Action* getAttackAnim() override;
    engine::Action* getAnimation(TowerState state);

protected:
    /// Of the current level; all empty without one.
    const TowerAnimationKeys& animationKeys() const;
    /// The locked enemy, dead or alive, or null.
    Enemy* target() const;
    engine::Vec2 muzzle() const { return position_ + attOffset_; }
    /// The enemies in range, other than the locked one.
    std::vector<Enemy*> otherEnemiesInRange() const;
    /// Adds a sprite, which may be null, to the middle of the tower's node.
    engine::Sprite* addCentered(engine::Sprite* sprite, int z = 0);
    void playIdleAnimations(float overlayDt, float bodyDt);
    void setSellPrice(int price) { sellPrice_.setValue(price); }
    void returnToIdle() override { setTowerState(TowerState::Idle); }

    CachedAction idleAnim_;
    engine::RefPtr<engine::Sprite> attackOverlaySprite_;

private:
    void addOverlays();
    void removeOverlays();
    void beginBuilding();
    void stepBuilding(float dt);
    void completeBuilding();
    void takeSite();
    void offerTutorial(bool isBarracks);
    bool openMenu();
    void stepIdle(float dt);
    void beginAttack();
    void stepAttack(float dt);
    bool onTouchBegan(const engine::Touch& touch);

    TowerState state_ = TowerState::Unborn;
    QVValue<int> sellPrice_{0};
    QVValue<int> upgradePrice_{0};
    bool soldEnable_ = true;
    bool menuEnable_ = true;
    bool needConstruct_ = true;
    int portalIndex_ = -1;
    float buildTimeLeft_ = 0;

    CachedAction idleOverlapAnim_;
    CachedAction overlapAnim_;
    engine::RefPtr<engine::Sprite> idleOverlaySprite_;
    engine::RefPtr<engine::Sprite> overlapSprite_;
    engine::RefPtr<engine::Sprite> lifeBar_;
    engine::RefPtr<engine::Sprite> lifeBarBg_;
};
