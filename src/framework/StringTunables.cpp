/*
 * Holds the texts of the current language and builds labels in its fonts. The locale saved in
 * KslPrefs decides the table file, the font files, the plural rule and the digit grouping, so it
 * is saved before the tables are replaced. Loading fills two file-wide maps, one of texts and one
 * of label scales, which the lookups and label makers then read. Until load has run, a lookup just
 * gives back its key.
 */
#include "framework/StringTunables.h"

#include <algorithm>
#include <unordered_map>

#include "app/BuildConfig.h"
#include "app/bridges/AndroidUtil.h"
#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"
#include "framework/KslPrefs.h"
#include "framework/Log.h"
#include "framework/QVLable.h"
#include "framework/Xml.h"

using namespace corvane;
using namespace engine;

namespace {

constexpr char kChinese[] = "cn";
constexpr char kEnglish[] = "us";
constexpr char kTraditionalChinese[] = "cht";
constexpr char kRussian[] = "ru";
constexpr char kGerman[] = "de";
constexpr char kPortuguese[] = "pt";
constexpr char kSpanish[] = "sp";

/// By `FntName`.
constexpr const char* FONT_NAME[] = {"seravek_24_content", "seravek_24_btn_name", "seravek_36_title", "seravek_36_tab"};
// The fonts a language must have before it is offered, and the ones that releaseBMFont drops. The
// Tab font is in neither check nor release.
constexpr FntName kEssentialFonts[] = {FntName::Button, FntName::Content, FntName::Title};
constexpr float kHeadingKerning = 2;
constexpr float kAlphabeticLineHeight = 0.9f;

std::unordered_map<std::string, std::string> texts;
// Holds only scales other than 1; getStringScale supplies 1 for the rest.
std::unordered_map<std::string, float> scales;

/// The language of a device's locale, with the one that its simplified Chinese is to be; null for one of no language.
const char* findLanguage(const std::string& deviceLocale, const char* simplified) {
    const std::unordered_map<std::string, const char*> byDeviceLocale{{"us", kEnglish},
                                                                      {"cn", simplified},
                                                                      {"zh-Hans", simplified},
                                                                      {"zh", kTraditionalChinese},
                                                                      {"tw", kTraditionalChinese},
                                                                      {"zh-Hant", kTraditionalChinese},
                                                                      {"ru", kRussian},
                                                                      {"de", kGerman},
                                                                      {"at", kGerman},
                                                                      {"ch", kGerman},
                                                                      {"pt", kPortuguese},
                                                                      {"es", kSpanish}};
    const auto found = byDeviceLocale.find(deviceLocale);
    // Null leaves the fallback to the caller, since firstLocale and languageOfDevice choose
    // differently.
    return found != byDeviceLocale.end() ? found->second : nullptr;
}

std::string firstLocale() {
    const BuildConfig& build = *BuildConfig::getInstance();
    const bool googlePlay = build.isGooglePlayChannel();
    // Other builds start in Chinese without asking the device.
    if (!googlePlay && !build.isIOS()) return kChinese;

    // For "zh-Hans" this gives "cht" on Google Play and "cn" on iOS; for a locale not in the
    // table, such as "fr", it gives "us" and "cn".
    const char* language = findLanguage(AndroidUtil::getLocale(), googlePlay ? kTraditionalChinese : kChinese);
    return language ? language : googlePlay ? kEnglish : kChinese;
}

std::string tableFile(const std::string& locale) { return corvane::format("data/strings_%s.xml", locale); }

void saveLocale(const std::string& locale) {
    KslPrefs::setLocale(locale);
    // Flushed at once, so that the choice is not left waiting for some later write.
    KslPrefs::flush();
}

PluralRule pluralRuleOf(const std::string& locale) {
    if (locale == kRussian) return PluralRule::Slavic;
    if (locale == kChinese || locale == kTraditionalChinese) return PluralRule::Invariable;
    if (locale == kPortuguese) return PluralRule::ZeroOrOneOrOther;
    // English, German and Spanish come here, as does a locale that is not known.
    return PluralRule::OneOrOther;
}

/// As each language writes a count in its texts: "1,000" and "1.000"; "1000" but "10 000"; Chinese groups none.
DigitGrouping digitGroupingOf(const std::string& locale) {
    if (locale == kRussian || locale == kSpanish) return {" ", 5};
    if (locale == kChinese || locale == kTraditionalChinese) return {"", 0};
    if (locale == kGerman || locale == kPortuguese) return {".", 4};
    return {",", 4};
}

void replaceTexts() {
    // The old tables must go first: readEntry never overwrites a key, so texts of the previous
    // language would otherwise win.
    StringTunables::unload();
    StringTunables::parseXml();
    setPluralRule(pluralRuleOf(KslPrefs::getLocale()));
    setDigitGrouping(digitGroupingOf(KslPrefs::getLocale()));
}

void readEntry(const xml::Element& entry) {
    if (!entry.has("name")) return cvlog("StringTunables parse error,name->null");
    const std::string key = entry.getString("name");
    const std::string text = entry.text();
    // The first entry of a name wins. An empty text is still stored, so hasString answers true for
    // it and getString returns "" without reporting it as missing.
    texts.try_emplace(key, text);
    if (text.empty()) return cvlog("StringTunables parse error,name->%s value->null", key);
    // A scale of zero or less is ignored, and the label keeps its normal size.
    if (const float scale = entry.getFloat("scale", 1); scale > 0 && scale != 1) scales.try_emplace(key, scale);
}

/// Some screens pass every caption through the table, figures and all.
bool looksLikeKey(const std::string& text) {
    // "shop_title" counts as a key, "1,250" does not. The unsigned char matters, because isalpha
    // is undefined for the negative values that bytes of UTF-8 text can have as plain char.
    return std::ranges::any_of(text, [](unsigned char c) { return c == '_' || std::isalpha(c); });
}

template <class L>
L* styled(L* label, FntName font) {
    if (!label) return nullptr;
    if (font == FntName::Title || font == FntName::Tab) label->setAdditionalKerning(kHeadingKerning);
    if (!StringTunables::isLocaleChina() && !StringTunables::isLocaleChinaComplex()) {
        // Scales the label's present line height, 40 becoming 36, so a label must be styled only
        // once.
        label->setLineHeight(label->getLineHeight() * kAlphabeticLineHeight);
    }
    return label;
}

} // namespace

void StringTunables::load() {
    // An empty locale means that none has been chosen yet.
    if (KslPrefs::getLocale().empty()) {
        saveLocale(firstLocale());
        cvlog("game locale : %s", KslPrefs::getLocale());
    } else if (isLocaleChina() && BuildConfig::getInstance()->isGooglePlayChannel()) {
        // A Google Play build does not start in simplified Chinese: firstLocale never picks it
        // there, and one saved earlier is changed to English here.
        saveLocale(kEnglish);
    }
    replaceTexts();
}

void StringTunables::reload(const std::string& locale) {
    // Choosing the current language again costs nothing: no write and no parsing.
    if (locale == KslPrefs::getLocale()) return;
    saveLocale(locale);
    replaceTexts();
}

void StringTunables::parseXml() {
    const BuildConfig& build = *BuildConfig::getInstance();
    const bool hasOwnChinese = build.isIOS() || build.isGooglePlayChannel();
    // On iOS and Google Play, simplified Chinese is read from "data/strings_cn_ios.xml", while the
    // saved locale, and with it the font names, stays "cn".
    const std::string code = isLocaleChina() && hasOwnChinese ? "cn_ios" : KslPrefs::getLocale();
    // Adds to the maps without clearing them, so unload must come first when the language changes.
    for (const auto& entry : xml::load(tableFile(code)).children("string")) readEntry(entry);
}

// Reads another language's table into a map of its own and leaves the current texts alone. It
// takes the locale as given, without the switch to "cn_ios", and drops the scales.
std::unordered_map<std::string, std::string> StringTunables::readTexts(const std::string& locale) {
    std::unordered_map<std::string, std::string> read;
    for (const auto& entry : xml::load(tableFile(locale)).children("string")) {
        if (entry.has("name")) read.try_emplace(entry.getString("name"), entry.text());
    }
    return read;
}

// Unlike firstLocale it ignores the kind of build: "zh-Hans" is always "cn", and an unlisted
// locale is "us".
std::string StringTunables::languageOfDevice(const std::string& deviceLocale) {
    const char* language = findLanguage(deviceLocale, kChinese);
    return language ? language : kEnglish;
}

void StringTunables::unload() {
    texts.clear();
    scales.clear();
}

std::string StringTunables::getString(const std::string& key) {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    cvlog("StringTunables getstring: (%s) value --> (null)", key);
    // A missing text is logged whatever it looks like, but reported only if it could be a key, so
    // that plain figures don't raise reports.
    if (looksLikeKey(key)) reportMissing("text", key);
    return key;
}

bool StringTunables::hasString(const std::string& key) { return texts.contains(key); }

std::string StringTunables::getCountedString(const std::string& key, long long count) {
    // A missing key passes through chooseForms as if it were the text.
    return chooseForms(getString(key), count);
}

float StringTunables::getStringScale(const std::string& key) {
    const auto found = scales.find(key);
    return found == scales.end() ? 1 : found->second;
}

// Takes finished text and applies no scale from the table; use makeBMFWithKey for a caption that
// may have one.
Label* StringTunables::makeBMF(const std::string& text, FntName font) {
    return styled(Label::createWithBMFont(getBMFontPath(font), text), font);
}

QVLable* StringTunables::makeBMFWithKey(const std::string& key, FntName font) {
    return makeScaledLabel(key, getString(key), font);
}

// The key serves only to find the scale, so the text may be one that the caller has already filled
// in. Returns null when the label can't be made.
QVLable* StringTunables::makeScaledLabel(const std::string& key, const std::string& text, FntName font) {
    QVLable* label = styled(QVLable::create(getBMFontPath(font), text), font);
    if (label) {
        label->setSelfScale(getStringScale(key));
        label->setScale(1);
    }
    return label;
}

std::string StringTunables::getBMFontPath(FntName font, const std::string& locale) {
    // Index 2 with "de" gives "fonts/seravek_36_title_de.fnt". The enumerator is used as an index,
    // so FONT_NAME must keep the order of FntName.
    return corvane::format("fonts/%s_%s.fnt", FONT_NAME[static_cast<int>(font)],
                           locale.empty() ? KslPrefs::getLocale() : locale);
}

void StringTunables::releaseBMFont() {
    // Paths come from the saved locale, so call this before reload to release the fonts of the
    // language being left.
    for (const FntName font : kEssentialFonts) Label::removeCachedFont(getBMFontPath(font));
}

std::vector<std::string> StringTunables::getLocaleList() {
    // The order counts: getEnableLanguage takes the first language that qualifies.
    return {kChinese, kEnglish, kTraditionalChinese, kRussian, kGerman, kPortuguese, kSpanish};
}

bool StringTunables::isLocaleConfig(const std::string& locale) {
    // For German the setting is "Language_de_Enable".
    return BuildConfig::getInstance()->getBoolValue("Language_" + locale + "_Enable");
}

bool StringTunables::isFontFileExist(const std::string& locale) {
    const bool exists =
        std::ranges::all_of(kEssentialFonts, [&](FntName font) { return files::exists(getBMFontPath(font, locale)); });
    if (!exists) cvlog("%s font file is not exist", locale);
    return exists;
}

std::string StringTunables::getEnableLanguage() {
    for (const std::string& locale : getLocaleList()) {
        if (isLocaleConfig(locale) && isFontFileExist(locale)) return locale;
    }
    // Empty when no language is both enabled and complete. Callers must test for it: an empty
    // locale passed to reload would be saved, and load would then choose a language afresh.
    return {};
}

// This and the tests below compare with the saved locale, so their answers change as soon as it is
// saved, before the new texts are in.
bool StringTunables::isLocaleChina() { return KslPrefs::getLocale() == kChinese; }
bool StringTunables::isLocaleChinaComplex() { return KslPrefs::getLocale() == kTraditionalChinese; }
bool StringTunables::isLocaleEnglish() { return KslPrefs::getLocale() == kEnglish; }
bool StringTunables::isLocaleRussian() { return KslPrefs::getLocale() == kRussian; }
bool StringTunables::isLocaleGerman() { return KslPrefs::getLocale() == kGerman; }
bool StringTunables::isLocalePortuguesa() { return KslPrefs::getLocale() == kPortuguese; }
bool StringTunables::isLocaleSpanish() { return KslPrefs::getLocale() == kSpanish; }
