/*
 * Plays the part of the phone's Java side. The constructor fills one table of handlers, keyed by
 * class and method name, and call() runs the one that the game asks for. Some handlers answer at
 * once; others put a prompt up in SystemUi, and the player's choice reports back later through a
 * bridge such as Pay, LogIn or VungleVideo. The fifteen digits from deviceId() answer the game's
 * questions for an id and also make up the account names of signIn().
 */
#include "host/DesktopPhone.h"

#include <cstdlib>
#include <random>

#include "app/AppDelegate.h"
#include "app/bridges/Advertising.h"
#include "app/bridges/LogIn.h"
#include "app/bridges/Pay.h"
#include "economy/PayAdapter.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "framework/Format.h"
#include "framework/MD5.h"
#include "framework/QVEditBox.h"
#include "framework/StringTunables.h"
#include "host/SystemUi.h"
#include "host/VideoStock.h"

using namespace engine;
using namespace java;

namespace {

constexpr char kDeviceIdKey[] = "device_id";
constexpr char kSpecialPackBoughtKey[] = "special_pack_bought";
constexpr char kPromotionTextKey[] = "device_no_more_games";
constexpr int kPaySource = 2;
constexpr int kOfferCoins = 50;

/// The first argument of a kind, or a later one.
template <class T>
T argument(const Call& call, int skip = 0) {
    // Only arguments of type T use up the skip, as it is lowered after the type has matched. For
    // ("a", 7, "b"), text(call, 1) is "b" and the first int is 7. With too few of the kind the
    // result is zero or an empty string.
    for (const auto& each : call.arguments) {
        if (const T* value = std::get_if<T>(&each); value && skip-- == 0) return *value;
    }
    return {};
}

std::string text(const Call& call, int skip = 0) { return argument<std::string>(call, skip); }

constexpr char kDeviceIdFile[] = "device-id";
// Floor and span add up to 10^15, so the floor plus a remainder by the span lies between
// 100000000000000 and 999999999999999: fifteen digits without a leading zero, as asDeviceId()
// demands when the id is read back.
constexpr std::uint64_t kIdFloor = 100'000'000'000'000;
constexpr std::uint64_t kIdSpan = 900'000'000'000'000;

/// Fifteen digits, or empty.
std::string asDeviceId(std::string_view text) {
    text = text.substr(0, text.find('\n'));
    const bool digits = text.size() == 15 && text.find_first_not_of("0123456789") == std::string_view::npos;
    return digits ? std::string(text) : std::string();
}

/// The machine's id, hashed for this game alone so that it tells nothing of the machine.
std::string fromMachineId() {
    const std::string machine = platform::machineId();
    if (machine.empty()) return {};
    const std::string digest = MD5String(machine + '+' + DesktopPhone::kPackageName);
    // Fifteen hex digits are 60 bits, so stoull cannot overflow. A digest that starts with
    // 00000000000000a gives 10, and so the id 100000000000010.
    return std::to_string(kIdFloor + std::stoull(digest.substr(0, 15), nullptr, 16) % kIdSpan);
}

std::string madeUpId() {
    const std::int64_t now = platform::wallClockMicroseconds();
    // A seed_seq keeps the low 32 bits of each value, so the upper half of the clock is passed
    // separately; otherwise it would be lost.
    std::seed_seq seed{std::int64_t{platform::randomSeed()}, now, now >> 32};
    std::mt19937_64 generator(seed);
    return std::to_string(kIdFloor + generator() % kIdSpan);
}

/// Fifteen digits, the same in every run on this machine. The save's check is tied to them, so they have a file of
/// their own, apart from the settings that a player may clear, and no save is written before that file is. The
/// settings keep a second copy, where earlier versions kept the only one: on a machine without an id of its own, that
/// copy is all that can give the id back when its file is gone.
std::string deviceId() {
    const std::string path = files::getWritablePath() + kDeviceIdFile;
    const std::string inSettings = asDeviceId(platform::getSetting(kDeviceIdKey));
    std::string id = asDeviceId(platform::readKeptFile(path).value_or(""));
    // A valid file wins over the settings. Without one, the settings, the machine's id and a
    // made-up id are tried in that order, so that a random id is the last resort.
    if (id.empty()) {
        id = inSettings;
        if (id.empty()) id = fromMachineId();
        if (id.empty()) id = madeUpId();
        // A failed write does not stop the game: the id still goes to the settings below, and the
        // next call that finds no valid file tries again.
        if (!platform::keepFile(path, id + "\n")) log("cannot write %s yet", path.c_str());
    }
    if (inSettings != id) platform::setSetting(kDeviceIdKey, id);
    return id;
}

std::string environmentLocale() {
    // The first variable that is set and not empty decides, even if no prefix fits its value:
    // LC_ALL=C gives "us" although LANG is de_DE.UTF-8.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return DesktopPhone::toDeviceLocale(value);
    }
    return DesktopPhone::toDeviceLocale("");
}

} // namespace

DesktopPhone::DesktopPhone(SystemUi& ui, std::string locale) : ui_(&ui), locale_(chooseLocale(std::move(locale))) {
    defineDevice();
    defineDialogs();
    definePayments();
    defineVideos();
    defineAdverts();
    defineReports();
}

// Cancels a profile that signIn() has scheduled and that has not come yet, so that none reaches
// LogIn after the phone is gone.
DesktopPhone::~DesktopPhone() { Director::getInstance()->getScheduler()->unscheduleAll(this); }

std::optional<Result> DesktopPhone::call(const Call& call) {
    const auto method = methods_.find({call.className, call.method});
    // No value means that no such method is defined. A method that returns nothing still yields an
    // empty Result, so the caller can tell the two apart.
    if (method == methods_.end()) return std::nullopt;
    return method->second(call);
}

void DesktopPhone::askForLogin() {
    ui_->show({.title = word("device_sign_in_title"),
               .text = word("device_sign_in_text"),
               .choices = {{word("device_sign_in_wechat"), [this] { signIn("wx", word("device_nickname_wechat")); }},
                           {word("device_sign_in_qq"), [this] { signIn("qq", word("device_nickname_qq")); }},
                           {word("device_sign_in_visitor"),
                            [] {
                                LogIn::onLogin({{"platform", "visitor"}});
                            }}},
               .cancellable = false});
}

void DesktopPhone::notify(const std::string& title, const std::string& text) {
    // The texts may be what is damaged, and the notice that says so is still to be closed.
    ui_->show({title, text, {{findWord("device_ok").value_or("OK")}}});
}

void DesktopPhone::confirmExit(const std::string& text, std::function<void()> exit, bool first) {
    Prompt question{word("device_leave_title"), text, {{word("device_leave"), std::move(exit)}, {word("device_stay")}}};
    first ? ui_->showFirst(std::move(question)) : ui_->show(std::move(question));
}

std::string DesktopPhone::word(const std::string& key) {
    if (auto found = findWord(key)) return *std::move(found);
    reportMissing("text", key);
    return key;
}

std::optional<std::string> DesktopPhone::findWord(const std::string& key) {
    // The game's texts come first, but the device's also serve later for a key that the game's
    // lack. Once read they are kept; an empty result is read again at the next need.
    if (StringTunables::hasString(key)) return StringTunables::getString(key);
    // Before the game has read its texts, as at a sign-in, the device speaks its own language.
    if (deviceWords_.empty()) deviceWords_ = StringTunables::readTexts(StringTunables::languageOfDevice(locale_));
    if (const auto found = deviceWords_.find(key); found != deviceWords_.end()) return found->second;
    return std::nullopt;
}

std::string DesktopPhone::chooseLocale(std::string given) { return given.empty() ? environmentLocale() : given; }

std::string DesktopPhone::toDeviceLocale(std::string_view posixLocale) {
    constexpr std::pair<std::string_view, std::string_view> kLocales[] = {
        {"zh_TW", "tw"}, {"zh_HK", "tw"}, {"zh_", "cn"}, {"ru_", "ru"}, {"de_", "de"}, {"pt_", "pt"}, {"es_", "es"}};
    // The first prefix that fits wins, so zh_TW and zh_HK must stand before the general zh_.
    // "zh_CN.UTF-8" gives "cn", while "en_GB", "C" and a bare "de" without its underscore end as
    // "us".
    for (const auto& [prefix, locale] : kLocales) {
        if (posixLocale.starts_with(prefix)) return std::string(locale);
    }
    return "us";
}

// Wraps a handler until it has the one shape that the table stores: first it is made to take a
// call, then to return a Result, and each step passes its wrapper back to define(). The playVideo
// handlers go through both wrappers, the getLocale handler only through the first.
template <class F>
void DesktopPhone::define(std::string_view className, std::string_view name, F method) {
    if constexpr (std::is_invocable_v<F>) {
        define(className, name, [method](const Call&) { return method(); });
    } else if constexpr (std::is_void_v<std::invoke_result_t<F, const Call&>>) {
        define(className, name, [method](const Call& call) {
            method(call);
            return Result();
        });
    } else {
        // The key holds views, not copies, so both names must outlive the phone, as string
        // literals do. A pair defined again replaces its earlier handler.
        methods_[{className, name}] = std::move(method);
    }
}

void DesktopPhone::defineDevice() {
    for (const char* name : {"getIMEI", "getAndroidId"}) define(kAndroidUtil, name, deviceId);
    for (const char* name : {"getWIFI", "getNativePhoneNumber"}) define(kAndroidUtil, name, [] { return ""; });
    define(kAndroidUtil, "getLocale", [this] { return locale_; });
    define(kAndroidUtil, "getVersionName", [] { return FENBROOK_VERSION; });
    define(kAndroidUtil, "getVersionCode", [] { return "1"; });
    define(kAndroidUtil, "isInstall", [] { return 0; });
    define(kAndroidUtil, "downloadAppFromMarket", [this] { ui_->showToast(word("device_no_store")); });
    define(kMXUtil, "openGooglePlay", [this] { ui_->showToast(word("device_no_store")); });
    define(kMXUtil, "openFB", [this] { ui_->showToast(word("device_no_social_page")); });
    define(kMXUtil, "logout", [this] { askForLogin(); });
    define(kGameActivity, "exitGame", AppDelegate::end);
}

void DesktopPhone::defineDialogs() {
    define(kToastUtil, "alertShort", [this](const Call& call) { ui_->showToast(text(call)); });
    define(kMXUtil, "showUpdateDialog", [this](const Call& call) { notify(text(call), text(call, 1)); });
    define(kMXUtil, "showAboutDialog", [this] {
        notify(corvane::format(word("device_about_title"), FENBROOK_VERSION), word("device_about_text"));
    });
    define(kEditBox, "showEditBox", [this](const Call& call) {
        ui_->show({.title = text(call),
                   .choices = {{word("device_ok"), QVEditBox::onOK}, {word("device_cancel")}},
                   .field = Prompt::Field{text(call, 1), argument<int>(call)}});
    });
}

void DesktopPhone::definePayments() {
    define(kPaymentUtil, "pay", [this](const Call& call) {
        const std::string product = text(call);
        // A product that the store does not know is shown by its id, as a payment service would.
        const PayAdapter& store = *PayAdapter::getInstance();
        const std::string name = store.productName(product);
        // The call returns once the question is up and the result comes later through paidOk(), so
        // the button keeps its own copy of the product id. Cancelling tells the game nothing.
        ui_->show(
            {word("device_pay_title"),
             corvane::format(word("device_pay_text"), name.empty() ? product : name, store.productPriceText(product)),
             {{word("device_pay_buy"), [product] { Pay::getInstance()->paidOk(product, kPaySource); }},
              {word("device_cancel")}}});
    });
    define(kPaymentUtil, "onExitGame", [this] { confirmExit("", [] { Pay::getInstance()->exitConfirmed(); }); });
    define(kPaymentUtil, "onMoreGame", [this] { ui_->showToast(word(kPromotionTextKey)); });
    define(kPaymentUtil, "isMusicEnabled", [] { return -1; });

    define(kSpecialPackageManager, "setEnable", [this] { specialPackOffered_ = true; });
    define(kSpecialPackageManager, "buy", [] { platform::setSetting(kSpecialPackBoughtKey, "true"); });
    // The offer lasts for this run, the purchase as long as the setting. The answer is 0 at first,
    // 1 after setEnable, and 0 again after buy, also in later runs.
    define(kSpecialPackageManager, "isEnable",
           [this] { return int{specialPackOffered_ && platform::getSetting(kSpecialPackBoughtKey).empty()}; });
}

void DesktopPhone::defineVideos() {
    define(kVungleUtil, "videoCanPlayTimes", videoStock::leftToday);
    for (const char* name : {"isVideoAdAvailable", "isReviveVideoAdAvailable"}) {
        define(kVungleUtil, name, [] { return int{videoStock::isReady()}; });
    }
    for (const char* name : {"playVideoAd", "playVideoAdForRevive"}) define(kVungleUtil, name, [this] { playVideo(); });
}

void DesktopPhone::defineAdverts() {
    define(kAdUtil, "display", [this] { ui_->showToast(word("device_banner")); });
    define(kAdUtil, "hide", [] {});
    define(kAdUtil, "isFullScreenAdReady", [] { return 1; });
    define(kAdUtil, "displayFullScreen", [this] { notify(word("device_advert_title"), word("device_advert_text")); });

    define(kTapJoyUtil, "openOfferWall", [this] {
        ui_->show({word("device_offer_title"),
                   corvane::format(word("device_offer_text"), kOfferCoins),
                   {{word("device_offer_take"), [] { TapJoy::getInstance()->addCoin(kOfferCoins); }},
                    {word("device_close")}}});
    });

    // The promotion's own question before the game closes, whether the home screen asks for its dialog or for its
    // exit.
    const auto askToLeave = [this] {
        confirmExit(word(kPromotionTextKey), [] { CrossPromotion::getInstance()->exitConfirmed(); });
    };
    define(kCrossPromotionUtil, "displayDialog", [askToLeave] {
        askToLeave();
        return 1;
    });
    define(kCrossPromotionUtil, "onExit", askToLeave);
    define(kCrossPromotionUtil, "displayFullScreen", [] { return 0; });
    // The promotion's question is known by its text alone. The exit questions of onExitGame and of
    // the back key have an empty text, so dismiss does not answer them by mistake.
    const auto isPromoting = [this] { return ui_->getPrompt() && ui_->getPrompt()->text == word(kPromotionTextKey); };
    define(kCrossPromotionUtil, "isDisplaying", [isPromoting] { return int{isPromoting()}; });
    define(kCrossPromotionUtil, "dismiss", [this, isPromoting] {
        if (isPromoting()) ui_->answer(false);
    });
}

void DesktopPhone::defineReports() {
    define(kTestinAgent, "leaveBreadcrumb", [](const Call& call) { log("breadcrumb: %s", text(call).c_str()); });
    define(kCountlyUtils, "record", [](const Call& call) { log("analytics: %s", text(call).c_str()); });
    for (const char* name : {"buy", "startLevel", "finishLevel", "failLevel"}) {
        // Logs the first int, or 0 when the call has none. This buy only reports; the purchase
        // question comes from pay.
        define(kPaymentUtil, name, [name](const Call& call) { log("analytics: %s %d", name, argument<int>(call)); });
    }
}

void DesktopPhone::playVideo() {
    if (!videoStock::isReady()) return ui_->showToast(word("device_no_video"));
    // Runs only if the player chooses to watch; skipping leaves the stock alone and tells the game
    // nothing. The video is taken first, so that a game asking for the videos left on completion
    // gets the new count.
    const auto finish = [] {
        videoStock::takeOne();
        VungleVideo::getInstance()->completedVideo();
    };
    ui_->show({word("device_video_title"),
               word("device_video_text"),
               {{word("device_video_watch"), finish}, {word("device_video_skip")}}});
}

void DesktopPhone::signIn(const std::string& platform, const std::string& nickname) {
    // The profile follows the login, as from a real service, so that it lands in the save that the login opens.
    constexpr float kProfileDelay = 0.5f;
    // The account name is the platform followed by the device id, such as wx100000000000010, so
    // one choice gives the same name in every run and the two services never share one.
    LogIn::onLogin({{"platform", platform}, {"openid", platform + deviceId()}});
    Director::getInstance()->getScheduler()->scheduleOnce(this, "profile", kProfileDelay,
                                                          [nickname] { LogIn::onGetUserInfo(nickname, ""); });
}
