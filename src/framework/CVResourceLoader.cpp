/*
 * Runs one load made of textures, steps that the caller runs at once and steps for a worker
 * thread, and turns each finished item into a progress fraction. The lists are filled first;
 * `load` then starts the items and the main thread counts them. A worker job goes from `requests_`
 * through the worker to `responses_`, from where a scheduled callback brings it back to the main
 * thread, one job per call. The mutex covers the two queues and `quit_`, while the counters belong
 * to the main thread alone.
 */
#include "framework/CVResourceLoader.h"

#include "engine/platform/Platform.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/Log.h"
#include "framework/SysUtil.h"

using namespace engine;

namespace corvane {

namespace {

constexpr char kDeliveryKey[] = "asyncLoaderCallback";

// Dividing by 1000.0 keeps the fraction: 1500 ms give 1.5, not 1.
double secondsSince(long long millis) { return (SysUtil::currentTimeMillis() - millis) / 1000.0; }

} // namespace

// Deliveries stop first, then the queue is emptied, so that the worker, which quits only on an
// empty queue, has no more than its current step to finish. The lock is released before the join,
// because the worker needs it to hand that step back.
CVResourceLoader::~CVResourceLoader() {
    Director::getInstance()->getScheduler()->unscheduleAll(this);
    {
        const std::lock_guard lock(mutex_);
        requests_.clear();
    }
    waitForQuit();
}

void CVResourceLoader::addTexture(std::string file) { textures_.push_back(std::move(file)); }

void CVResourceLoader::addTextures(const std::vector<std::string>& files) {
    textures_.insert(textures_.end(), files.begin(), files.end());
}

void CVResourceLoader::addSyncLoader(std::string name, Step step) {
    syncLoaders_.push_back({std::move(name), std::move(step)});
}

void CVResourceLoader::addAsyncLoader(std::string name, Step step) {
    asyncLoaders_.push_back({std::move(name), std::move(step)});
}

void CVResourceLoader::addAsyncLoaderAfterAllTexturesLoaded(std::string name, Step step) {
    afterTextureLoaders_.push_back({std::move(name), std::move(step)});
}

void CVResourceLoader::load() {
    cvlog("[TimeProfile] CVResourceLoader start load");
    doneCount_ = texturesDone_ = 0;
    startMillis_ = SysUtil::currentTimeMillis();
    onProgress(0);
    // Must be known before the first item finishes, as a sync step reports from inside this
    // method. Two textures, one sync and one async step make 4, so each item adds 0.25.
    totalCount_ = textures_.size() + syncLoaders_.size() + asyncLoaders_.size() + afterTextureLoaders_.size();
    if (totalCount_ == 0) {
        onProgress(1);
        return cvlog("[TimeProfile] CVResourceLoader end load, progress = 1, time cost = 0");
    }
    for (const std::string& file : textures_) {
        cvlog("CVResourceLoader->async load image begin, %s", file);
        // An image may arrive after the loader is gone. The weak pointer expires with `lifetime_`
        // and is asked before `this` is used.
        TextureCache::getInstance()->addImageAsync(file,
                                                   [this, file, alive = std::weak_ptr(lifetime_)](Texture* texture) {
                                                       if (!alive.expired()) onTextureLoaded(file, texture != nullptr);
                                                   });
    }
    for (const auto& [name, step] : syncLoaders_) {
        cvlog("CVResourceLoader->sync load [%s] begin", name);
        const long long begun = SysUtil::currentTimeMillis();
        step();
        cvlog("CVResourceLoader->sync load [%s] end, time cost = %.2f second", name, secondsSince(begun));
        finishItem();
    }
    queueSteps(asyncLoaders_, "CVResourceLoader->async load [%s] end");
    // Without textures the counts already agree (0 and 0), and no completion would come to queue
    // these steps.
    queueStepsThatWaitForTextures();
}

// A failed image counts like a loaded one; otherwise the steps that wait for the textures, and the
// end of the load, would never come.
void CVResourceLoader::onTextureLoaded(const std::string& file, bool loaded) {
    cvlog("CVResourceLoader->async load image %s, %s", loaded ? "success" : "failed", file);
    ++texturesDone_;
    queueStepsThatWaitForTextures();
    finishItem();
}

void CVResourceLoader::queueStepsThatWaitForTextures() {
    if (texturesDone_ == textures_.size()) queueSteps(afterTextureLoaders_, "CVResourceLoader->async load [%s] end, ");
}

// `endLine` is kept as a bare pointer until the step is delivered, so it must outlive this call,
// as a string literal does.
void CVResourceLoader::queueSteps(const std::vector<LoaderStruct>& steps, const char* endLine) {
    for (const LoaderStruct& loader : steps) {
        cvlog("CVResourceLoader->async load [%s] begin", loader.name);
        addAsyncLoader({loader.step, [this, endLine, name = loader.name] {
                            cvlog(endLine, name);
                            finishItem();
                        }});
    }
}

void CVResourceLoader::finishItem() { onProgress(static_cast<float>(++doneCount_) / totalCount_); }

// At the end the worker is joined before the callback hears of it, so none of its steps is still
// running by then. Without a callback nothing is joined here, and the worker stays until the
// destructor.
void CVResourceLoader::onProgress(float progress) {
    if (!callback_) return;
    const bool finished = progress >= 1;
    if (finished) {
        cvlog("[TimeProfile] CVResourceLoader->onProgress 100%%, total time cost = %.2f s", secondsSince(startMillis_));
        waitForQuit();
    } else {
        cvlog("[TimeProfile] CVResourceLoader->onProgress %.0f%%", progress * 100);
    }
    callback_(progress, finished);
}

// The first outstanding job starts the scheduled delivery, and the last one delivered stops it.
// Where the platform loads in step, the work runs right here, but `done` still comes later through
// the scheduler.
void CVResourceLoader::addAsyncLoader(AsyncStruct job) {
    if (pendingJobs_++ == 0) {
        Director::getInstance()->getScheduler()->schedule(this, kDeliveryKey, 0, [this] { asyncLoaderCallback(); });
    }
    const bool onTheSpot = platform::loadsInStep();
    if (onTheSpot) job.work();
    const std::lock_guard lock(mutex_);
    (onTheSpot ? responses_ : requests_).push_back(std::move(job));
    if (!onTheSpot && !worker_.joinable()) {
        // An earlier join leaves this set, and a new worker would then quit at the first empty
        // queue.
        quit_ = false;
        worker_ = std::thread(&CVResourceLoader::asyncload, this);
    }
    wakeUp_.notify_one();
}

void CVResourceLoader::asyncload() {
    std::unique_lock lock(mutex_);
    while (true) {
        wakeUp_.wait(lock, [this] { return quit_ || !requests_.empty(); });
        // Quitting waits for an empty queue, so jobs already queued are still done unless they are
        // cleared first.
        if (requests_.empty()) return;
        AsyncStruct job = std::move(requests_.front());
        requests_.pop_front();
        // The work runs unlocked, so that the main thread can queue and collect meanwhile.
        lock.unlock();
        job.work();
        drainFramePool();
        lock.lock();
        responses_.push_back(std::move(job));
    }
}

void CVResourceLoader::asyncLoaderCallback() {
    Step done;
    {
        const std::lock_guard lock(mutex_);
        if (responses_.empty()) return;
        // Moved out so that it runs after the lock is released: it may queue another job or join
        // the worker, and both take the same mutex.
        done = std::move(responses_.front().done);
        responses_.pop_front();
    }
    if (--pendingJobs_ == 0) Director::getInstance()->getScheduler()->unschedule(this, kDeliveryKey);
    if (done) done();
}

void CVResourceLoader::waitForQuit() {
    if (!worker_.joinable()) return;
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wakeUp_.notify_one();
    worker_.join();
}

} // namespace corvane
