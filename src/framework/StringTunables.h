#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Forward.h"
#include "framework/Format.h"

class QVLable;

/// The four bitmap fonts.
enum class FntName { Content = 0, Button = 1, Title = 2, Tab = 3 };

/// The game's texts in the current language, and the labels that show them.
class StringTunables {
public:
    /// Settles the language, saves it and loads its texts.
    static void load();
    /// Changes the language. Labels that exist keep their text and font.
    static void reload(const std::string& locale);
    static void parseXml();
    /// Forgets every text, as before the first load.
    static void unload();
    /// A language's texts by key, read apart from the current ones; empty when its table cannot be read.
    static std::unordered_map<std::string, std::string> readTexts(const std::string& locale);
    /// The language of a device's locale, such as "tw", which need not be the game's: English for one of no language.
    static std::string languageOfDevice(const std::string& deviceLocale);

    /// An unknown key is logged and comes back as it is.
    static std::string getString(const std::string& key);
    static bool hasString(const std::string& key);
    /// The key's text in the forms that follow `count`, for a word that a figure counts ("{Ember Bat|Ember Bats}").
    static std::string getCountedString(const std::string& key, long long count);
    /// The key's text used as a format.
    template <class... Args>
    static std::string format(const std::string& key, const Args&... values) {
        return corvane::format(getString(key), values...);
    }
    static float getStringScale(const std::string& key);

    /// A label of the text itself.
    static engine::Label* makeBMF(const std::string& text, FntName font);
    /// Labels of a key's text. They carry the scale that the table gives the key.
    static QVLable* makeBMFWithKey(const std::string& key, FntName font);
    template <class... Args>
    static QVLable* makeBMFWithFormate(const std::string& key, FntName font, const Args&... values) {
        return makeScaledLabel(key, format(key, values...), font);
    }
    /// For the current language unless one is given.
    static std::string getBMFontPath(FntName font, const std::string& locale = {});
    static void releaseBMFont();

    static std::vector<std::string> getLocaleList();
    /// Whether the build offers the language.
    static bool isLocaleConfig(const std::string& locale);
    static bool isFontFileExist(const std::string& locale);
    /// The first language that is offered and has its fonts; empty when there is none.
    static std::string getEnableLanguage();

    static bool isLocaleChina();
    static bool isLocaleChinaComplex();
    static bool isLocaleEnglish();
    static bool isLocaleRussian();
    static bool isLocaleGerman();
    static bool isLocalePortuguesa();
    static bool isLocaleSpanish();

private:
    static QVLable* makeScaledLabel(const std::string& key, const std::string& text, FntName font);
};
