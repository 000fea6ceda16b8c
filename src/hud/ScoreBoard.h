#pragma once

#include "engine/Forward.h"
#include "engine/render/Sprite.h"
#include "framework/QVValue.h"

enum class ScoreBoardStyle { Score = 0, ScoreWithCombo = 1, BossDamage = 2, MySkill = 3, OpponentSkill = 4 };

/// Keeps a battle's score and its batter, the kills that follow each other within a few seconds. In the arena the
/// score is the charge of a side's skill, and the player's board is the button that fires it.
class ScoreBoard final : public engine::Sprite {
public:
    static constexpr float kFullCharge = 1000;

    /// Only the two skill styles use the picture.
    static ScoreBoard* createWithStyle(ScoreBoardStyle style, const std::string& picture = {});
    bool initWithStyle(ScoreBoardStyle style, const std::string& picture);

    /// Scores a kill that is worth that much wood.
    void batter(float award);
    /// Called by the battle's step, not by the scheduler.
    void update(float dt) override;

    float getScore() const { return score_; }
    void setScore(float score) { score_ = score; }
    int getBatter() const { return batter_; }
    void setBatter(int kills) { batter_ = kills; }
    /// The seconds within which a kill continues the batter.
    int getDuration() const { return duration_; }
    void setDuration(int seconds) { duration_ = seconds; }

private:
    bool chargesSkill() const { return style_ == ScoreBoardStyle::MySkill || style_ == ScoreBoardStyle::OpponentSkill; }
    void updateDisplay();
    bool containsTouchLocation(const engine::Touch& touch) const;
    bool onTouchBegan(const engine::Touch& touch);

    ScoreBoardStyle style_ = ScoreBoardStyle::Score;
    QVValue<float> score_;
    QVValue<int> batter_;
    int duration_ = 3;
    float timeLeft_ = 3;
    engine::Label* scoreLabel_ = nullptr;
    engine::Label* batterLabel_ = nullptr;
    engine::ProgressTimer* batterTimer_ = nullptr;
};
