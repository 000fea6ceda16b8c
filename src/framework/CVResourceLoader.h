#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace corvane {

/// Loads what a scene needs while its loading screen keeps drawing: textures through the engine, and named steps at
/// once or, one after another, on a thread of its own. It serves one load, and reports on the main thread.
class CVResourceLoader {
public:
    using Callback = std::function<void(float progress, bool finished)>;
    using Step = std::function<void()>;

    struct AsyncStruct {
        Step work; ///< runs on the worker
        Step done; ///< runs afterwards on the main thread; may be empty
    };

    /// Waits for the step that is running and drops the rest.
    ~CVResourceLoader();

    const Callback& getCallback() const { return callback_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }

    void addTexture(std::string file);
    void addTextures(const std::vector<std::string>& files);
    void addSyncLoader(std::string name, Step step);
    /// Such a step must touch no node, nor anything else that the main thread uses meanwhile.
    void addAsyncLoader(std::string name, Step step);
    void addAsyncLoaderAfterAllTexturesLoaded(std::string name, Step step);
    void load();

    /// Hands the worker a job at once. It does not count toward the progress.
    void addAsyncLoader(AsyncStruct job);

private:
    struct LoaderStruct {
        std::string name;
        Step step;
    };

    void onTextureLoaded(const std::string& file, bool loaded);
    void queueStepsThatWaitForTextures();
    void queueSteps(const std::vector<LoaderStruct>& steps, const char* endLine);
    void finishItem();
    void onProgress(float progress);
    void asyncLoaderCallback();
    void asyncload();
    void waitForQuit();

    Callback callback_;
    std::vector<std::string> textures_;
    std::vector<LoaderStruct> syncLoaders_;
    std::vector<LoaderStruct> asyncLoaders_;
    std::vector<LoaderStruct> afterTextureLoaders_;
    std::size_t doneCount_ = 0;
    std::size_t totalCount_ = 0;
    std::size_t texturesDone_ = 0;
    int pendingJobs_ = 0;
    long long startMillis_ = 0;
    std::shared_ptr<bool> lifetime_ = std::make_shared<bool>(); ///< watched by the texture completions

    std::thread worker_;
    std::mutex mutex_; ///< guards the rest
    std::condition_variable wakeUp_;
    std::deque<AsyncStruct> requests_;
    std::deque<AsyncStruct> responses_;
    bool quit_ = false;
};

} // namespace corvane
