/*
 * Combines actions into larger ones: in a row, side by side, repeated, or with their progress bent
 * by a curve. The parts are not stepped here; each composite starts them and maps its own progress
 * to theirs through seek. Clones and reverses are built from those of the parts, and are null if a
 * part has none.
 */
#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using Parts = std::vector<RefPtr<Action>>;
using Derive = Action* (Action::*)() const;

/// The clones or reverses of all parts; empty if one of them has none.
std::vector<Action*> deriveAll(const Parts& parts, Derive derive) {
    std::vector<Action*> derived;
    for (const auto& part : parts) derived.push_back((part.get()->*derive)());
    // All or nothing: a composite leaves null parts out, so a partial list would build a shorter
    // action without notice.
    if (std::ranges::count(derived, nullptr) > 0) derived.clear();
    return derived;
}

void finish(Action& action) {
    action.seek(1);
    action.stop();
}

void cancelAll(Action& whole, const Parts& parts) {
    // The qualified call reaches the base version; a virtual one would come back here without end.
    whole.Action::cancel();
    for (const auto& part : parts) part->cancel();
}

class Sequence final : public Action {
public:
    explicit Sequence(const std::vector<Action*>& parts) {
        for (Action* part : parts) {
            if (!part) continue;
            parts_.emplace_back(part);
            length_ += part->getDuration();
            ends_.push_back(length_);
        }
        duration_ = static_cast<float>(length_);
    }

    void startWithTarget(Node* target) override {
        // Parts are not started here but in seek, as their turn comes, so each reads the node as
        // the one before left it.
        Action::startWithTarget(target);
        current_ = 0;
        currentStarted_ = false;
    }

    void seek(double progress) override {
        // With parts of 1 and 2 seconds, progress 0.5 is time 1.5: the first part is finished and
        // the second gets (1.5 - 1) / 2 = 0.25. A long step can finish several parts, each at its
        // exact end.
        const double time = progress * length_;
        while (current_ < parts_.size() && !cancelled_) {
            Action& part = *parts_[current_];
            if (!std::exchange(currentStarted_, true)) part.startWithTarget(target_);
            const double start = current_ > 0 ? ends_[current_ - 1] : 0;
            const double end = ends_[current_];
            if (time < end) {
                if (end > start) part.seek((time - start) / (end - start));
                return;
            }
            // Moves on before finishing the part, because finishing may run a callback that starts
            // this sequence over, and that reset must not be overwritten.
            ++current_;
            currentStarted_ = false;
            finish(part);
        }
    }
    void update(float progress) override { seek(progress); }
    void cancel() override { cancelAll(*this, parts_); }

    Action* clone() const override { return orNull(deriveAll(parts_, &Action::clone)); }
    Action* reverse() const override {
        auto reversed = deriveAll(parts_, &Action::reverse);
        // The last change has to be undone first.
        std::ranges::reverse(reversed);
        return orNull(reversed);
    }

private:
    static Action* orNull(const std::vector<Action*>& parts) { return parts.empty() ? nullptr : sequence(parts); }

    Parts parts_;
    std::vector<double> ends_;
    double length_ = 0;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

class Spawn final : public Action {
public:
    explicit Spawn(const std::vector<Action*>& parts) {
        for (Action* part : parts) {
            if (part) duration_ = std::max(duration_, part->getDuration());
        }
        // Each part is padded to the common length, which also makes reversing come out right.
        for (Action* part : parts) {
            if (!part) continue;
            // Next to a part of 3 seconds, one of 1 second gets a delay of 2; reversed, the delay
            // comes first and the part runs in the last second.
            const float rest = duration_ - part->getDuration();
            parts_.emplace_back(rest > 0 ? sequence(part, delay(rest)) : part);
        }
    }

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        for (const auto& part : parts_) part->startWithTarget(target);
    }
    void seek(double progress) override {
        for (const auto& part : parts_) {
            // Tested for each part, because an earlier one may have cancelled the action in this
            // same step.
            if (!cancelled_) part->seek(progress);
        }
    }
    void update(float progress) override { seek(progress); }
    void cancel() override { cancelAll(*this, parts_); }
    // Passes the end on to the parts. Sequence needs no such method, as it stops each part on
    // finishing it.
    void stop() override {
        for (const auto& part : parts_) part->stop();
    }

    Action* clone() const override { return derived(&Action::clone); }
    Action* reverse() const override { return derived(&Action::reverse); }

private:
    Action* derived(Derive derive) const {
        const auto parts = deriveAll(parts_, derive);
        return parts.empty() ? nullptr : spawn(parts);
    }

    Parts parts_;
};

class Repeat final : public Action {
public:
    Repeat(Action* inner, std::uint32_t times)
        : Action(inner->getDuration() * static_cast<float>(times)), inner_(inner), times_(times) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        finished_ = 0;
        if (times_ > 0) inner_->startWithTarget(target);
    }

    void seek(double progress) override {
        // With 3 rounds, progress 0.5 is 1.5 rounds: one is finished, then the inner action starts
        // over and gets 0.5. If the duration is 0, the first step has progress 1 and runs all the
        // rounds.
        const double rounds = progress * times_;
        while (finished_ < times_ && finished_ + 1.0 <= rounds && !cancelled_) {
            finish(*inner_);
            if (++finished_ < times_ && !cancelled_) inner_->startWithTarget(target_);
        }
        // An inner action of no duration acts only in finish, once a round; a seek here would run
        // it again.
        if (finished_ < times_ && inner_->getDuration() > 0 && !cancelled_) inner_->seek(rounds - finished_);
    }
    void update(float progress) override { seek(progress); }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

    Action* clone() const override { return repeat(inner_->clone(), times_); }
    Action* reverse() const override { return repeat(inner_->reverse(), times_); }

private:
    RefPtr<Action> inner_;
    std::uint32_t times_;
    std::uint32_t finished_ = 0;
};

/// Maps progress to progress; the second argument is the rate, for the curves that have one.
using Curve = float (*)(float, float);

class Ease final : public Action {
public:
    static Action* create(Action* inner, Curve curve, float rate = 1, bool mirrored = false) {
        return inner ? make<Ease>(inner, curve, rate, mirrored) : nullptr;
    }
    Ease(Action* inner, Curve curve, float rate, bool mirrored)
        : Action(inner->getDuration()), inner_(inner), curve_(curve), rate_(rate), mirrored_(mirrored) {}

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        inner_->startWithTarget(target);
    }
    void update(float t) override {
        // Pins the ends to exactly 0 and 1, which a curve may miss: exponential gives about 0.001
        // at 0.
        if (t <= 0 || t >= 1) return inner_->seek(std::clamp(t, 0.0f, 1.0f));
        // Mirroring plays the curve backwards, so a reversed action retraces its path: with t
        // squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
        inner_->seek(mirrored_ ? 1 - curve_(1 - t, rate_) : curve_(t, rate_));
    }
    void stop() override { inner_->stop(); }
    void cancel() override {
        Action::cancel();
        inner_->cancel();
    }

    Action* clone() const override { return create(inner_->clone(), curve_, rate_, mirrored_); }
    Action* reverse() const override { return create(inner_->reverse(), curve_, rate_, !mirrored_); }

private:
    RefPtr<Action> inner_;
    Curve curve_;
    float rate_;
    bool mirrored_;
};

float power(float t, float rate) { return std::pow(t, rate); }
float sine(float t, float) { return 1 - std::cos(t * kPi / 2); }
float exponential(float t, float) { return std::exp2(10 * (t - 1)); }
// Dips below 0 first: with an overshoot of 1.70158, t = 0.4 gives about -0.1, so the action
// briefly runs backwards.
float back(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

template <Curve in>
float out(float t, float rate) {
    return 1 - in(1 - t, rate);
}

template <Curve in>
float inOut(float t, float rate) {
    // Runs the curve at half size, then its mirror image. With t squared, 0.25 gives 0.125 and
    // 0.75 gives 0.875.
    return t < 0.5f ? in(2 * t, rate) / 2 : 1 - in(2 - 2 * t, rate) / 2;
}

constexpr float kOvershoot = 1.70158f;

} // namespace

Action* sequence(const std::vector<Action*>& parts) { return make<Sequence>(parts); }
Action* spawn(const std::vector<Action*>& parts) { return make<Spawn>(parts); }
// Null in gives null out, so a failed clone or reverse passes through without a check by the
// caller; the eases do the same.
Action* repeat(Action* action, std::uint32_t times) { return action ? make<Repeat>(action, times) : nullptr; }
RepeatForever* repeatForever(Action* action) { return action ? make<RepeatForever>(action) : nullptr; }

Action* easeIn(Action* action, float rate) { return Ease::create(action, power, rate); }
// power with the inverse rate starts fast: at rate 2, t = 0.25 gives 0.5.
Action* easeOut(Action* action, float rate) { return Ease::create(action, power, 1 / rate); }
Action* easeInOut(Action* action, float rate) { return Ease::create(action, inOut<power>, rate); }
Action* easeSineIn(Action* action) { return Ease::create(action, sine); }
Action* easeSineOut(Action* action) { return Ease::create(action, out<sine>); }
Action* easeSineInOut(Action* action) { return Ease::create(action, inOut<sine>); }
Action* easeExponentialIn(Action* action) { return Ease::create(action, exponential); }
Action* easeExponentialOut(Action* action) { return Ease::create(action, out<exponential>); }
Action* easeExponentialInOut(Action* action) { return Ease::create(action, inOut<exponential>); }
Action* easeBackIn(Action* action) { return Ease::create(action, back, kOvershoot); }
Action* easeBackOut(Action* action) { return Ease::create(action, out<back>, kOvershoot); }
Action* easeBackInOut(Action* action) { return Ease::create(action, inOut<back>, kOvershoot * 1.525f); }

} // namespace engine
