#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "app/bridges/Java.h"
#include "engine/core/Ref.h"

class SystemUi;

/// Answers the game's calls to its Java side as a phone would. No money moves, no account is asked for, and the
/// analytics and crash reports go no further than the log.
class DesktopPhone final : public java::Backend {
public:
    /// An empty locale is taken from the environment.
    DesktopPhone(SystemUi& ui, std::string locale);
    ~DesktopPhone() override;

    std::optional<java::Result> call(const java::Call& call) override;
    static constexpr char kPackageName[] = "com.fenbrook.td";

    std::string getPackageName() override { return kPackageName; }

    /// Puts up the sign-in of the channel that waits for one.
    void askForLogin();
    /// A notice that the player closes.
    void notify(const std::string& title, const std::string& text);
    /// Asks whether the player would leave, and calls `exit` if so. The question goes before any other that is up
    /// when it is to come first.
    void confirmExit(const std::string& text, std::function<void()> exit, bool first = false);
    /// The device's own words, such as its dialogs' captions, by key. They speak the language that the game speaks,
    /// and the device's own before the game has read its texts.
    std::string word(const std::string& key);

    /// The given device locale, or when that is empty the environment's.
    static std::string chooseLocale(std::string given);
    /// The device locale for a POSIX one such as "zh_TW.UTF-8".
    static std::string toDeviceLocale(std::string_view posixLocale);

private:
    using Method = std::function<java::Result(const java::Call&)>;

    /// The method takes the call or nothing, and returns its result or nothing.
    template <class F>
    void define(std::string_view className, std::string_view name, F method);
    void defineDevice();
    void defineDialogs();
    void definePayments();
    void defineVideos();
    void defineAdverts();
    void defineReports();

    std::optional<std::string> findWord(const std::string& key);
    void playVideo();
    void signIn(const std::string& platform, const std::string& nickname);

    engine::RefPtr<SystemUi> ui_;
    std::string locale_;
    /// The texts of the device's language by key, read when the first word is asked for before the game's texts.
    std::unordered_map<std::string, std::string> deviceWords_;
    bool specialPackOffered_ = false;
    /// By class and name. It never changes after construction, so any thread may look a method up.
    std::map<std::pair<std::string_view, std::string_view>, Method> methods_;
};
