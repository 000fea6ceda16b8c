/*
 * Runs particle emitters built from a small plist file and checks how many particles live, when a
 * finished emitter goes away and where its particles are drawn. The helper writes the file and its
 * picture, then puts the emitter on the stage, after which the tests let time pass and count or
 * draw.
 */
#include "engine/render/ParticleSystem.h"
#include "support/Canvas.h"
#include "support/Frames.h"

using namespace engine;

namespace {

class Particles : public Canvas {
protected:
    /// Red squares of 10 units that live for a second, 20 at a time.
    ParticleSystem* emitter(std::map<std::string, float> numbers) {
        // insert() leaves a key that is already there alone, so the numbers a test passes in win
        // over these defaults.
        numbers.insert({{"maxParticles", 20}, {"particleLifespan", 1}, {"duration", -1}, {"startParticleSize", 10}});
        numbers.insert({{"finishParticleSize", -1}, {"startColorRed", 1}, {"finishColorRed", 1}});
        numbers.insert({{"startColorAlpha", 1}, {"finishColorAlpha", 1}});
        std::string text = "<plist><dict><key>textureFileName</key><string>spark.png</string>";
        for (const auto& [key, value] : numbers)
            text += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        writeFile("sparks.plist", text + "</dict></plist>");
        writePicture("spark.png", {{kW}}, 4);
        auto* system = placed(ParticleSystem::create("sparks.plist"), {20, 20});
        stage(system);
        return system;
    }
};

TEST_F(Particles, EmitAtTheirRateUpToTheirTotal) {
    auto* sparks = emitter({});
    runSeconds(0.5f);
    // Twenty particles that live for one second make a rate of 20 a second, hence about 10 after
    // half a second.
    EXPECT_NEAR(sparks->getParticleCount(), 10, 1);
    sparks->setTotalParticles(5);
    runSeconds(2);
    EXPECT_NEAR(sparks->getParticleCount(), 5, 1);
}

TEST_F(Particles, FinishedEmitterLeavesWithItsLastParticle) {
    const WeakPtr<ParticleSystem> sparks = emitter({{"duration", 0.5f}});
    sparks->setAutoRemoveOnFinish(true);
    // The last particle is born at about 0.5 and dies at about 1.5, so the emitter is still there
    // at 1.2 and gone at 1.7.
    runSeconds(1.2f);
    ASSERT_NE(sparks.get(), nullptr);
    EXPECT_FALSE(sparks->isEmitting());
    runSeconds(0.5f);
    EXPECT_EQ(sparks.get(), nullptr);
}

TEST_F(Particles, FlyFromWhereTheyWereEmitted) {
    auto* sparks = emitter({{"speed", 100}});
    sparks->setAngle(90);
    sparks->scaleParticleSizes(2);
    runSeconds(0.5f);
    sparks->setPosition(80, 20);
    draw({sparks});
    // At 100 units a second the oldest particle has climbed from 20 to 70. Doubled squares reach
    // 10 to either side, so 28 is red and 32 is not. Nothing shows at x=80, since moving the
    // emitter does not carry along what it has emitted.
    EXPECT_EQ(colorsAt({{20, 60}, {28, 60}, {32, 60}, {20, 90}, {80, 60}}), "RRKKK");
}

TEST_F(Particles, FileWithoutAPictureGivesNoEmitter) {
    writeFile("bare.plist", "<plist><dict/></plist>");
    EXPECT_EQ(ParticleSystem::create("bare.plist"), nullptr);
    EXPECT_THAT(missing_, testing::ElementsAre("particle file bare.plist"));
}

} // namespace
