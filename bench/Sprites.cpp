// The same picture, of many small turning sprites, drawn in three ways: by the engine, by SDL's batching renderer,
// and by one prepared call, which is as fast as the driver goes.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

#include "Allocations.h"
#include "engine/Engine.h"
#include "engine/platform/Surface.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 768;
constexpr int kSide = 32;
constexpr float kFrame = 1.0f / 60;
// At kFrame this is 90 / 60 = 1.5 degrees a frame, or a full turn in 4 seconds.
constexpr float kDegreesPerSecond = 90;

struct Place {
    Vec2 position;
    float rotation;
};

// The generator keeps its default seed, so each call with the same count gives the same places,
// and the three ways can be compared.
std::vector<Place> scatter(const benchmark::State& state) {
    std::mt19937 generator;
    const auto upTo = [&](int limit) { return static_cast<float>(generator() % limit); };
    std::vector<Place> places(state.range(0));
    for (Place& place : places) place = {{upTo(kWidth), upTo(kHeight)}, upTo(360)};
    return places;
}

Image disc() {
    Image image{kSide, kSide};
    for (int i = 0; i < kSide * kSide; ++i) {
        // The centre is at (16, 16): in row 16 the pixel at x = 0 lies 16 away and stays clear,
        // while x = 1 lies 15 away and is filled.
        const float distance = Vec2(i % kSide, i / kSide).distance({kSide / 2, kSide / 2});
        const Color4 color = premultiplied({240, 180, 60}, distance < kSide / 2 ? 255 : 0);
        image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
    }
    return image;
}

/// Times whole frames, after a few that let the driver compile its shaders.
template <class DrawFrame>
void measure(benchmark::State& state, DrawFrame drawFrame) {
    const auto runFrame = [&] {
        drawFrame();
        // GL calls may return before the drawing is done; without this wait the time would cover
        // little more than queueing them.
        glFinish();
    };
    for (int i = 0; i < 5; ++i) runFrame();
    std::size_t allocations = 0;
    for (auto _ : state) {
        // Counted around each timed frame, so the setup and the warm-up frames add nothing.
        const std::size_t before = allocationCount();
        runFrame();
        allocations += allocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};
}

void throughTheEngine(benchmark::State& state) {
    Surface surface(Surface::Kind::Offscreen, {kWidth, kHeight});
    Texture* texture = Texture::createWithImage(disc(), 1);
    auto* scene = Scene::create();
    for (const Place& place : scatter(state)) {
        auto* sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(place.position);
        sprite->setRotation(place.rotation);
        sprite->runAction(repeatForever(rotateBy(360 / kDegreesPerSecond, 360)));
        scene->addChild(sprite);
    }
    Director::getInstance()->runWithScene(scene);
    measure(state, [&] { Director::getInstance()->step(kFrame, &surface.beginFrame()); });
    Director::getInstance()->purge();
}

void throughSdl(benchmark::State& state) {
    // Never drawn to, but it outlives the window and renderer, which are destroyed before this
    // function returns.
    const Surface keepsVideoRunning(Surface::Kind::Offscreen, {kWidth, kHeight});
    // These hints must come before the calls below: SDL reads the driver and batching hints when
    // it creates the renderer, and the scale quality when it creates a texture.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
    // SDL_CreateTexture also fails on a null renderer, so this one check covers the window and the
    // renderer too.
    if (!texture) return state.SkipWithError(SDL_GetError());
    SDL_UpdateTexture(texture, nullptr, disc().pixels.data(), kSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    std::vector<Place> places = scatter(state);
    measure(state, [&] {
        SDL_RenderClear(renderer);
        for (auto& [position, rotation] : places) {
            // SDL measures y downwards and places a sprite by its top left corner: position (100,
            // 700) gives x = 84 and y = 768 - 700 - 16 = 52.
            const SDL_FRect target{position.x - kSide / 2, kHeight - position.y - kSide / 2, kSide, kSide};
            rotation += kDegreesPerSecond * kFrame;
            SDL_RenderCopyExF(renderer, texture, nullptr, &target, rotation, nullptr, SDL_FLIP_NONE);
        }
        // With batching on, the copies are only queued until now; they must reach GL before the
        // glFinish in measure.
        SDL_RenderFlush(renderer);
    });
    // This frees the renderer's texture as well.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

void inOnePreparedCall(benchmark::State& state) {
    Surface surface(Surface::Kind::Offscreen, {kWidth, kHeight});
    const RefPtr<Texture> texture = Texture::createWithImage(disc(), 1);

    // A frame that fits one batch leaves its vertices, texture and shader bound, ready to be drawn again.
    Renderer& renderer = surface.beginFrame();
    // Centred on the origin, so that the matrix below turns each sprite about its middle before
    // moving it into place.
    const Quad quad = quadOver({-kSide / 2, -kSide / 2, kSide, kSide}, {0, 1}, {1, 0}, {});
    for (const auto& [position, rotation] : scatter(state)) {
        const Vec2 turn = Vec2::forAngle(-toRadians(rotation));
        renderer.drawQuad({texture}, quad, {turn.x, turn.y, -turn.y, turn.x, position.x, position.y});
    }
    renderer.endFrame();
    measure(state, [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        // Two triangles take 6 indices a sprite, 12000 for 2000 sprites, read from the start of
        // the bound index buffer. The angles stay as first drawn.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(state.range(0) * 6), GL_UNSIGNED_SHORT, nullptr);
    });
}

// The 2000 is the sprite count that state.range(0) returns; raising it must still leave the
// prepared call within one batch.
void configure(benchmark::internal::Benchmark* run) { run->Arg(2000)->Unit(benchmark::kMillisecond); }

BENCHMARK(throughTheEngine)->Name("Sprites/engine")->Apply(configure);
BENCHMARK(throughSdl)->Name("Sprites/sdl")->Apply(configure);
BENCHMARK(inOnePreparedCall)->Name("Sprites/raw")->Apply(configure);

} // namespace
